#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

#include "Driver/Driver.h"

namespace Vellamir::Soak {

namespace GameState = Driving::GameState;

/// An installation under watch, played through the driver's text commands. Each is written to the journal first; after
/// each, a `Fault` is thrown for anything bad in the log or the balances.
class Session {
public:
    /// Lines of `worstAllowed` and below are no fault. No frame has run yet, so the save may still be written to.
    Session(Driving::DriverOptions options, Engine::LogLevel worstAllowed, std::ostream& journal);

    void Wait(double seconds);
    void Down(Driving::Point point);
    void Move(Driving::Point point);
    void Up(Driving::Point point);
    void Tap(Driving::Point point);
    void Drag(Driving::Point from, Driving::Point to);

    /// Minimises the window for that long.
    void BeAway(Engine::Seconds time);
    /// The machine sleeps with the window open.
    void Sleep(Engine::Seconds time);
    void ShiftCalendar(Engine::Seconds shift);
    /// After a quit, the next run must find the level and the balances as they were.
    void Restart(Driving::Ending ending, Engine::Seconds closedFor);

    /// The time of the frames that have run.
    Engine::Seconds Played() const { return played_; }
    /// What is on screen, for a report. The picture goes to the folder that TESSALY_SHOTS names, if any.
    std::string Describe(const std::string& pictureName);

private:
    using Progress = std::map<std::string, int>;

    static std::optional<Progress> ReadProgress();
    void Do(const std::string& command);
    void Play(const std::string& command);
    void Check();

    std::ostream& journal_;
    std::string firstBadLine_;
    Engine::LogSink logWatch_;
    Driving::Driver driver_;
    Engine::Seconds played_{};
    Engine::Seconds nextDrawing_{};
    std::optional<Progress> progressAtQuit_;
};

}  // namespace Vellamir::Soak
