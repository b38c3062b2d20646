#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "App/Game.h"
#include "Driver/GameState.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Event.h"
#include "Engine/Device/Screen.h"
#include "Platform/Desktop/HeadlessDevice.h"

namespace Vellamir::Driving {

struct DriverOptions {
    /// The folder must exist.
    App::LaunchOptions launch;
    std::uint64_t seed = 1;
    Engine::UtcTime now = std::chrono::sys_days(std::chrono::year(2024) / 3 / 5) + std::chrono::hours(8);
    /// The size of the window there would be, and so of screenshots.
    Engine::Vector2Int windowSize{Engine::Screen::LogicalSize};
    /// Runs before the first frame of every run, when all services and resources are in place and can be replaced.
    std::function<void()> configure;
};

enum class Ending {
    Quit,
    /// The game is told nothing, and saves nothing more.
    Kill,
};

/// Plays the real game with no display and no sound device, on a virtual clock. The same options and calls give the
/// same run. No frame has run when the constructor or `Restart` returns, so that is the time to write to the save.
class Driver {
public:
    static constexpr Engine::Seconds FrameTime{1.0 / 60};

    /// Around every frame of the game, and nothing that the driver does itself.
    Engine::Event<> FrameBegins;
    Engine::Event<> FrameEnded;

    explicit Driver(DriverOptions options);

    /// False once the game has ended, by `End` or of its own accord. Every command but `Restart` then throws.
    bool IsRunning() const { return game_.has_value(); }
    void End(Ending ending = Ending::Quit);
    /// Ends the game if it runs, and starts it again on the same folder, `closedFor` later on the same calendar.
    void Restart(Ending ending = Ending::Quit, Engine::Seconds closedFor = {});

    void Step();
    /// Whether a window's loop would sleep now.
    bool IsIdle() { return Running().Runtime().IdleTime() > Engine::Seconds::zero(); }
    void Wait(Engine::Seconds time);
    /// Steps until `done` holds; false if it does not within `limit`.
    bool WaitUntil(const std::function<bool()>& done, Engine::Seconds limit);
    /// The calendar jumps, as in a sleep, and one frame runs.
    void Skip(Engine::Seconds time);

    // Each event gets a frame, and goes through the real hit-testing.
    void Down(Point point);
    void Move(Point point);
    void Up(Point point);
    void Tap(Point point);
    /// Presses at `from`, moves over a few frames and releases at `to`.
    void Drag(Point from, Point to);

    void Minimise();
    void Restore();

    void Screenshot(const std::filesystem::path& file);
    /// `GameState` reads the same facts one by one.
    nlohmann::ordered_json State();
    /// The errors and exceptions logged so far.
    int Errors() const { return errors_; }

    Engine::VirtualClock& Clock() { return *clock_; }
    /// Holds the links that the game opened, and its clipboard.
    Platform::HeadlessDevice& Device() { return *device_; }
    /// Changes take effect at the next `Restart`, except for `now`.
    DriverOptions& Options() { return options_; }

private:
    void Start();
    App::Game& Running();
    void QueuePointer(void (*queue)(Engine::Vector2, int), Point point);

    DriverOptions options_;
    std::shared_ptr<Engine::VirtualClock> clock_;
    std::shared_ptr<Platform::HeadlessDevice> device_ = std::make_shared<Platform::HeadlessDevice>();
    std::uint64_t runs_ = 0;
    std::atomic<int> errors_ = 0;
    Engine::LogSink errorCounter_;
    std::optional<App::Game> game_;
};

}  // namespace Vellamir::Driving
