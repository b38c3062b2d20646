// Needs an X server. The game is read from inside, but every press and the closing come through the server.

#include <algorithm>
#include <functional>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "App/Play.h"
#include "Driver/GameState.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Engine/Tasks/Waits.h"
#include "Support/TempFolder.h"
#include "Support/TestLog.h"
#include "window/Desktop.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using Driving::Point;
using Engine::Task;
namespace GameState = Driving::GameState;

/// Does `attempt`, if any, again and again until `done`: the game may not be listening yet.
Task<> Until(std::string what, std::function<bool()> done, std::function<Task<>()> attempt = {}) {
    const auto deadline = std::chrono::steady_clock::now() + 90s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw Engine::Error("Waited in vain for " + what);
        if (attempt) co_await attempt();
        co_await Engine::Delay(100ms);
    }
}

/// Moves the mouse, and does the xdotool command `then` there.
void Mouse(Point point, const char* then) {
    const Engine::Vector2 pixel = Engine::Screen::WorldToPixel(point.ToWorld());
    Desktop::Xdotool(App::ProductName, fmt::format("mousemove --window %1 {:.0f} {:.0f} {}", pixel.x, pixel.y, then));
}

/// Gets on with the first level: presses what asks to be pressed, or else drags over the next word.
Task<> PlayOn() {
    for (const char* name : {"GotIt", "Next"}) {
        if (const auto button = GameState::FindButton(name)) co_return Mouse(button->at, "click 1");
    }
    const auto board = GameState::Board();
    if (!board || !GameState::Popups().empty()) co_return;
    const auto word = std::ranges::find(board->words, false, &Driving::WordState::found);
    if (word == board->words.end()) co_return;

    Mouse(word->from, "mousedown 1");
    co_await Engine::NextFrame();
    Mouse(word->to, "");
    co_await Engine::NextFrame();
    Mouse(word->to, "mouseup 1");
}

Task<> CloseAfter(Task<> play) {
    try {
        co_await play;
    } catch (const Engine::Error& error) {
        ADD_FAILURE() << error.what() << '\n' << GameState::ToJson(0).dump();
    }
    Desktop::AskToClose(App::ProductName);
}

/// One launch as `main` makes it, in which `play` starts once the game has loaded.
void Launch(const std::filesystem::path& folder, const std::function<Task<>()>& play) {
    const Engine::LogSink watch([&](Engine::LogLevel /*level*/, std::string_view line) {
        if (!line.ends_with("IsInitialised!")) return;
        // A frame later, when the log is no longer locked.
        [](std::function<Task<>()> start) -> Task<> {
            co_await Engine::NextFrame();
            co_await CloseAfter(start());
        }(play);
    });
    App::Play({.persistentDataFolder = folder});
}

TEST(FirstLevelTest, IsWonWithTheMouseAndStaysWonAfterTheWindowIsClosed) {
    const TestLog log;
    const TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    int coins = 0;
    Launch(folder.Path(), [&] {
        const auto isOnSecondBoard = [&] {
            coins = GameState::Consumables().value().at("Coin");
            return GameState::Board() && GameState::Board()->id == "Level 2";
        };
        return Until("the second level", isOnSecondBoard, PlayOn);
    });
    ASSERT_GT(coins, 0);

    std::optional<int> coinsFound;
    Launch(folder.Path(), [&] {
        coinsFound = GameState::Consumables().value().at("Coin");
        return Until("a menu that offers level 2", [] { return GameState::FindButton("Level 2").has_value(); });
    });
    EXPECT_EQ(coinsFound, coins);
}

}  // namespace
}  // namespace Vellamir::Testing
