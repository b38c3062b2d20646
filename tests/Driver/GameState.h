#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Math/Math.h"

namespace Vellamir::Driving {

/// Logical pixels from the top left.
struct Point {
    float x = 0;
    float y = 0;

    static Point FromWorld(Engine::Vector2 world);
    Engine::Vector2 ToWorld() const;
};

struct ButtonState {
    /// Of its scene object.
    std::string name;
    std::string text;
    /// A tap here presses it.
    Point at;
};

struct WordState {
    std::string word;
    std::string type;
    bool found = false;
    /// The centres of its first and last cells.
    Point from;
    Point to;
};

struct BoardState {
    std::string id;
    std::vector<std::string> rows;
    std::vector<WordState> words;
};

/// What the running game shows. Reading it changes nothing.
namespace GameState {

/// The type name of the current screen; empty before the first.
std::string Screen();
/// Type names, bottom first.
std::vector<std::string> Popups();
/// The topmost of them once it has fully opened; otherwise empty.
std::string OpenedPopup();
bool IsInputLocked();
/// Both are absent until the game has loaded the player's save.
std::optional<int> Level();
std::optional<std::map<std::string, int>> Consumables();
/// Back to front.
std::vector<std::string> Texts();
/// Exactly the controls that a tap would press now.
std::vector<ButtonState> Buttons();
/// Each of them that the player cannot see where a tap presses it: faded, covered, or on a card out of sight.
std::vector<std::string> Unseen();
/// The first of them with that name or, failing that, with that text, that the player can see.
std::optional<ButtonState> FindButton(std::string_view nameOrText);
/// Absent outside a game screen.
std::optional<BoardState> Board();
/// The toasts, bubbles, arrows, the tutorial's hand and the popups over other popups that are in sight, with where
/// they are drawn.
nlohmann::ordered_json Overlays();
/// Each text or control that one of them covers without pointing at it, as `the toast "Brilliant!" covers Hint`.
std::vector<std::string> Overlaps();

/// All of the above, as the `state` command answers it.
nlohmann::ordered_json ToJson(int errors);

}  // namespace GameState
}  // namespace Vellamir::Driving
