#pragma once

#include <iosfwd>
#include <string>

namespace Vellamir::Driving {

class Driver;

inline constexpr auto CommandHelp =
    "Reads one command a line and answers each with one line of JSON.\n"
    "Coordinates are logical pixels (1080 x 1920) from the top left.\n\n"
    "  wait SECONDS          run frames, 60 a second\n"
    "  skip SECONDS          let the calendar jump, as in a sleep\n"
    "  calendar SECONDS      set the date and time forward, or back if negative\n"
    "  restart|kill SECONDS  quit, or die without saving, and start again that much later\n"
    "  tap|down|move|up X Y  use the pointer\n"
    "  minimise, restore     pause and resume\n"
    "  screenshot FILE.png\n"
    "  state                 what is on screen, what can be pressed, and the board\n"
    "  quit                  as does the end of the input";

/// Carries out one command and gives its answer: `{"ok":true}`, `{"ok":false,"error":"..."}` or the state.
std::string Execute(Driver& driver, const std::string& line);

/// Answers line after line until the game ends. The end of the input quits it; blank lines are passed over.
void Serve(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Vellamir::Driving
