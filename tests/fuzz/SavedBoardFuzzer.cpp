// The adventure's board and its progress as a save holds them, loaded at launch and set up on the game screen when the
// player taps Play. The input is {"board": ..., "progress": ...}; both are given the current level's id, so that the
// game takes them for that level's. An input that is not such an object is stored as both texts.

#include <exception>
#include <string>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Saves/SaveManager.h"
#include "Driver/Journey.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Json/Json.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Datas/BoardState.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "fuzz/FuzzEngine.h"

namespace Vellamir::Fuzzing {
namespace {

using Common::SaveManager;
using namespace WordSearch;

constexpr int Level = 6;
const std::string LevelId = "Level " + std::to_string(Level);

struct Saved {
    std::string board;
    std::string progress;
};

std::string Text(const Engine::Json& json) {
    return json.is_string() ? json.get<std::string>() : json.dump();
}

Saved Split(std::string_view input) {
    try {
        Engine::Json json = Engine::ParseJson(input);
        if (!json.is_object()) return {std::string(input), std::string(input)};
        Engine::Json board = json.value("board", Engine::Json());
        Engine::Json progress = json.value("progress", Engine::Json());
        if (board.is_object()) board["id"] = LevelId;
        if (progress.is_object()) progress["_id"] = LevelId;
        return {Text(board), Text(progress)};
    } catch (const std::exception&) {
        return {std::string(input), std::string(input)};
    }
}

/// Whether the game may log a fault for this pair: only when one of them cannot be read.
bool IsUnreadable(const Saved& saved) {
    try {
        if (!saved.board.empty()) Engine::FromJson<Engine::Json>(saved.board).get<BoardConfig>();
        if (!saved.progress.empty()) BoardState::FromJson(saved.progress);
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

/// One game for the whole process, which ends with it: a game left running at the exit would hold memory that the
/// leak check then reports.
Testing::Journey& StartedGame() {
    static Testing::Journey journey;
    [[maybe_unused]] static const bool started = [] {
        journey.Configure([] {
            Common::LocalConfigManager::Instance()->ConfigData()->dailyGift = R"({"enable":false,"amounts":[1]})";
            Vellamir::Engine::Provide<Vellamir::Engine::FileSystem>(std::make_shared<UnsyncedDisk>());
        });
        journey.StartAtLevel(Level);
        return true;
    }();
    return journey;
}

bool IsBoardUp() {
    return Testing::GameState::Screen() == "GameScreen" && GameManager::Instance()->Board();
}

/// What the game keeps for the next launch is the board that it shows.
void CheckStoredBoard() {
    const auto* shown = dynamic_cast<const BoardConfig*>(GameManager::Instance()->Board()->Config().get());
    if (!shown) return;
    const auto stored = SaveManager::TryGetObject<BoardConfig>("adventureBoardConfig");
    if (!stored || Engine::ToJson(*stored) != Engine::ToJson(*shown)) Broken("the stored board is not the one shown");
    const auto progress = UserDatas::TryGetLevelBoardState(LevelMode::Adventure);
    if (!progress || progress->ID() != shown->ID()) Broken("the stored progress is not of the board shown");
}

}  // namespace
}  // namespace Vellamir::Fuzzing

using namespace Vellamir::Fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vellamir::Testing::Journey& game = StartedGame();
    const Saved saved = Split(AsText(data, size));

    game.driver.Restart(Vellamir::Driving::Ending::Kill);
    UserDatas::SetLevel(Level);
    SaveManager::SetString("adventureBoardConfig", saved.board);
    SaveManager::SetString("board" + Vellamir::Engine::EnumName(LevelMode::Adventure), saved.progress);
    SaveManager::Save();
    game.Start();

    const QuietLog log;
    game.Tap("Play");
    game.WaitUntil(IsBoardUp);
    CheckStoredBoard();
    game.Wait(2);
    if (log.Faults() > 0 && !IsUnreadable(saved)) Broken("a readable board logged: " + log.LastFault());
    // The journey keeps every line; nothing here needs them.
    game.log.Take("");
    return 0;
}
