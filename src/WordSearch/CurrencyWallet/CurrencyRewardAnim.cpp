/*
 * Opens a banner with an amount, sends coins from it to the top bar and closes it again. A request
 * sets pending_ and opens the banner; OnOpening writes the text, OnOpened starts PlayFeedback, and
 * End closes the banner and completes the task. While pending_ is set, further requests get the
 * same task.
 */
#include "WordSearch/CurrencyWallet/CurrencyRewardAnim.h"

#include <utility>

#include "Common/Services/Log.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Tasks/Waits.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

struct State {
    Handle<CurrencyRewardAnim> instance;
};

}  // namespace

Handle<CurrencyRewardAnim> CurrencyRewardAnim::Instance() {
    return PerRun<State>().instance;
}

void CurrencyRewardAnim::OnCreated() {
    AnimatedUIElement::OnCreated();
    // The first banner keeps the place for as long as its handle is valid.
    if (!Instance()) PerRun<State>().instance = this;
}

Task<> CurrencyRewardAnim::OpenThenAnimAddingCurrencyThenClose(int currencyAmount) {
    if (!pending_) {
        currencyAmount_ = currencyAmount;
        pending_.emplace();
        // The last banner may have been asked to close in this very frame: let it, so that this one gets its opening.
        if (CurrentState() == Common::UIState::Closed) Open();
    }
    return pending_->GetTask();
}

Routine CurrencyRewardAnim::TestOpen() {
    co_await Delay(std::chrono::milliseconds(1));
    OpenThenAnimAddingCurrencyThenClose(100);
}

void CurrencyRewardAnim::OnOpening() {
    if (currencyAmount_ == 0) Common::Log::Error("Currency amount value 0. Call SetDatas function first.");
    container->SetActive(true);
    currencyRewardAmountText->SetText("x " + std::to_string(currencyAmount_));
}

void CurrencyRewardAnim::OnOpened() {
    AnimatedUIElement::OnOpened();
    // Without a positive amount there is nothing to fly, but the request still has to complete.
    if (currencyAmount_ <= 0) return End();
    feedback_ = PlayFeedback();
}

void CurrencyRewardAnim::OnClosed() {
    AnimatedUIElement::OnClosed();
    feedback_.Stop();
    // Still set if a request came while the banner was closing, or if it closed before End ran.
    // The banner then opens again, and the amount must be kept for OnOpening.
    if (pending_) return Open();
    currencyAmount_ = 0;
}

Routine CurrencyRewardAnim::PlayFeedback() {
    co_await WaitUnscaledSeconds(delayBeforeStart);
    // With the default limit, a reward of 250 flies 100 coins while the text still says 250. The
    // banner does not wait for them to land.
    TopBar::Instance()->CreateCoinsAt(std::min(currencyAmount_, maxCoinsDisplayed), currencyStart->WorldPosition());
    co_await WaitSeconds(delayBeforeHide);
    End();
}

void CurrencyRewardAnim::End() {
    // Emptied before closing, or OnClosed would reopen the banner for a request that is done, and
    // before completing, so that whoever was waiting can make a new request.
    const auto ended = std::exchange(pending_, std::nullopt);
    Close();
    if (ended) ended->TrySetResult();
}

void CurrencyRewardAnimTemplate(SceneObject& root) {
    constexpr int OverScreens = 5;
    // Over the level's title, where it hides neither a word nor a letter.
    SceneObject& pill =
        Kit::Row(root.Stretch(), "Banner", Kit::At(Anchor::Top, {0, -152}, {360, 104}), {.spacing = 18});
    auto& face = pill.Add<Image>();
    face.SetCornerRadius(Image::Pill);
    face.SetOutline(Style::Gold, 8);
    pill.Add<Shadow>();

    const auto pop = [&pill](float openness) {
        // OutBack overshoots 1, and the unclamped interpolation lets the pill grow briefly past
        // full size.
        pill.SetScale(LerpUnclamped(0.5F, 1.0F, Eased(Ease::OutBack, openness)));
    };
    Kit::OpenCloseGraph(root, {.pose = pop});
    root.Get<Canvas>()->OverrideSorting(OverScreens);

    auto& banner = root.Add<CurrencyRewardAnim>();
    banner.container = pill;
    banner.currencyStart = Kit::Picture(pill, "Coin", Kit::Sized(74, 74), "coin").Owner();
    banner.currencyRewardAmountText = Kit::Text(pill, "Amount", {}, {.size = 64});
    // These replace the defaults of 2 seconds each, so the banner stays open for about 1.8 seconds
    // in place of 4.
    banner.delayBeforeStart = 0.7F;
    banner.delayBeforeHide = 1.1F;
}

}  // namespace Vellamir::WordSearch
