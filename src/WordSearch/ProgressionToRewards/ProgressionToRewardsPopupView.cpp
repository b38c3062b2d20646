/*
 * Fills the popup from its provider and times what the player sees. UpdateView comes first, since
 * it sets the reward that the other methods dereference. It then either shows the prize in colour
 * at once, or keeps it grey until the reached objective's bar is full. Both paths lead to
 * ShowObjectives, which fills the remaining bars one after another and then starts the automatic
 * Next. A claim can come at any moment of this, so the later steps check for it before they go on.
 */
#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "Common/UI/Buttons/AutoClickButton.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Datas/Rewards/RewardBuilder.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/ProgressionToRewards/ProgressBarRewardItem.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr float FirstBarDelay = 1.5F;
constexpr float FillSeconds = 0.4F;

/// The one just reached, and then those under way, the furthest along first.
std::vector<RewardedBoardConfig> ObjectivesToShow(const RewardedBoards& boards) {
    std::vector<RewardedBoardConfig> objectives;
    // An objective whose To() is zero or less is left out, so the list may be empty.
    for (const auto& next : {boards.nextIntermediate, boards.nextBig}) {
        if (next && next->To() > 0) objectives.push_back(*next);
    }
    // Only the objectives under way are sorted, before the reached one goes in front. On a tie the
    // intermediate one stays first.
    if (objectives.size() == 2 && objectives[1].To() > objectives[0].To()) std::ranges::reverse(objectives);
    // Index 0 has to be the reached objective, as UpdateView and ShowObjectives count on it. The
    // list can then hold three entries for two bars; the loops run over the bars, so the third is
    // not shown.
    if (boards.justCompleted) objectives.insert(objectives.begin(), *boards.justCompleted);
    return objectives;
}

// Decides whether SetupButtons offers the advert. A type that is not named here counts as
// multipliable, so a new type that makes no sense in multiples has to be added.
bool CanBeMultiplied(const Reward& reward) {
    const RewardType type = reward.Type();
    return type != RewardType::BACKGROUND && type != RewardType::MODE && type != RewardType::FEATURE;
}

}  // namespace

void ProgressionToRewardsPopup::UpdateView() {
    reward_ = provider_->GetReward();
    // The provider returns null when the board grants nothing; this substitute lets everything
    // below use the reward without a check.
    if (!reward_) reward_ = RewardBuilder::Instance().CreateRewardFromID("COINS_5", RewardProgressionType::Normal);
    title->SetText(provider_->GetTitle());
    SetupButtons();
    InitReward();

    const RewardedBoards boards = provider_->FindRewardedBoards();
    const std::size_t count = ObjectivesToShow(boards).size();
    // With one objective the second bar is switched off here; with two or more the loop does not
    // run.
    for (std::size_t index = count; index < progressBarRewardItems.size(); ++index) {
        progressBarRewardItems[index]->Owner().SetActive(false);
    }
    if (objectivesCard) objectivesCard->SetActive(count > 0);

    if (!boards.justCompleted) {
        // No objective was reached, so there is nothing to wait for: the prize appears in colour
        // and the bars start at 1.5 seconds.
        DisabledRewardHidingFX(true);
        ShowObjectives(FirstBarDelay);
        return;
    }
    EnableRewardHidingFX();
    ProgressBarRewardItem& reached = *progressBarRewardItems.at(0);
    reached.Init(*boards.justCompleted, true);
    // The reached bar waits 1.5 seconds and fills in 0.7; the callback then reveals the prize and
    // goes on to the other bars.
    reached.Animate(0.7F, FirstBarDelay, [this] { ShowObjectivesWithDelay(); });
    // Tied to the other timings: the bar is full at 1.5 + 0.7 = 2.2 seconds and the prize takes
    // its colours 0.2 later, at 2.4. The large burst, set at 0.75 in the template, comes at 1.65 +
    // 0.75 = 2.4 as well. Change one of them and the rest must follow.
    rewardEarnedParticles->startDelay = 1.65F;
    rewardEarnedParticles->Play();
}

void ProgressionToRewardsPopup::SetupButtons() {
    // Challenge boards and rewards that cannot be multiplied get the solo button; the two Next
    // buttons are never active together.
    const bool offersAdvert = GameManager::Instance()->LevelMode() != LevelMode::Challenge && CanBeMultiplied(*reward_);
    adsButton->Owner().SetActive(offersAdvert);
    nextButton->Owner().SetActive(offersAdvert);
    nextButtonSolo->Owner().SetActive(!offersAdvert);
}

// Only sets contents. Whether the texts are visible is left to ShowRewardDetails.
void ProgressionToRewardsPopup::InitReward() {
    descriptionText->SetText(reward_->TryGetDescription().value_or(""));
    bonusAmountText->SetText(fmt::format("x{}", reward_->amount));
    coinAmountText->SetText(AmountText(1));
    adRewardMultiplierText->SetText(AmountText(GameSettings::AdRewardMultiplier()));

    const bool isPackA = reward_->image == coinsPackA;
    const bool isPackB = reward_->image == coinsPackB;
    defaultRewardImage->SetSprite(reward_->PreviewOrImage());
    defaultRewardImage->Owner().SetActive(!IsCoinReward());
    coinsPackAObject->SetSprite(isPackA ? coinsPackA : reward_->PreviewOrImage());
    // The first coin picture also serves coin rewards whose image is neither pack, and then shows
    // the reward's own sprite. So one picture is active in each case: the default for other
    // rewards, the second for pack B, the first for the remaining coins.
    coinsPackAObject->Owner().SetActive(IsCoinReward() && (isPackA || !isPackB));
    coinsPackBObject->Owner().SetActive(IsCoinReward() && isPackB);
}

