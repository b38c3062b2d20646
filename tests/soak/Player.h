#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "soak/Session.h"

namespace Vellamir::Soak {

/// Someone who knows the game and gets where they want from wherever they are, by what is on screen. Not getting there
/// in two minutes is a `Fault`.
class Player {
public:
    explicit Player(Session& session) : session_(session) {}

    /// Until the menu is at rest and takes input.
    void GoToMenu();
    /// Until the board in play is solved. Does nothing when there is none.
    void SolveBoard();
    /// Takes the first of `buttons` that can be pressed, and otherwise clears the way, until `isThere`.
    void Reach(std::string_view goal, const std::function<bool()>& isThere,
               std::initializer_list<std::string_view> buttons);

    static bool IsBoardInPlay();
    /// In the order in which a board asks for them.
    static std::vector<Driving::WordState> WordsLeft();

private:
    using Buttons = std::vector<Driving::ButtonState>;

    bool TapFirstOf(std::initializer_list<std::string_view> names, const Buttons& buttons);
    void ClearTheWay(const Buttons& buttons);

    Session& session_;
    std::size_t hintTaps_ = 0;
};

}  // namespace Vellamir::Soak
