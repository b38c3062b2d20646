/*
 * Tells whether a delay has passed since the last collection, measured by the provider's clock, so
 * time spent with the game closed counts too. Initialisation compares the saved moment with the
 * present and either marks the schedule due or starts a timer part of the way through. The timer's
 * end sets the flag; collecting clears it, saves the present and restarts the timer.
 */
#include "Common/Timing/Scheduler.h"

#include "Common/Saves/SaveManager.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Timing/Timer.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/JsonTime.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common {

bool Scheduler::IsScheduledTime() const {
    ThrowUnlessInitialized();
    return isScheduledTime_;
}

float Scheduler::RemainingSeconds() const {
    if (IsScheduledTime()) return 0;
    return timer_ ? timer_->RemainingSeconds() : static_cast<float>(delay.GetValue().TotalSeconds());
}

Engine::Task<> Scheduler::SetupNextSchedule() {
    // Throws before initialisation, ahead of any write to the save store. Listeners hear of the
    // change before the wait for the clock.
    SetIsScheduledTime(false);
    SetLastCollectTime(co_await WaitForNow());
    timer_->ResetAndPlay();
}

void Scheduler::ForceIsScheduledTime() {
    ThrowUnlessInitialized();
    // So early a moment makes the next start find the delay passed as well.
    SetLastCollectTime(Engine::DateTime::MinValue());
    timer_->ResetAndPause();
    SetIsScheduledTime(true);
}

Engine::DateTime Scheduler::GetLastCollectTime(Engine::DateTime defaultTime) const {
    return SaveManager::TryGetObject<Engine::DateTime>(LastCollectTimeStampKey()).value_or(defaultTime);
}

void Scheduler::SetLastCollectTime(Engine::DateTime time) {
    SaveManager::SetObject(LastCollectTimeStampKey(), time);
}

Engine::Task<> Scheduler::InternalInitialize() {
    // The timer is kept across scenes, so a second initialisation has to remove the first one's.
    if (timer_) timer_->Owner().Destroy();
    timer_ = Timer::CreateInstance(static_cast<float>(delay.GetValue().TotalSeconds()), true);
    timer_->useUnscaledDeltaTime = true;

    const Engine::DateTime now = co_await WaitForNow();
    // With nothing saved the difference is 0. With a delay of 1 h and a collection 20 min ago, the
    // timer starts at 1200 s elapsed and has 2400 s left.
    const Engine::TimeSpan sinceCollected = now - GetLastCollectTime(now);
    // Written directly, because SetIsScheduledTime throws until initialisation is complete;
    // OnInitialized raises the event instead.
    isScheduledTime_ = sinceCollected >= delay.GetValue();
    if (isScheduledTime_) {
        timer_->Pause();
        timer_->SetRemainingSeconds(0);
    } else {
        timer_->Play();
        timer_->SetElapsedSeconds(sinceCollected.TotalSeconds());
    }
    timer_->OnEnded().Subscribe(this, [this] { SetIsScheduledTime(true); });
}

void Scheduler::OnInitialized() {
    // Not earlier: a listener will want to read the value.
    if (isScheduledTime_) IsScheduledTimeUpdated.Raise(*this);
}

void Scheduler::ThrowUnlessInitialized() const {
    if (!IsInitialized()) throw Engine::Error("Scheduler \"" + name + "\" is not Initialied yet");
}

void Scheduler::SetIsScheduledTime(bool due) {
    if (IsScheduledTime() == due) return;
    isScheduledTime_ = due;
    IsScheduledTimeUpdated.Raise(*this);
}

Engine::Task<Engine::DateTime> Scheduler::WaitForNow() {
    if (!dateTimeProvider) throw Engine::ArgumentNullError("dateTimeProvider");
    while (!dateTimeProvider->IsInitialized()) {
        co_await Engine::Delay(std::chrono::milliseconds(300), ApplicationPlayToken::Token());
    }
    co_return dateTimeProvider->GetNow();
}

}  // namespace Vellamir::Common