// Showing is only a permission: each part must also suit the reward's type. Hiding applies to all
// of them.
void ProgressionToRewardsPopup::ShowRewardDetails(bool show) {
    descriptionText->SetEnabled(show && ShouldShowDescription());
    bonusAmountText->SetEnabled(show && ShouldShowBonusAmount());
    coinAmountText->SetEnabled(show && ShouldShowCoinAmount());
    glowFX->SetActive(show && ShouldShowShadowAndGlow());
    if (shadow) shadow->SetActive(show && ShouldShowShadowAndGlow());
}

void ProgressionToRewardsPopup::EnableRewardHidingFX() {
    ShowRewardDetails(false);
    for (const auto& effect : greyscaleEffects) {
        effect->SetEnabled(true);
        effect->SetFactor(1);
    }
}

void ProgressionToRewardsPopup::DisabledRewardHidingFX(bool immediate) {
    for (const auto& effect : greyscaleEffects) {
        if (immediate) {
            effect->SetEnabled(false);
        } else {
            // The fade runs from 1, set by EnableRewardHidingFX, down to 0, and the effect stays
            // enabled at that factor. The details below do not wait for it.
            Tweens::Property(*effect, &Greyscale::Factor, &Greyscale::SetFactor, 0.0F, 0.25F);
            Tweens::PunchScale(effect->Owner(), Vector2(0.15F), 1, {.vibrato = 5, .elasticity = 1});
        }
    }
    ShowRewardDetails(true);
}

Routine ProgressionToRewardsPopup::ShowObjectivesWithDelay() {
    // The player may press Next while the bar is still filling. ShowObjectives checks again,
    // because a claim can also fall within the waits below.
    if (rewardHasBeenClaimed_) co_return;
    co_await Delay(200ms);
    SoundsList::Instance().ObjectiveRewardEarned->Play();
    DisabledRewardHidingFX(false);
    co_await Delay(1250ms);
    ShowObjectives(0.25F);
}

void ProgressionToRewardsPopup::ShowObjectives(float startDelay) {
    if (rewardHasBeenClaimed_) return;
    const RewardedBoards boards = provider_->FindRewardedBoards();
    const std::vector<RewardedBoardConfig> objectives = ObjectivesToShow(boards);

    // The loop adds a second before each bar, so one is taken off first. A start of 1.5 gives bars
    // at 1.5 and 2.5; a start of 0.25 is cut to 0 and gives the first bar at 1.
    float delay = std::max(startDelay - 1, 0.0F);
    // Bar 0 is skipped when it already shows the reached objective, since Init would start it
    // afresh.
    for (std::size_t index = boards.justCompleted ? 1 : 0; index < progressBarRewardItems.size(); ++index) {
        ProgressBarRewardItem& item = *progressBarRewardItems[index];
        if (index < objectives.size()) {
            delay += 1;
            item.Init(objectives[index], false);
            item.Animate(FillSeconds, delay);
        } else {
            item.Owner().SetActive(false);
        }
    }
    // Counts from the last bar shown: with bars at 1.5 and 2.5 the automatic Next starts at 2.5 +
    // 0.4 = 2.9 seconds, and with none at 0.5 + 0.4 = 0.9.
    Tween::DelayedCall(*this, delay + FillSeconds, [this] { StartAutoNext(); });
}

void ProgressionToRewardsPopup::CollapseButtons() {
    for (const auto& button : buttonsGroup->GetAllInChildren<Button>()) {
        Tweens::Scale(button->Owner(), 0, 0.15F).SetEase(Ease::InBack);
    }

    // The column shrinks about its middle; moving it up by half the loss keeps the rest where it is.
    const float fullHeight = buttonsGroup->Size().y;
    // Each step is worked out from the captured start position, so errors cannot add up. From a
    // height of 170, a step at 70 moves the column up by 50, and the last one by 85.
    const auto resize = [this, fullHeight, start = popupGroup->AnchoredPosition()](float height) {
        auto& element = buttonsGroup->Get<LayoutElement>()->Edit();
        // The minimum has to shrink along with the preferred height, or it would hold the row
        // open.
        element.minHeight = element.preferredHeight = height;
        popupGroup->SetAnchoredPosition(start + Vector2(0, (fullHeight - height) / 2));
    };
    // The delay of 0.2 seconds outlasts the 0.15 of the buttons' own shrinking, so the row closes
    // only after they are gone.
    Tweens::Value(*this, fullHeight, 0, 0.15F, resize).SetDelay(0.2F);
}

std::string ProgressionToRewardsPopup::AmountText(int multiplier) const {
    // The product stops at the limit instead of overflowing. The multiplied amount also goes to
    // the localized name, so that the wording can follow the number.
    const int amount = SaturatingMultiply(reward_->amount, multiplier);
    return fmt::format("+{} {}", amount, reward_->AsLocalizedString(amount));
}

bool ProgressionToRewardsPopup::IsCoinReward() const {
    return reward_->Type() == RewardType::COIN;
}

bool ProgressionToRewardsPopup::ShouldShowDescription() const {
    return !IsCoinReward() && reward_->TryGetDescription();
}

// A single item shows no "x1".
bool ProgressionToRewardsPopup::ShouldShowBonusAmount() const {
    return !IsCoinReward() && reward_->amount > 1;
}

}  // namespace Vellamir::WordSearch
