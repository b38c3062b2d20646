/*
 * Launches currency items towards the wallet and reacts as they land, with a sound, a shake and a
 * refreshed counter. Fly runs one item through its whole life and, at its end, checks whether it
 * was the last under way. Requests for an amount own a flight, held in pendingFlight_, whose task
 * completes once no items remain and the wallet has folded. Items launched from a list of
 * positions use the same routine but start no flight of their own. Hiding the wallet stops the
 * routines, so OnDeactivated has to complete the flight itself.
 */
#include "WordSearch/CurrencyWallet/CurrencyWallet.h"

#include <utility>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Particles/ParticleEffect.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/CurrencyWallet/CurrencyItem.h"
#include "WordSearch/CurrencyWallet/CurrencyWalletCounter.h"
#include "WordSearch/CurrencyWallet/CurrencyWalletFolding.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void CurrencyWallet::OnStarted() {
    UpdateCounter();
}

void CurrencyWallet::OnDeactivated() {
    DiscardItems();
    // Killing the shake midway would leave the wallet tilted, hence the reset of the rotation.
    if (bounceWalletSequence_.IsActive()) {
        bounceWalletSequence_.Kill();
        container->SetRotation(0);
    }
    // Not at once: whoever waits may change the scene, which is in the middle of a change.
    if (auto flight = std::exchange(pendingFlight_, std::nullopt)) {
        EndOfFrame().Then([flight] { flight->TrySetResult(); });
    }
}

Task<> CurrencyWallet::CreateCurrencyItemsAt(int currencyItemAmount, Vector2 fromPosition,
                                             CurrencyMovement movementSettings,
                                             std::function<void()> disableOriginCurrencies) {
    if (pendingFlight_) co_return co_await pendingFlight_->GetTask();
    // The settings are looked up before the check for an active wallet, so an unknown movement
    // fails even while the wallet is hidden.
    CurrencyAnimationDatas datas{.settings = SettingsOf(movementSettings), .fromPosition = fromPosition};
    if (!IsActiveAndEnabled()) co_return;

    // Has to come before the launch: it stops the running routines, which would include the new
    // items, and sets the flight that EndFlightIfEmpty completes.
    const Task<> flight = BeginFlight();
    UnfoldAndLaunch(DisplayedCount(currencyItemAmount), std::move(datas), std::move(disableOriginCurrencies));
    co_await flight;
}

Task<> CurrencyWallet::CreateCurrencyItemInCircle(int currencyItemsAmount, Vector2 center,
                                                  Common::Range currencyLocalScaleRange, float radius) {
    if (pendingFlight_) co_return co_await pendingFlight_->GetTask();
    const auto settings = SettingsOf(CurrencyMovement::InCircle);
    if (!IsActiveAndEnabled()) co_return;

    const Task<> flight = BeginFlight();
    for (int left = DisplayedCount(currencyItemsAmount); left > 0; --left) {
        Fly({settings, center + radius * RandomDirection(), currencyDestination->WorldPosition(),
             currencyLocalScaleRange, settings->TimeToSpawnRange.Random()},
            {});
    }
    // Fly counts its item before its first wait, so this ends the flight here when the count was
    // zero and no item is there to do it.
    EndFlightIfEmpty();
    co_await flight;
}

void CurrencyWallet::CreateCurrencyItemsFromPositions(const std::vector<Vector2>& points) {
    const auto settings = SettingsOf(CurrencyMovement::FromPositions);
    if (!IsActiveAndEnabled()) return;

    for (std::size_t index = 0; index < points.size(); ++index) {
        // Spreads the departures evenly, in the order of the points: four points over a range of
        // 0.1 to 0.5 leave at 0.1, 0.2, 0.3 and 0.4 seconds. The upper bound is not reached.
        const float ratio = static_cast<float>(index) / static_cast<float>(points.size());
        Fly({.settings = settings,
             .fromPosition = points[index],
             .toPosition = currencyDestination->WorldPosition(),
             .timeToSpawn = settings->TimeToSpawnRange.Lerp(ratio)},
            {});
    }
}

std::shared_ptr<const CurrencyMovementSettings> CurrencyWallet::SettingsOf(CurrencyMovement movement) const {
    for (const auto& settings : currencyMovementsSettings) {
        if (settings->CurrencyMovement == movement) return settings;
    }
    throw InvalidOperationError("The wallet has no settings for the movement " + EnumName(movement));
}

