/*
 * Owns one run of the engine and drives its frames. The constructor sets up the per-run state that
 * the Application functions and the events read, and the destructor takes it down. Step runs one
 * frame in a fixed order: input, delays and worker results, object updates, animation, late
 * updates, layout, drawing, and last the clean-up. IdleTime then tells how long the caller may
 * wait before the next Step, depending on whether anything in the frame asked to stay awake.
 */
#include "Engine/Runtime.h"

#include <atomic>
#include <map>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/Layout.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/Worker.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {
namespace {

/// Timers count in `OnFrame`, so even an idle loop ticks, well within the cap on a frame's length.
constexpr Seconds IdleTick{0.1};

struct State {
    ApplicationInfo info;
    std::map<FramePhase, Event<>> phases;
    Event<> lateStart;
    Event<> suspended;
    bool running = false;
    bool quitRequested = false;
    bool awake = true;
};

/// Beside `State`, which only the main thread may touch: the log asks from any thread.
std::atomic<bool> batchMode = false;

void Run(FramePhase phase) {
    Guarded([phase] { OnPhase(phase).Raise(); });
}

}  // namespace

const ApplicationInfo& Application::Info() {
    return PerRun<State>().info;
}
bool Application::IsBatchMode() {
    return batchMode;
}
void Application::Quit() {
    PerRun<State>().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return PerRun<State>().quitRequested;
}
void Application::KeepAwake() {
    PerRun<State>().awake = true;
}

Event<>& OnPhase(FramePhase phase) {
    return PerRun<State>().phases[phase];
}
Event<>& OnLateStart() {
    return PerRun<State>().lateStart;
}
Event<>& OnSuspended() {
    return PerRun<State>().suspended;
}

Runtime::Runtime(ApplicationInfo info, std::shared_ptr<Clock> clock, std::uint64_t seed) : clock_(std::move(clock)) {
    // Must come before ClearPerRun, as the flag it reads is itself per-run state.
    if (PerRun<State>().running) throw InvalidOperationError("Only one Runtime may exist at a time");
    Detail::ClearPerRun();
    PerRun<State>().running = true;
    PerRun<State>().info = std::move(info);
    // Copies the flag out of the per-run state for readers on other threads.
    batchMode = PerRun<State>().info.isBatchMode;
    Provide<Clock>(clock_);
    Random::Shared() = Random(seed);
    Time::SkipTo(clock_->Elapsed());
}

Runtime::~Runtime() {
    Workers::StopAll();
    Detail::FreeAllCoroutines();
    Stage::Current().DropAll();
    // Comes after workers, coroutines and objects are gone, since code run by their removal may
    // still reach per-run state.
    Detail::ClearPerRun();
    batchMode = false;
}

void Runtime::Step() {
    if (paused_) return;
    Stage& stage = Stage::Current();
    // Cleared before any work, so that a KeepAwake call during the frame still holds when IdleTime
    // is asked afterwards.
    PerRun<State>().awake = false;
    Time::BeginFrame(clock_->Elapsed());

    Guarded(Scenes::ActivatePending);
    Run(FramePhase::Input);
    Waits::ResumeDelays();
    Workers::Collect();
    Run(FramePhase::Continuations);

    if (stage.StartNew()) Application::KeepAwake();
    stage.CallFrame();
    Waits::ResumeFrameWaits();
    Run(FramePhase::Tweens);

    // Starts what the updates, frame waits and tweens have added, before Animation runs.
    stage.StartNew();
    Run(FramePhase::Animation);
    while (stage.StartNew()) Guarded([] { OnLateStart().Raise(); });
    // By now StartNew has found nothing more to start, even after late-start handlers that add
    // objects.
    stage.CallLateFrame();

    // Follows the late updates, so that layout changes made there are settled before Draw.
    Layout::Flush();
    Run(FramePhase::Draw);
    Waits::ResumeEndOfFrame();

    stage.Sweep();
    Detail::FreeAbandonedCoroutines();
}

Seconds Runtime::IdleTime() const {
    if (PerRun<State>().awake) return Seconds::zero();
    // The next delay shortens the wait but never lengthens it: one due in 0.03 s gives 0.03, one
    // due in 5 s gives 0.1, and none gives 0.1.
    return std::min(Waits::UntilNext().value_or(IdleTick), IdleTick);
}

void Runtime::SetPaused(bool paused) {
    // The exchange returns the old value, so repeating the current state notifies nobody.
    if (std::exchange(paused_, paused) == paused) return;
    Time::SkipTo(clock_->Elapsed());
    Application::KeepAwake();
    Stage::Current().CallAppPause(paused);
    // Raised after the objects have heard of the pause, so listeners find the changes that those
    // made.
    if (paused) Guarded([] { OnSuspended().Raise(); });
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused) Stage::Current().CallAppFocus(focused);
}

void Runtime::NotifyQuit() {
    // Lets the quit notices go out only once, however often this is called.
    if (std::exchange(quitNotified_, true)) return;
    Stage::Current().CallAppQuit();
    Guarded([] { OnSuspended().Raise(); });
    // Assets go last, so that quit handlers and OnSuspended listeners run before they are
    // deactivated.
    Asset::DeactivateAll();
}

}  // namespace Vellamir::Engine
