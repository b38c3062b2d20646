/*
 * Shows progress towards a reward as a bar, a "count/total" text and a picture with an amount.
 * `AddProgressBarRewardItem` builds the row and wires the handles, `Init` then stores the board's
 * data and shows the starting count, and `Animate` moves on to the new one. `Animate` reads what
 * `Init` stored, so it must come second.
 */
#include "WordSearch/ProgressionToRewards/ProgressBarRewardItem.h"

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Common/UI/Kit/Elements.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/UI/Widgets/AmountIndicator.h"
#include "WordSearch/UI/Widgets/ProgressBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

std::shared_ptr<Reward> TryCreateReward(const std::string& rewardId) {
    try {
        return RewardBuilder::Instance().CreateRewardFromID(rewardId, RewardProgressionType::Major);
    } catch (const Error& error) {
        // An unusable id costs the picture alone: the bar still works. Exceptions other than
        // `Error` pass through.
        Common::Log::Warning(error.what());
        return nullptr;
    }
}

}  // namespace

void ProgressBarRewardItem::OnCreated() {
    if (progressBar) Get<CanvasGroup>()->SetAlpha(0);
}

void ProgressBarRewardItem::Init(RewardedBoardConfig rewardedBoard, bool isVisibleAtStart) {
    // Must be stored first, because the calls below all read it.
    rewardedBoard_ = std::move(rewardedBoard);
    ShowReward();
    ShowCount(rewardedBoard_.From());
    Get<CanvasGroup>()->SetAlpha(isVisibleAtStart ? 1 : 0);
    progressBar->SetProgress(Ratio(rewardedBoard_.From()));
}

void ProgressBarRewardItem::Animate(float duration, float delay, std::function<void()> onComplete) {
    // The fade starts 0.25 ahead of the fill: with a delay of 1 it runs from 0.75 to 0.90, before
    // the bar moves. The `max` keeps a short delay from going negative.
    Tweens::Fade(*Get<CanvasGroup>(), 1, 0.15F).SetDelay(std::max(delay - 0.25F, 0.0F));
    progressBar->SetProgressAnimated(Ratio(rewardedBoard_.From()), Ratio(rewardedBoard_.To()), duration, delay,
                                     SoundsList::Instance().IncreaseObjectiveBar, [this, then = std::move(onComplete)] {
                                         // The text keeps the old count while the bar fills and
                                         // changes at the end, before the caller's callback.
                                         ShowCount(rewardedBoard_.To());
                                         if (then) then();
                                     });
}

void ProgressBarRewardItem::ShowReward() {
    const auto reward = TryCreateReward(rewardedBoard_.rewardId);
    const bool isCoins = reward && reward->Type() == RewardType::COIN;
    // At most one of the two pictures is on, and neither without a reward. The amount shows from 2
    // up.
    rewardCoins->SetActive(isCoins);
    rewardDefaultImage->Owner().SetActive(reward && !isCoins);
    rewardAmount->Owner().SetActive(reward && reward->amount > 1);
    if (!reward) return;

    rewardDefaultImage->SetSprite(reward->PreviewOrImage());
    // 50 coins read "+50", and 3 of something else read "x3".
    rewardAmount->SetAmount(fmt::format("{}{}", isCoins ? '+' : 'x', reward->amount));
}

void ProgressBarRewardItem::ShowCount(int count) {
    progressionText->SetText(fmt::format("{}/{}", count, rewardedBoard_.Total()));
}

float ProgressBarRewardItem::Ratio(int count) const {
    // Both are cast, since whole-number division would turn 3 of 10 into 0 instead of 0.3. The
    // total must not be 0.
    return static_cast<float>(count) / static_cast<float>(rewardedBoard_.Total());
}

ProgressBarRewardItem& AddProgressBarRewardItem(SceneObject& parent, std::string name, const Kit::Box& box,
                                                Color color) {
    SceneObject& row = Kit::Card(parent, std::move(name), box);
    // The item's own methods fetch this group from the row, so it has to be there.
    row.Add<CanvasGroup>();
    // The 240 kept clear on the right is for the picture and the amount.
    const Kit::Box track = Kit::Filling({.left = 32, .right = 240, .top = 28, .bottom = 28});
    ProgressBar& bar = AddProgressBar(row, "Bar", track, color);

    auto& item = row.Add<ProgressBarRewardItem>();
    item.progressBar = bar;
    item.progressionText = Kit::Text(bar.Owner(), "Count", {}, {.size = Style::CaptionText});

    // Both pictures share this box, as they never show together.
    const Kit::Box picture = Kit::At(Anchor::Right, {-136, 0}, {80, 80});
    item.rewardCoins = Kit::Picture(row, "Coins", picture, "coins").Owner();
    item.rewardDefaultImage = Kit::Picture(row, "Picture", picture, {});
    Label& amount =
        Kit::Text(row, "Amount", Kit::At(Anchor::Right, {-20, 0}, {108, 60}), {.size = 40, .alignment = Anchor::Left});
    item.rewardAmount = amount.Owner().Add<AmountIndicator>();
    item.rewardAmount->text = amount;

    // Hidden until `Init` knows which one applies.
    item.rewardCoins->SetActive(false);
    item.rewardDefaultImage->Owner().SetActive(false);
    return item;
}

}  // namespace Vellamir::WordSearch
