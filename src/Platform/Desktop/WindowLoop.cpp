/*
 * Drives the engine from the window's events and the clock. Each round empties the event queue
 * first, so that a quit, a resize or a pause counts before the next step, and then either steps
 * and sleeps or, when paused, only waits. Drawing is not called from the loop: it happens in the
 * engine's draw phase, to which the constructor subscribes.
 */
#include "Platform/Desktop/WindowLoop.h"

#include <algorithm>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/FramePhase.h"
#include "Engine/Device/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Runtime.h"
#include "Engine/Time/Time.h"
#include "Platform/Desktop/LocalNotifications.h"
#include "Platform/Desktop/Window.h"

namespace Vellamir::Platform {
namespace {

using Engine::Seconds;

/// A wait does not count the machine's sleep, so the calendar is looked at again this often.
constexpr Seconds LongestWait = std::chrono::minutes(1);

/// True when an event ended the wait; it stays in the queue.
bool WaitForEvent(Seconds time) {
    // Rounded up, because 0.4 ms would otherwise become 0, which returns at once and keeps the
    // loop spinning.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(time).count();
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) != 0;
}

}  // namespace

WindowLoop::WindowLoop(const Window& window, Engine::Runtime& runtime, LocalNotifications& notifications)
    : window_(window), runtime_(runtime), notifications_(notifications), renderer_(window.Native()), input_(window) {
    Engine::OnPhase(Engine::FramePhase::Draw).Subscribe(this, &WindowLoop::Draw);
}

void WindowLoop::Run() {
    for (HandleEvents(); !Engine::Application::IsQuitRequested(); HandleEvents()) {
        notifications_.DeliverDue();
        if (runtime_.IsPaused()) {
            WaitWhileMinimised();
        } else {
            runtime_.Step();
            WindowInput::FollowTextFocus();
            WaitForNextFrame();
        }
    }
    Engine::EngineLog::Info(
        fmt::format("Quitting after {} frames, {} drawn", Engine::Time::FrameCount(), framesDrawn_));
    runtime_.NotifyQuit();
    notifications_.SaveIfUnsaved();
}

void WindowLoop::WaitForNextFrame() {
    const decltype(frameDue_) now = std::chrono::steady_clock::now();
    // Counting from the last due time keeps small delays from adding up: with 10 ms between frames
    // and the last due at 100, a frame that ends at 104 is followed by one at 110. One that ends
    // at 125 is late, and the next is due at once, with no missed frames to catch up on.
    frameDue_ = std::max(frameDue_ + window_.FrameInterval(), now);
    // What remains of the idle time after the sleep until the next frame: 200 ms idle with 6 ms to
    // sleep leaves 194.
    const Seconds idle = runtime_.IdleTime() - (frameDue_ - now);
    std::this_thread::sleep_until(frameDue_);
    if (idle <= Seconds::zero()) return;

    // The time slept gets a frame of its own. Otherwise whatever the input sets moving would start with a jump.
    if (WaitForEvent(idle)) runtime_.Step();
    // With the old due time, the next frame would count as late and get no sleep after it.
    frameDue_ = std::chrono::steady_clock::now();
}

void WindowLoop::WaitWhileMinimised() const {
    // A notification due in ten minutes still means a wait of one minute at most; `Run` then
    // checks again.
    WaitForEvent(std::min(notifications_.UntilNextDue().value_or(LongestWait), LongestWait));
}

void WindowLoop::HandleEvents() {
    // Pointer events in the queue are converted with this size. A resize sets it again below, for
    // the events behind it.
    Engine::Screen::SetPixelSize(renderer_.PixelSize());
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: Engine::Application::Quit(); break;
            case SDL_RENDER_TARGETS_RESET: renderer_.Invalidate(); break;
            case SDL_RENDER_DEVICE_RESET: renderer_.ReloadTextures(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) renderer_.Invalidate();
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    Engine::Screen::SetPixelSize(renderer_.PixelSize());
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime_.SetFocused(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    Engine::Input::QueueFocusLost();
                    runtime_.SetFocused(false);
                }
                break;
            default: input_.Queue(event); break;
        }
    }
    // Asked of the window once the queue is empty, just before `Run` looks at whether to step.
    runtime_.SetPaused(window_.IsMinimised());
}

void WindowLoop::Draw() {
    // A call that draws nothing is not counted, so this can stay below the engine's frame count.
    if (renderer_.DrawScene()) ++framesDrawn_;
}

}  // namespace Vellamir::Platform
