/*
 * Steers the game to a goal by looking at the screen, acting once and looking again. Reach runs
 * that loop: it taps a button that leads to the goal or else lets ClearTheWay find a word or
 * dismiss a popup. GoToMenu and SolveBoard differ only in the goal and the buttons they hand to
 * it.
 */
#include "soak/Player.h"

#include <algorithm>

#include <fmt/format.h>

#include "WordSearch/Game/GameManager.h"
#include "soak/Fault.h"

namespace Vellamir::Soak {
namespace {

using WordSearch::BoardPhase;
using WordSearch::GameManager;

constexpr Engine::Seconds Patience{120};
constexpr double ReactionTime = 0.3;

BoardPhase Phase() {
    const auto game = GameManager::Instance();
    return game ? game->Phase() : BoardPhase::Left;
}

}  // namespace

bool Player::IsBoardInPlay() {
    return Phase() == BoardPhase::Playing;
}

std::vector<Driving::WordState> Player::WordsLeft() {
    auto words = GameState::Board().value_or(Driving::BoardState()).words;
    std::erase_if(words, [](const auto& word) { return word.found; });
    return words;
}

void Player::GoToMenu() {
    const auto isInMenu = [] {
        // The popups and both buttons are checked as well, since the screen's name alone doesn't
        // show that the menu takes input.
        return GameState::Screen() == "MenuScreen" && GameState::Popups().empty() && GameState::FindButton("Play") &&
               GameState::FindButton("Settings");
    };
    Reach("the menu", isInMenu, {"Home", "Pause", "Back"});
}

void Player::SolveBoard() {
    // With no buttons to prefer, ClearTheWay does all the work.
    Reach("the end of the board", [] { return Phase() == BoardPhase::Completed || Phase() == BoardPhase::Left; }, {});
}

void Player::Reach(std::string_view goal, const std::function<bool()>& isThere,
                   std::initializer_list<std::string_view> buttons) {
    const Engine::Seconds deadline = session_.Played() + Patience;
    while (!isThere()) {
        if (session_.Played() > deadline) throw Fault(fmt::format("There is no way to {}", goal));
        if (const Buttons offered = GameState::Buttons(); !TapFirstOf(buttons, offered)) ClearTheWay(offered);
        // The wait also moves Played on, so the deadline comes even when nothing can be tapped.
        if (!isThere()) session_.Wait(ReactionTime);
    }
}

bool Player::TapFirstOf(std::initializer_list<std::string_view> names, const Buttons& buttons) {
    // The order of `names` decides, not that of the buttons: with Home and Back both offered,
    // GoToMenu taps Home.
    for (const std::string_view name : names) {
        if (const auto button = std::ranges::find(buttons, name, &Driving::ButtonState::name);
            button != buttons.end()) {
            session_.Tap(button->at);
            return true;
        }
    }
    return false;
}

void Player::ClearTheWay(const Buttons& buttons) {
    const auto popups = GameState::Popups();
    if (popups.empty()) {
        const auto words = WordsLeft();
        if (IsBoardInPlay() && !words.empty()) return session_.Drag(words.front().from, words.front().to);
    } else if (GameState::OpenedPopup().empty() || popups.back() == "AdvertBreak") {
        return;
    }
    if (TapFirstOf({"Continue", "Next", "GotIt", "Ok", "Collect", "Gift1", "Close", "Backdrop"}, buttons)) return;

    // What is left is a hint that insists on the control it points at.
    if (!popups.empty() && !buttons.empty()) session_.Tap(buttons[++hintTaps_ % buttons.size()].at);
}

}  // namespace Vellamir::Soak
