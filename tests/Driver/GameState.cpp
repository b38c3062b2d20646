/*
 * Turns the live scene into plain values that a test or the `state` command can read. Buttons,
 * Unseen and FindButton share one path: WillingControls collects the controls that accept input,
 * and ReachablePoint probes each against the placed graphics for a point where a press would land
 * on it. Nothing is cached between calls, so a result describes the scene at the moment of the
 * call and goes stale with the next frame. Positions leave as Points, measured from the top, while
 * the scene measures from the bottom.
 */
#include "Driver/GameState.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Driver/Sight.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/PlacedGraphic.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Press.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Widgets/Selectable.h"

namespace Vellamir::Driving {
namespace {

using Engine::Handle;
using Engine::Label;
using Engine::Selectable;
using Engine::Vector2;
using Json = nlohmann::ordered_json;

std::vector<Handle<Selectable>> WillingControls() {
    std::vector<Handle<Selectable>> controls;
    for (const auto& root : Engine::Stage::Current().Roots()) {
        std::ranges::copy_if(root->GetAllInChildren<Selectable>(), std::back_inserter(controls),
                             [](const auto& control) { return control->AcceptsInput(); });
    }
    return controls;
}

enum class Sighted { Either, Seen };

/// The centre of its part of the window if a tap there reaches it, or else some other point that does; with `Seen`,
/// only a point where the player sees the control itself.
std::optional<Point> ReachablePoint(const Selectable& control, std::span<const Engine::PlacedGraphic> all,
                                    Sighted sighted) {
    // Only the part inside the window is probed, so a control that has half slid off is pressed on
    // the half that remains.
    const Engine::Rect bounds = control.Owner().WorldBounds();
    const Engine::Rect window = Engine::Screen::VisibleRect();
    const Vector2 min = glm::max(bounds.min, window.min);
    const Vector2 size = glm::min(bounds.max, window.max) - min;
    // A negative size means that the control and the window do not overlap.
    if (size.x < 0 || size.y < 0) return std::nullopt;

    // Up to 25 points are tried, the centre first and then the rest of the middle row. For a part
    // 200 wide that starts at x = 100, the columns are 200, 150, 250, 106 and 294; the last two
    // catch a control of which only a strip near the edge is free.
    constexpr std::array Ratios{0.5F, 0.25F, 0.75F, 0.03F, 0.97F};
    for (const float y : Ratios) {
        for (const float x : Ratios) {
            // Rounded before the test, so the point that passed is the very one that is reported;
            // rounding afterwards could move it off a narrow strip.
            const Vector2 point = glm::round(min + size * Vector2(x, y));
            const auto hit = Engine::HitTest(point, all);
            // The target must be this very object, so a press that would go to another control
            // nested inside it does not count.
            const bool isPressed =
                Engine::EventSystem::Reaches(hit) && Engine::Press::TargetOf(hit).Get() == &control.Owner();
            if (isPressed && (sighted == Sighted::Either || Sight::IsSeenAt(control.Owner(), point, all))) {
                return Point::FromWorld(point);
            }
        }
    }
    return std::nullopt;
}

// Joins the visible labels inside the control with spaces, in the order given: "Buy" and "100"
// become "Buy 100".
std::string TextOf(const Selectable& control, const std::vector<Handle<Label>>& labels) {
    std::string text;
    for (const auto& label : labels) {
        if (label->Owner().IsWithin(control.Owner())) text += (text.empty() ? "" : " ") + label->PlainText();
    }
    return text;
}

// Two numbers in braces make a JSON array, so {540.4, 960.6} becomes [540, 961].
Json JsonOf(Point point) {
    return {std::lround(point.x), std::lround(point.y)};
}

Json JsonOf(const std::vector<ButtonState>& buttons) {
    // Set to an array explicitly, since a default value would print as null when there are no
    // buttons.
    Json list = Json::array();
    for (const auto& [name, text, at] : buttons) {
        list.push_back({{"name", name}, {"text", text}, {"x", std::lround(at.x)}, {"y", std::lround(at.y)}});
    }
    return list;
}

Json JsonOf(const BoardState& board) {
    Json words = Json::array();
    for (const auto& [word, type, found, from, to] : board.words) {
        words.push_back({{"word", word}, {"type", type}, {"found", found}, {"from", JsonOf(from)}, {"to", JsonOf(to)}});
    }
    return {{"id", board.id}, {"rows", board.rows}, {"words", words}};
}

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace

// Flips the vertical axis: at a logical height of 1920, a world y of 1900 becomes 20. ToWorld does
// the same subtraction, which undoes it.
Point Point::FromWorld(Vector2 world) {
    return {world.x, Engine::Screen::LogicalSize.y - world.y};
}

Vector2 Point::ToWorld() const {
    return {x, Engine::Screen::LogicalSize.y - y};
}

bool GameState::IsInputLocked() {
    return !Engine::EventSystem::IsInputEnabled();
}

std::vector<std::string> GameState::Texts() {
    std::vector<std::string> texts;
    for (const auto& label : Engine::VisibleLabels()) texts.push_back(label->PlainText());
    return texts;
}

std::vector<ButtonState> GameState::Buttons() {
    const auto labels = Engine::VisibleLabels();
    const auto all = Engine::PlacedGraphic::All();
    std::vector<ButtonState> buttons;
    for (const auto& control : WillingControls()) {
        if (const auto point = ReachablePoint(*control, all, Sighted::Either)) {
            buttons.push_back({control->Owner().Name(), TextOf(*control, labels), *point});
        }
    }
    return buttons;
}

std::vector<std::string> GameState::Unseen() {
    const auto all = Engine::PlacedGraphic::All();
    std::vector<std::string> unseen;
    for (const auto& control : WillingControls()) {
        // A control passes as seen if any one probed point is both reachable and in sight, even
        // when the point that Buttons reports for it is covered.
        if (ReachablePoint(*control, all, Sighted::Either) && !ReachablePoint(*control, all, Sighted::Seen)) {
            unseen.push_back(control->Owner().Name() + " can be pressed but is not in sight");
        }
    }
    return unseen;
}

std::optional<ButtonState> GameState::FindButton(std::string_view nameOrText) {
    const auto labels = Engine::VisibleLabels();
    const auto controls = WillingControls();
    const auto all = Engine::PlacedGraphic::All();
    // All names are tried before any text, so an object named "Hint" wins over an earlier control
    // that merely reads "Hint". The match is exact, and a match that is out of sight is passed
    // over for the next.
    for (const bool byName : {true, false}) {
        for (const auto& control : controls) {
            if ((byName ? control->Owner().Name() : TextOf(*control, labels)) != nameOrText) continue;
            if (const auto point = ReachablePoint(*control, all, Sighted::Seen)) {
                return ButtonState{control->Owner().Name(), TextOf(*control, labels), *point};
            }
        }
    }
    return std::nullopt;
}

Json GameState::ToJson(int errors) {
    const std::string screen = Screen();
    const std::optional<BoardState> board = Board();
    return {{"screen", screen.empty() ? Json() : Json(screen)},
            {"popups", Popups()},
            {"inputLocked", IsInputLocked()},
            {"errors", errors},
            {"level", OrNull(Level())},
            {"consumables", OrNull(Consumables())},
            {"texts", Texts()},
            {"buttons", JsonOf(Buttons())},
            {"board", board ? JsonOf(*board) : Json()},
            {"overlays", Overlays()},
            {"overlaps", Overlaps()},
            {"unseen", Unseen()}};
}

}  // namespace Vellamir::Driving
