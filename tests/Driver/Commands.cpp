/*
 * Text commands, one to a line, are carried out on a driver and answered with one line of JSON
 * each. Serve reads the lines and passes them to Execute, which has Answer pick the action by the
 * first word and parse the rest. The readers throw on malformed arguments before the driver is
 * touched, and Execute turns any standard exception into an answer, so a bad command does not end
 * the session.
 */
#include "Driver/Commands.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Driver/Driver.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Driving {
namespace {

using Json = nlohmann::ordered_json;

// Reading by line already removes the newline. The carriage return is here for input with Windows
// line ends.
constexpr auto Blanks = " \t\r";
/// A century: the calendar is nowhere near its end after that.
constexpr double LongestTime = 100 * 365.25 * 24 * 3600;

// The stream arrives after its values were read. A failed state means one was missing or no
// number, as in "tap 5", and a further word means too many, as in "tap 5 6 7".
void ExpectEnd(std::istream& arguments, std::string_view expected) {
    std::string extra;
    if (!arguments || arguments >> extra) throw Engine::ArgumentError(fmt::format("Expected {}", expected));
}

Point ReadPoint(std::istream& arguments) {
    Point point;
    ExpectEnd(arguments >> point.x >> point.y, "two numbers, X and Y");
    return point;
}

Engine::Seconds ReadTime(std::istream& arguments, bool mayBeNegative = false) {
    double seconds = 0;
    ExpectEnd(arguments >> seconds, "a number of seconds");
    // The limit holds in both directions and is checked before the value is converted to a clock's
    // duration, where a huge one could overflow.
    if ((seconds < 0 && !mayBeNegative) || std::abs(seconds) > LongestTime) {
        throw Engine::ArgumentError("Expected a time from 0 to a century");
    }
    return Engine::Seconds(seconds);
}

// The name is the rest of the line, so it may contain spaces: " a b.png \r" gives "a b.png". With
// nothing but blanks left, the read fails and throws.
std::string ReadFileName(std::istream& arguments) {
    std::string name;
    if (!std::getline(arguments >> std::ws, name)) throw Engine::ArgumentError("Expected a file name");
    return name.substr(0, name.find_last_not_of(Blanks) + 1);
}

Json Answer(Driver& driver, const std::string& line) {
    static const std::map<std::string, void (Driver::*)(Point)> pointerCommands{
        {"tap", &Driver::Tap}, {"down", &Driver::Down}, {"move", &Driver::Move}, {"up", &Driver::Up}};

    std::istringstream arguments(line);
    std::string command;
    arguments >> command;

    if (const auto found = pointerCommands.find(command); found != pointerCommands.end()) {
        (driver.*found->second)(ReadPoint(arguments));
    } else if (command == "wait") {
        driver.Wait(ReadTime(arguments));
    } else if (command == "skip") {
        driver.Skip(ReadTime(arguments));
    } else if (command == "calendar") {
        // A negative shift is allowed here, to set the calendar back. Just the calendar is moved.
        const auto shift = std::chrono::round<Engine::UtcTime::duration>(ReadTime(arguments, true));
        driver.Clock().SetUtcNow(driver.Clock().UtcNow() + shift);
    } else if (command == "restart" || command == "kill") {
        driver.Restart(command == "kill" ? Ending::Kill : Ending::Quit, ReadTime(arguments));
    } else if (command == "screenshot") {
        driver.Screenshot(ReadFileName(arguments));
    } else if (command == "state" || command == "minimise" || command == "restore" || command == "quit") {
        // The check comes before any action, so "quit now" is refused and does not quit.
        ExpectEnd(arguments, "nothing after " + command);
        // The state is its own answer, without the "ok" that the others return.
        if (command == "state") return driver.State();
        if (command == "minimise") driver.Minimise();
        if (command == "restore") driver.Restore();
        if (command == "quit") driver.End();
    } else {
        throw Engine::ArgumentError("Unknown command: " + command);
    }
    return {{"ok", true}};
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
    Json answer;
    try {
        answer = Answer(driver, line);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The negative indent keeps the answer on one line, as the protocol needs. Invalid UTF-8, say
    // from an echoed command, is replaced, because an exception here would be outside the try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    // The driver is asked first, so after "quit" no further line is waited for.
    for (std::string line; driver.IsRunning() && std::getline(commands, line);) {
        // Blank lines get no answer. The flush matters to a sender that waits for each answer
        // before it goes on.
        if (line.find_first_not_of(Blanks) != std::string::npos) answers << Execute(driver, line) << '\n' << std::flush;
    }
    // The input may end without a "quit", and the driver is then ended here.
    if (driver.IsRunning()) driver.End();
}

}  // namespace Vellamir::Driving
