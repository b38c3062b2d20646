#pragma once

#include <memory>
#include <string>

#include "Common/Serializables/STimeSpan.h"
#include "Common/Services/InitializableAsset.h"
#include "Common/Timing/DateTimeProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

namespace Vellamir::Common {

class Scheduler;
class Timer;

using SchedulerEventHandler = Engine::Event<Scheduler&>;

/// Falls due a fixed delay after it was last collected, a moment that it keeps in the save store. Until it has first
/// been collected, every start of the game counts a full delay.
class Scheduler final : public InitializableAsset {
public:
    /// Its identity in the save store.
    std::string GUID;
    STimeSpan delay;
    /// The scheduler waits for it to be initialised, but does not initialise it.
    std::shared_ptr<DateTimeProvider> dateTimeProvider;

    /// Raised when it falls due, also right after initialisation, and when it is collected.
    SchedulerEventHandler IsScheduledTimeUpdated;

    // These four fail until it is initialised.
    bool IsScheduledTime() const;
    float RemainingSeconds() const;
    /// It has been collected: a full delay starts.
    Engine::Task<> SetupNextSchedule();
    /// Makes it due, also after a restart.
    void ForceIsScheduledTime();

    Engine::DateTime GetLastCollectTime(Engine::DateTime defaultTime) const;
    void SetLastCollectTime(Engine::DateTime time);

private:
    void InternalOnEnable() override { isScheduledTime_ = false; }
    Engine::Task<> InternalInitialize() override;
    void OnInitialized() override;

    void ThrowUnlessInitialized() const;
    void SetIsScheduledTime(bool due);
    Engine::Task<Engine::DateTime> WaitForNow();
    std::string LastCollectTimeStampKey() const { return GUID + ".t"; }

    Engine::Handle<Timer> timer_;
    bool isScheduledTime_ = false;
};

}  // namespace Vellamir::Common
