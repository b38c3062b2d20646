/*
 * Runs the game inside this process, frame by frame, on a virtual clock that moves only when told
 * to. Whatever takes game time goes through Step, which advances the clock, delivers due
 * notifications and runs one frame. The current run lives in game_, which is empty once the game
 * has ended; the clock, device and options carry over to the next run.
 */
#include "Driver/Driver.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Engine/Core/Error.h"
#include "Engine/Input/Input.h"
#include "Platform/Drawing/Renderer.h"

namespace Vellamir::Driving {

using Engine::Seconds;

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      clock_(std::make_shared<Engine::VirtualClock>(options_.now)),
      errorCounter_([this](Engine::LogLevel level, std::string_view /*text*/) {
          if (level >= Engine::LogLevel::Error) ++errors_;
      }) {
    Start();
}

// With seed 1, the first run gets 1 and the first restart gets 2.
void Driver::Start() {
    // As in a real launch, a later run draws other numbers, so a board that comes back the same was really saved.
    game_.emplace(options_.launch, App::Host{.clock = clock_, .seed = options_.seed + runs_++, .device = device_});
    Engine::Screen::SetPixelSize(options_.windowSize);
    if (options_.configure) options_.configure();
}

App::Game& Driver::Running() {
    if (!game_) throw Engine::InvalidOperationError("The game has ended");
    return *game_;
}

void Driver::End(Ending ending) {
    Engine::Runtime& runtime = Running().Runtime();
    if (ending == Ending::Quit) runtime.NotifyQuit();
    game_.reset();
}

void Driver::Restart(Ending ending, Seconds closedFor) {
    if (IsRunning()) End(ending);
    // Moved while no game exists, so the new one finds the later time from its construction on.
    clock_->Advance(closedFor);
    Start();
}

// The game may be gone on return, so a caller that loops must check IsRunning or expect a throw.
void Driver::Step() {
    App::Game& game = Running();
    clock_->Advance(FrameTime);
    game.Notifications().DeliverDue();
    FrameBegins.Raise();
    game.Runtime().Step();
    FrameEnded.Raise();
    if (Engine::Application::IsQuitRequested()) End();
}

void Driver::Wait(Seconds time) {
    // The frame in Skip adds FrameTime back: a paused wait of 2 s moves the clock by 2 s, in a
    // single frame.
    if (Running().Runtime().IsPaused()) return Skip(time - FrameTime);
    for (auto frames = std::llround(time / FrameTime); frames > 0 && IsRunning(); --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, Seconds limit) {
    const Seconds deadline = clock_->Elapsed() + limit;
    while (!done()) {
        // Tested after `done`, so the state at the deadline itself still counts.
        if (clock_->Elapsed() >= deadline) return false;
        Step();
    }
    return true;
}

void Driver::Skip(Seconds time) {
    clock_->Advance(std::max(time, Seconds::zero()));
    Step();
}

void Driver::QueuePointer(void (*queue)(Engine::Vector2, int), Point point) {
    if (Running().Runtime().IsPaused()) throw Engine::InvalidOperationError("The window is minimised");
    queue(point.ToWorld(), Engine::Input::MousePointer);
    Step();
}

void Driver::Down(Point point) {
    QueuePointer(&Engine::Input::QueuePointerDown, point);
}
void Driver::Move(Point point) {
    QueuePointer(&Engine::Input::QueuePointerMove, point);
}
void Driver::Up(Point point) {
    QueuePointer(&Engine::Input::QueuePointerUp, point);
}

void Driver::Tap(Point point) {
    Down(point);
    Up(point);
}

void Driver::Drag(Point from, Point to) {
    Down(from);
    // From x = 0 to 100 the moves land on 25, 50, 75 and 100, so the pointer is already at `to`
    // when it is released.
    for (const float way : {0.25F, 0.5F, 0.75F, 1.0F})
        Move({std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)});
    Up(to);
}

void Driver::Minimise() {
    Engine::Runtime& runtime = Running().Runtime();
    Engine::Input::QueueFocusLost();
    runtime.SetFocused(false);
    runtime.SetPaused(true);
}

void Driver::Restore() {
    Running().Runtime().SetFocused(true);
    Running().Runtime().SetPaused(false);
    Step();
}

void Driver::Screenshot(const std::filesystem::path& file) {
    // Called only for its throw when the game has ended.
    Running();
    Platform::SaveScreenshot(file);
}

nlohmann::ordered_json Driver::State() {
    Running();
    return GameState::ToJson(errors_);
}

}  // namespace Vellamir::Driving
