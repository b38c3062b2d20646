/*
 * Runs a draw on a screen: the selector gives an index, the result handler hears of it, the
 * styliser marks it and the animator plays up to it. The four parts are set from outside and must
 * be in place before a draw. The styliser is needed earlier still, as the screen applies its style
 * when it starts to open.
 */
#include "Common/RandomSelector/RandomSelectorView.h"

#include "Common/Services/ApplicationPlayToken.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

// Refuses an empty handle before the assignment, so a failed setter leaves the previous part in
// place.
template <class T>
Handle<T> Required(Handle<T> part, const char* name) {
    if (!part) throw ArgumentNullError(name);
    return part;
}

}  // namespace

void RandomSelectorView::SetStyliser(Handle<IStyliser> styliser) {
    styliser_ = Required(std::move(styliser), "Styliser");
}

void RandomSelectorView::SetSelector(Handle<IRandomSelector> selector) {
    sectorSelector_ = Required(std::move(selector), "Selector");
}

void RandomSelectorView::SetRandomSelectorAnimator(Handle<IRandomSelectorAnimator> animator) {
    animator_ = Required(std::move(animator), "RandomSelectorAnimator");
}

void RandomSelectorView::SetResultHandler(Handle<IRandomSelectorResultHandler> handler) {
    resultHandler_ = Required(std::move(handler), "ResultHandler");
}

Task<> RandomSelectorView::OpenIfNotThenMakeRandomSelectionAndAnimAsync() {
    Open();
    // Being alive is tested first, so the state of a screen that has gone is not read. The wait
    // also ends in that case, hence the second test below.
    co_await PollUntil([this] { return !IsAlive() || CurrentState() == UIState::Opened; },
                       std::chrono::milliseconds(300), ApplicationPlayToken::Token());
    if (IsAlive()) co_await MakeRandomSelectionAndAnimAsync();
}

Task<> RandomSelectorView::MakeRandomSelectionAndAnimAsync() {
    const int index = sectorSelector_->GetNextRandom();
    // The result is reported before the animation, so it stands even if the animation does not
    // finish.
    resultHandler_->OnRandomSelected(index);
    styliser_->ApplyStyleForSelectedChallenge(index);
    co_await animator_->AnimToSelectedAsync(index, ApplicationPlayToken::Token());
    // A handler that lives on this screen may be gone with it by now.
    if (resultHandler_) resultHandler_->OnSelectionAnimationEnded();
}

void RandomSelectorView::OnCurrentStateUpdated() {
    BaseScreen::OnCurrentStateUpdated();
    if (CurrentState() == UIState::Opening) UpdateStyle();
}

}  // namespace Vellamir::Common