int CurrencyWallet::DisplayedCount(int amount) const {
    // With the default range of 40 to 200, an amount of 5 shows 40 items and an amount of 1000
    // shows 200.
    return RoundToInt(currencyDisplayedRange.Clamp(static_cast<float>(amount)));
}

Task<> CurrencyWallet::BeginFlight() {
    // This also removes items still flying from a list of positions, which would otherwise be
    // counted in the new flight.
    DiscardItems();
    return pendingFlight_.emplace().GetTask();
}

Routine CurrencyWallet::UnfoldAndLaunch(int count, CurrencyAnimationDatas datas, std::function<void()> onLeaving) {
    if (foldingBehaviour) co_await foldingBehaviour->Unfold();
    // Read after unfolding, so that the items aim at where the destination is once the wallet is
    // open.
    datas.toPosition = currencyDestination->WorldPosition();
    for (; count > 0; --count) {
        datas.timeToSpawn = datas.settings->TimeToSpawnRange.Random();
        Fly(datas, onLeaving);
    }
    EndFlightIfEmpty();
}

Routine CurrencyWallet::Fly(CurrencyAnimationDatas datas, std::function<void()> onLeaving) {
    // Counted before the delay, or the first item to vanish could find a count of zero and end the
    // flight while others still wait to appear.
    ++itemsUnderWay_;
    co_await WaitSeconds(datas.timeToSpawn);

    Handle<ParticleEffect> trail;
    if (currencyIsStar) trail = currencyItemParticlesTemplate.Instantiate<ParticleEffect>(Owner());
    const Handle<SceneObject> object = currencyItemTemplate.Instantiate(Owner());
    object->Get<Image>()->SetSprite(currencyIcon);
    // Lets DiscardItems destroy the object if this routine is stopped before its end.
    currencyItems_.push_back(object);
    auto& item = object->Add<CurrencyItem>(datas, trail);

    co_await item.Appear();
    if (onLeaving) Guarded(onLeaving);
    co_await item.Travel();
    Guarded([&] { OnArrival(*datas.settings); });
    co_await item.Vanish();

    std::erase(currencyItems_, object);
    object->Destroy();
    --itemsUnderWay_;
    EndFlightIfEmpty();
}

void CurrencyWallet::OnArrival(const CurrencyMovementSettings& settings) {
    // Limits the sound when items land close together. With a delay of 0.02, arrivals at 1.00,
    // 1.01 and 1.03 seconds play the first and the third; the shake and the counter are not held
    // back.
    if (Time::UnscaledSinceStart() - lastPlayTime_ > delayBetweenSounds) {
        (currencyIsStar ? SoundsList::Instance().Star : SoundsList::Instance().Coin)->Play();
        lastPlayTime_ = Time::UnscaledSinceStart();
    }
    Bounce(settings);
    UpdateCounter();
}

void CurrencyWallet::Bounce(const CurrencyMovementSettings& settings) {
    if (settings.PunchRotationForce == 0) return;
    // A punch ends where it began, so each begins level.
    bounceWalletSequence_.Kill();
    container->SetRotation(0);
    const Tweens::Ring ring{settings.PunchRotationVibrato, static_cast<float>(settings.PunchRotationElasticity)};
    bounceWalletSequence_ =
        Tweens::PunchRotation(*container, settings.PunchRotationForce, settings.PunchRotationDuration, ring);
}

void CurrencyWallet::UpdateCounter() {
    if (needToUpdateCurrencyCounter && currencyCounter) currencyCounter->UpdateCurrencyAmountText();
}

void CurrencyWallet::DiscardItems() {
    StopAllRoutines();
    // The stopped routines do not reach their own decrement, so the count is reset by hand.
    itemsUnderWay_ = 0;
    for (const auto& item : std::exchange(currencyItems_, {})) {
        // An item's handle is empty if its object is already gone.
        if (item) item->Destroy();
    }
}

void CurrencyWallet::EndFlightIfEmpty() {
    // The flight is taken out before folding starts, so a request made during the fold begins a
    // new one instead of joining this one.
    if (itemsUnderWay_ == 0 && pendingFlight_) FoldThenComplete(*std::exchange(pendingFlight_, std::nullopt));
}

Task<> CurrencyWallet::FoldThenComplete(CompletionSource<> flight) {
    if (foldingBehaviour) co_await foldingBehaviour->Fold();
    flight.TrySetResult();
}

}  // namespace Vellamir::WordSearch
