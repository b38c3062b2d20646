// The part of `GameState` that knows the game's own classes.

#include <typeinfo>

#include "Common/UI/Screens/UIManager.h"
#include "Driver/GameState.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Stage.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Publisher/PublisherOverlay.h"
#include "WordSearch/Startup/Starter.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::Driving {
namespace {

using Common::UIManager;
using WordSearch::Consumable;

// On a polymorphic object typeid gives the dynamic type, so a screen held through a base class
// handle is still named after its own class.
std::string TypeOf(const Engine::Component& component) {
    return Engine::TypeName(typeid(component));
}

// Publisher overlays come after the popups of UIManager, so callers can take the last entry as the
// topmost. An overlay is looked for on the root objects themselves, not among their children.
std::vector<Engine::Handle<Common::AnimatedUIElement>> PopupsAndOverlays() {
    std::vector<Engine::Handle<Common::AnimatedUIElement>> all;
    for (const auto& popup : UIManager::Popups()) all.emplace_back(popup);
    for (const auto& root : Engine::Stage::Current().Roots()) {
        if (const auto overlay = root->Get<WordSearch::PublisherOverlay>()) all.emplace_back(overlay);
    }
    return all;
}

// Also false while the stage holds no Starter at all.
bool HasLoaded() {
    const auto starter = Engine::Stage::FindFirst<WordSearch::Starter>();
    return starter && starter->InitializationState() == Common::InitializationState::Initialized;
}

}  // namespace

std::string GameState::Screen() {
    const auto screen = UIManager::TryGetScreen();
    return screen ? TypeOf(*screen) : "";
}

std::vector<std::string> GameState::Popups() {
    std::vector<std::string> names;
    for (const auto& popup : PopupsAndOverlays()) names.push_back(TypeOf(*popup));
    return names;
}

// Judges the last entry alone: while a new popup is still opening over an opened one, the answer
// is empty.
std::string GameState::OpenedPopup() {
    const auto popups = PopupsAndOverlays();
    return !popups.empty() && popups.back()->CurrentState() == Common::UIState::Opened ? TypeOf(*popups.back()) : "";
}

std::optional<int> GameState::Level() {
    return HasLoaded() ? std::optional(WordSearch::UserDatas::Level()) : std::nullopt;
}

std::optional<std::map<std::string, int>> GameState::Consumables() {
    if (!HasLoaded()) return std::nullopt;
    std::map<std::string, int> amounts;
    for (const Consumable id : {Consumable::Coin, Consumable::Fan, Consumable::Hint, Consumable::Star}) {
        amounts.emplace(Engine::EnumName(id), WordSearch::Consumables::GetAmount(id));
    }
    return amounts;
}

// Absent on any other screen, and on a game screen that has no board yet. Words already found stay
// in the list with their flag set, so callers must filter them.
std::optional<BoardState> GameState::Board() {
    const auto screen = UIManager::TryGetScreen<WordSearch::GameScreen>();
    if (!screen || !screen->CharacterGrid()->CurrentBoard()) return std::nullopt;
    const WordSearch::CharacterGrid& grid = *screen->CharacterGrid();
    const WordSearch::BoardManager& board = *grid.CurrentBoard();
    // Gives pointer coordinates, so a word's two ends can be handed to Driver::Drag as they are.
    const auto centreOf = [&](Engine::Vector2Int cell) {
        return Point::FromWorld(grid.GetCharacterItemAt(cell).WorldPosition());
    };

    BoardState state{.id = board.ID()};
    // Each row is read as a word from the first column to the last: on a board 8 cells wide, row 2
    // runs from {0, 2} to {7, 2}.
    for (int y = 0; y < board.Size().y; ++y) state.rows.push_back(grid.GetWord({0, y}, {board.Size().x - 1, y}));
    for (const WordSearch::WordPosition& word : board.WordPositions()) {
        state.words.push_back({word.word, Engine::EnumName(word.type), board.WordIsFound(word),
                               centreOf(word.StartPosition()), centreOf(word.EndPosition())});
    }
    return state;
}

}  // namespace Vellamir::Driving
