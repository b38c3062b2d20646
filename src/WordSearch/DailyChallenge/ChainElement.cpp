/*
 * Shows one day of the challenge chain and pays out its coins. SetState and GoToAvailableState
 * choose the icon and colours and hand them to UpdateView, which either applies them at once or
 * animates them. Both ways first complete the animation held in sequence_, so that two never
 * compete for the same objects. GetReward runs apart from this and shares only the coin amount and
 * a duration.
 */
#include "WordSearch/DailyChallenge/ChainElement.h"

#include "Common/UI/Kit/Style.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Common::ChallengeState;

void ChainElement::OnCreated() {
    // Must be read before an animation shrinks the icon, as this is the size that it is later
    // restored to.
    rewardIconDefaultScale_ = rewardIcon->Scale();
}

void ChainElement::OnRemoved() {
    // If the element goes while GetReward is waiting, the coins are already in the inventory but
    // no flight will raise the number, so it is refreshed here. The top bar may itself be gone by
    // then.
    if (coinsAwaitTheirFlight_ && TopBar::Instance()) TopBar::Instance()->UpdateCoinsAmountText();
}

void ChainElement::SetDay(int number) {
    day->SetText(Format(Localization::Translate("DayFormat"), number));
}

Task<> ChainElement::SetState(ChallengeState state, bool playAnim) {
    switch (state) {
        case ChallengeState::None:
            ShowStateIcon("icon:lock", false);
            return UpdateView(true, normalColor, false, playAnim);
        case ChallengeState::Started:
            ShowStateIcon("icon:pause", true);
            return UpdateView(true, continueColor, true, playAnim);
        case ChallengeState::Failed:
            ShowStateIcon("icon:replay", true);
            return UpdateView(true, retryColor, true, playAnim);
        case ChallengeState::Succeeded:
            // Hides the whole disc, not just the icon. ShowStateIcon turns it on again for the
            // other states.
            stateIcon->Owner().Parent()->SetActive(false);
            return UpdateView(false, completedColor, false, playAnim);
    }
    throw NotImplementedError(EnumName(state));
}

void ChainElement::GoToAvailableState(bool playAnim) {
    ShowStateIcon("icon:play_arrow", true);
    // The task is dropped, so a caller can't wait for this animation as it can with SetState.
    UpdateView(true, availableColor, true, playAnim);
}

void ChainElement::ShowStateIcon(const char* icon, bool isPlayable) {
    SceneObject& disc = *stateIcon->Owner().Parent();
    disc.SetActive(true);
    disc.Get<Image>()->SetColor(isPlayable ? Common::Style::Alert : Common::Style::Muted);
    stateIcon->SetSprite(icon);
}

Task<> ChainElement::UpdateView(bool showReward, Color boxColor, bool isAvailableState, bool playAnim) {
    rewardAmount->SetText(Format("+ {0}", Coins()));
    if (playAnim) return PlayChangeStateAnim(showReward, boxColor, isAvailableState);

    sequence_.Complete();
    SwitchCheckMarkAndReward(showReward);
    // Completing the fade at once gives the same final colours as the animated way, from the same
    // code.
    FadeColors(boxColor, showReward, isAvailableState).Complete();
    return CompletedTask();
}

Task<> ChainElement::PlayChangeStateAnim(bool showRewardIcon, Color targetColor, bool isAvailableState) {
    sequence_.Complete();
    sequence_ = Tween::Sequence(*this);
    // The swap is needed only when the visible object changes. From Started to Failed the reward
    // stays, so only the colours fade.
    if (showRewardIcon != rewardIcon->IsActive()) {
        SceneObject& leaving = showRewardIcon ? *checkMark : *rewardIcon;
        SceneObject& coming = showRewardIcon ? *rewardIcon : *checkMark;
        sequence_.Append(Tweens::Scale(leaving, 0, disappearingDuration).SetEase(Ease::InBack))
            .AppendCallback([this, showRewardIcon, &coming] {
                SwitchCheckMarkAndReward(showRewardIcon);
                // Must follow the switch, which resets both objects to full size. Otherwise the
                // newcomer would show at full size before growing.
                coming.SetScale(0);
            })
            .Append(Tweens::Scale(coming, showRewardIcon ? rewardIconDefaultScale_ : Vector2(1), apearingDuration)
                        .SetEase(Ease::OutBack));
    }
    // Inserted at 0, the fade runs alongside the scaling instead of after it.
    sequence_.Insert(0, FadeColors(targetColor, showRewardIcon, isAvailableState));
    co_await sequence_.Finished();
}

Tween ChainElement::FadeColors(Color boxColor, bool showReward, bool isAvailableState) {
    // A hidden amount ignores this colour: it keeps its own and fades to alpha 0.
    const Color amountColor = isAvailableState ? currentDayTextColor : rewardAmountDefaultColor;
    return Tween::Sequence(*this)
        .Append(Tweens::Tint(*box, boxColor, switchColorDuration))
        .Join(Tweens::Tint(*day, isAvailableState ? currentDayTextColor : dayTextDefaultColor, switchColorDuration))
        .Join(Tweens::Tint(*rewardAmount, showReward ? amountColor : rewardAmount->GetColor().WithAlpha(0),
                           switchColorDuration))
        .Join(Tweens::Fade(*spotlight, isAvailableState ? 1 : 0, switchColorDuration));
}

void ChainElement::SwitchCheckMarkAndReward(bool showReward) {
    rewardIcon->SetActive(showReward);
    rewardIcon->SetScale(rewardIconDefaultScale_);
    rewardAmount->Owner().SetActive(showReward);
    checkMark->SetActive(!showReward);
    checkMark->SetScale(1);
}

// The label and the payout both use this, so the amount shown is the amount paid.
int ChainElement::Coins() const {
    const DailyChallengeChainConfig& config = DailyChallengeScreen::DailyChallengeChainConfig();
    return isLastChainElement ? config.finalCoinAmount : config.basicCoinAmount;
}

Routine ChainElement::GetReward() {
    // The coins are added before the first wait, so they are kept even if the element is removed
    // during it. The flag covers the gap until the flight, for OnRemoved.
    Consumables::Add(Consumable::Coin, Coins(), SourceType::Reward, "dailyChallengeReward");
    coinsAwaitTheirFlight_ = true;
    // This is as long as the reward icon takes to shrink away in PlayChangeStateAnim.
    co_await WaitSeconds(disappearingDuration);
    coinsAwaitTheirFlight_ = false;
    co_await TopBar::Instance()->CreateCoinsAt(Coins(), WorldPosition());
}

}  // namespace Vellamir::WordSearch
