/*
 * Plays whole sessions for tests: each verb waits until the game is ready for it, then acts
 * through the driver's pointer. The waits meet in Await, which runs frames until a condition holds
 * or the virtual time is up. Fail then saves a screenshot if asked to and throws with the state of
 * the game. The Caller is handed down through every layer, so that the message names the line of
 * the test and not one in here.
 */
#include "Driver/Journey.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Common/Saves/SaveManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Scene/Scenes.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Startup/GameScenes.h"

namespace Vellamir::Testing {
namespace {

using Common::UIManager;
using Common::UIState;
using Driving::WordState;
using Engine::Seconds;

bool ScreenHasOpened() {
    const auto screen = UIManager::TryGetScreen();
    return screen && screen->CurrentState() == UIState::Opened;
}

/// The words of the board in play that are not found yet.
std::vector<WordState> WordsLeft() {
    // Without a board the list is empty, just as on a solved one, so callers first wait for a word
    // to appear.
    std::vector<WordState> words = GameState::Board().value_or(Driving::BoardState()).words;
    std::erase_if(words, [](const WordState& word) { return word.found; });
    return words;
}

std::optional<WordState> WordLeft(std::string_view word) {
    const auto words = WordsLeft();
    const auto found = std::ranges::find(words, word, &WordState::word);
    return found == words.end() ? std::nullopt : std::optional(*found);
}

// The variable is read as width, any one character, height: "720x1280" gives 720 by 1280.
Engine::Vector2Int WindowSize() {
    Engine::Vector2Int size{Engine::Screen::LogicalSize};
    if (const char* wanted = std::getenv("TESSALY_WINDOW")) {
        char times = 0;
        std::istringstream(wanted) >> size.x >> times >> size.y;
    }
    return size;
}

}  // namespace

// `folder` is declared before `driver`, so it exists when the driver starts the game in it and is
// removed only after the game is gone.
Journey::Journey() : driver({.launch = {.persistentDataFolder = folder.Path()}, .windowSize = WindowSize()}) {}

void Journey::SetLanguage(std::string code) {
    driver.Options().launch.language = std::move(code);
    // The language is read when a game is built, so the one that already exists has to be
    // replaced. Kill keeps it from saving anything on the way out.
    driver.Restart(Ending::Kill);
}

void Journey::Configure(std::function<void()> configure) {
    driver.Options().configure = std::move(configure);
    driver.Restart(Ending::Kill);
}

// Each of the two waits has the full Patience to itself.
void Journey::Start(Caller caller) {
    Await("the game scene", [] { return Engine::Scenes::ActiveIndex() == WordSearch::GameSceneIndex; }, caller);
    Await("the first screen", [] { return GameState::Screen() != "LoadingScreen" && ScreenHasOpened(); }, caller);
}

void Journey::StartAtLevel(int level, Caller caller) {
    using namespace WordSearch;
    UserDatas::SetLevel(level);
    // A player at level 5 has completed 4 boards.
    UserDatas::SetNbCompletedBoards(level - 1);
    UserDatas::SetTutoIsCompleted(true);
    UserDatas::SetTutoCollectionIsCompleted(true);
    for (const BoosterType booster : {BoosterType::ROTATE, BoosterType::HINT, BoosterType::FAN}) {
        UserDatas::SetBoosterTutoComplete(booster);
    }
    UserDatas::SetDailyFTUEState(GameModesFTUEState::DONE);
    UserDatas::SetThemesFTUEState(GameModesFTUEState::DONE);
    UserDatas::SetGeniusFTUEState(GameModesFTUEState::DONE);
    Common::SaveManager::SetBool("MissionsUnlockPopup", true);
    // Comes after the last change and before Start runs the first frame.
    Common::SaveManager::Save();
    Start(caller);
}

void Journey::Restart(Ending ending, Seconds closedFor, Caller caller) {
    driver.Restart(ending, closedFor);
    Start(caller);
}

void Journey::WaitUntil(const std::function<bool()>& done, double seconds, Caller caller) {
    Await("the condition", done, caller, seconds);
}

void Journey::WaitForScreen(std::string_view screen, Caller caller) {
    // Input can still be locked once the screen has opened, and a tap would then be lost.
    const auto isUp = [&] { return GameState::Screen() == screen && ScreenHasOpened() && !GameState::IsInputLocked(); };
    Await(std::string(screen), isUp, caller);
}

void Journey::WaitForPopup(std::string_view popup, Caller caller) {
    Await(std::string(popup), [&] { return GameState::OpenedPopup() == popup; }, caller);
}

void Journey::WaitForNoPopup(Caller caller) {
    Await("the popups to close", [] { return GameState::Popups().empty(); }, caller);
}

// WaitUntil asks once before each frame, so `isStill` compares the places of the button in two
// successive frames. A move from x = 540 to 542 passes, one to 545 does not. If the button
// vanishes in between, the comparison starts afresh.
void Journey::Tap(std::string_view button, Caller caller) {
    // One that pulses or floats for ever is slow enough to be hit.
    constexpr float StillDistance = 3;
    std::optional<Driving::ButtonState> seen;
    const auto isStill = [&] {
        const auto before = std::exchange(seen, GameState::FindButton(button));
        return before && seen && glm::distance(before->at.ToWorld(), seen->at.ToWorld()) <= StillDistance;
    };
    Await(fmt::format("the button \"{}\"", button), isStill, caller);
    // `seen` holds the place from the latest check, and no frame has run since.
    driver.Tap(seen->at);
}

// Looks within one label at a time, so a phrase split over two labels is not found.
bool Journey::Shows(std::string_view text) {
    return std::ranges::any_of(GameState::Texts(),
                               [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

bool Journey::HasPopup(std::string_view popup) {
    return std::ranges::count(GameState::Popups(), popup) > 0;
}

void Journey::FindWord(std::string_view word, Caller caller) {
    constexpr Seconds BetweenTries{0.5};
    Await(fmt::format("a board with \"{}\" left to find", word), [&] { return WordLeft(word).has_value(); }, caller);

    const Seconds deadline = driver.Clock().Elapsed() + Seconds(Patience);
    // The word is looked up anew for each try, so the drag follows the cells to where they are
    // now. The loop also ends if the board goes away.
    while (const auto left = WordLeft(word)) {
        if (driver.Clock().Elapsed() > deadline) Fail(fmt::format("Dragging does not find \"{}\"", word), caller);
        // A drag across a popup could press one of its buttons.
        if (GameState::Popups().empty()) driver.Drag(left->from, left->to);
        // Gives the game time to count the word, and goes on as soon as it has.
        driver.WaitUntil([&] { return !WordLeft(word); }, BetweenTries);
    }
}

void Journey::SolveBoard(Caller caller) {
    Await("a board with words to find", [] { return !WordsLeft().empty(); }, caller);
    // Walks a copy of the list taken at the start, so each word is checked again before its turn:
    // it may have been found, or the board may have gone, in the meantime. "NonListed" words are
    // left alone.
    for (const WordState& word : WordsLeft()) {
        if (word.type != "NonListed" && WordLeft(word.word)) FindWord(word.word, caller);
    }
}

void Journey::WatchAdvert(Caller caller) {
    WaitForPopup("AdvertBreak", caller);
    AwaitEndOfAdvert(caller);
}

void Journey::SkipAdvert(Caller caller) {
    WaitForPopup("AdvertBreak", caller);
    Tap("Close", caller);
    AwaitEndOfAdvert(caller);
}

void Journey::AwaitEndOfAdvert(const Caller& caller) {
    Await("the end of the advert", [] { return !HasPopup("AdvertBreak"); }, caller);
    // The popup can leave the list during a frame, so one more lets the game act on the end of the
    // advert.
    driver.Step();
}

void Journey::Shot(const std::string& name) {
    const char* shots = std::getenv("TESSALY_SHOTS");
    // An empty value counts as unset.
    if (!shots || !*shots) return;
    std::filesystem::create_directories(shots);
    driver.Screenshot(std::filesystem::path(shots) / (name + ".png"));
}

void Journey::Await(const std::string& what, const std::function<bool()>& done, const Caller& caller, double seconds) {
    if (!driver.WaitUntil(done, Seconds(seconds)))
        Fail(fmt::format("Waited {} s in vain for {}", seconds, what), caller);
}

// The screenshot and the state are taken before the exception unwinds the test and destroys the
// game.
void Journey::Fail(const std::string& problem, const Caller& caller) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "journey";
    // Names of parameterised tests contain a slash, which would be read as a folder in the file
    // name: "Opens/0" becomes "Opens-0".
    std::ranges::replace(name, '/', '-');
    Shot("failed-" + name);
    throw std::runtime_error(
        fmt::format("{}:{}: {}\n{}", caller.file_name(), caller.line(), problem, driver.State().dump()));
}

}  // namespace Vellamir::Testing
