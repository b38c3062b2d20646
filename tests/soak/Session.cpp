/*
 * Turns calls into text commands for the driver, and checks the game after each one. Do writes the
 * command to the journal, executes it and runs Check; Play does the same and adds the frame time
 * that passed to Played. Minimising, sleeping, calendar shifts and restarts use Do alone, so they
 * don't count as time played. A bad log line can't throw from inside the log sink, so it is kept
 * in `firstBadLine_` until Check finds it.
 */
#include "soak/Session.h"

#include <cstdlib>
#include <numeric>
#include <ostream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Driver/Commands.h"
#include "Engine/Graphics/DrawList.h"
#include "soak/Fault.h"
#include "soak/Ledger.h"

namespace Vellamir::Soak {
namespace {

using Driving::Point;
using Engine::Seconds;

Driving::DriverOptions WithLedger(Driving::DriverOptions options) {
    options.configure = &Ledger::Open;
    return options;
}

std::string At(std::string_view verb, Point point) {
    // Rounded to whole units in the command itself, so the journal holds exactly what the driver
    // was given.
    return fmt::format("{} {:.0f} {:.0f}", verb, point.x, point.y);
}

std::string For(std::string_view verb, Seconds time) {
    return fmt::format("{} {:.3f}", verb, time.count());
}

}  // namespace

Session::Session(Driving::DriverOptions options, Engine::LogLevel worstAllowed, std::ostream& journal)
    : journal_(journal),
      logWatch_([this, worstAllowed](Engine::LogLevel level, std::string_view text) {
          if (level != Engine::LogLevel::Info) journal_ << "# " << text << std::endl;
          // Only the first bad line is kept, as later ones may just follow from it.
          if (level > worstAllowed && firstBadLine_.empty()) firstBadLine_ = text;
      }),
      driver_(WithLedger(std::move(options))) {}

void Session::Wait(double seconds) {
    // Short enough for the checks to see whatever passes.
    constexpr double LongestStretch = 1;
    // 2.5 s is played as 1, 1 and 0.5, which also keeps up the pace that Ledger::WatchForWins asks
    // for.
    for (; seconds > 0; seconds -= LongestStretch) Play(For("wait", Seconds(std::min(seconds, LongestStretch))));
}

void Session::Down(Point point) {
    Play(At("down", point));
}
void Session::Move(Point point) {
    Play(At("move", point));
}
void Session::Up(Point point) {
    Play(At("up", point));
}
void Session::Tap(Point point) {
    Play(At("tap", point));
}

void Session::Drag(Point from, Point to) {
    Down(from);
    Move({std::midpoint(from.x, to.x), std::midpoint(from.y, to.y)});
    Move(to);
    Up(to);
}

void Session::BeAway(Seconds time) {
    Do("minimise");
    Sleep(time);
    Play("restore");
}

void Session::Sleep(Seconds time) {
    Do(For("skip", time));
}

void Session::ShiftCalendar(Seconds shift) {
    Do(For("calendar", shift));
}

void Session::Restart(Driving::Ending ending, Seconds closedFor) {
    const bool isKill = ending == Driving::Ending::Kill;
    // A kill may lose progress, so nothing is expected after it. When progress can't be read, an
    // expectation from an earlier quit stays, since it hasn't been compared yet.
    if (const auto progress = ReadProgress()) progressAtQuit_ = isKill ? std::nullopt : progress;
    Do(For(isKill ? "kill" : "restart", closedFor));
}

std::string Session::Describe(const std::string& pictureName) {
    if (!driver_.IsRunning()) return "The game has ended";
    if (const char* shots = std::getenv("TESSALY_SHOTS"); shots && *shots) {
        std::filesystem::create_directories(shots);
        driver_.Screenshot(std::filesystem::path(shots) / (pictureName + ".png"));
    }
    auto state = driver_.State();
    if (!state["board"].is_null()) state["board"] = state["board"]["id"];
    // Drops texts of one or two bytes to keep the report short.
    std::erase_if(state["texts"].get_ref<nlohmann::ordered_json::array_t&>(),
                  [](const auto& text) { return text.template get<std::string>().size() < 3; });
    return state.dump();
}

std::optional<Session::Progress> Session::ReadProgress() {
    auto progress = GameState::Consumables();
    if (progress) progress->emplace("Level", GameState::Level().value());
    return progress;
}

void Session::Do(const std::string& command) {
    // `endl` flushes, so the command is in the file even if executing it crashes the process.
    journal_ << command << std::endl;
    const std::string answer = Driving::Execute(driver_, command);
    if (answer != R"({"ok":true})") throw Fault(fmt::format("\"{}\" was answered with {}", command, answer));
    Check();
}

void Session::Play(const std::string& command) {
    const Seconds before = driver_.Clock().Elapsed();
    Do(command);
    played_ += driver_.Clock().Elapsed() - before;

    // Nothing else draws without a window, and every frame would be most of the run's cost.
    constexpr Seconds BetweenDrawings{5};
    if (played_ < nextDrawing_) return;
    // Counted from now rather than from when the drawing was due, so a long command isn't followed
    // by a burst of drawings.
    nextDrawing_ = played_ + BetweenDrawings;
    Engine::DrawList().Capture();
}

void Session::Check() {
    // The log comes first, so a game that logs an error and then quits is reported with that
    // error.
    if (!firstBadLine_.empty()) throw Fault("In the log: " + firstBadLine_);
    if (!driver_.IsRunning()) throw Fault("The game has quit by itself");
    Ledger::WatchForWins();

    const auto progress = ReadProgress();
    if (!progress) return;
    for (const auto& [name, amount] : *progress) {
        if (amount < 0) throw Fault(fmt::format("{} is {}", name, amount));
    }
    // The exchange makes this a single comparison per quit; after it, progress is free to change.
    if (const auto before = std::exchange(progressAtQuit_, std::nullopt); before && before != progress) {
        throw Fault(fmt::format("The game quit with {} and came back with {}", *before, *progress));
    }
}

}  // namespace Vellamir::Soak
