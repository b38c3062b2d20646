/*
 * Keeps the adventure's generated board in the save, so that a progress is resumed only on the
 * words it was made with.
 */
#include "WordSearch/Game/SavedAdventureBoard.h"

#include "Common/Saves/SaveManager.h"
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/GameManager.h"

namespace Vellamir::WordSearch {
namespace {

using Common::SaveManager;

constexpr auto Key = "adventureBoardConfig";

}  // namespace

void SavedAdventureBoard::Store(const IBoardConfig& board) {
    if (const auto* config = dynamic_cast<const BoardConfig*>(&board)) {
        SaveManager::SetObject(Key, *config);
    } else {
        // Replaces the board of an earlier level, which would otherwise stay beside a newer
        // progress.
        SaveManager::SetString(Key, "");
    }
}

SavedAdventureBoard SavedAdventureBoard::RestoreOr(std::shared_ptr<IBoardConfig> generated) {
    const auto progress = GameManager::TryGetBoardState(*generated, LevelMode::Adventure);
    if (!progress) return {generated, nullptr};

    const auto saved = SaveManager::TryGetObject<BoardConfig>(Key);
    // The level must match, or the progress's indices would point at other words. On a mismatch,
    // an unfinished progress is dropped.
    if (saved && saved->ID() == generated->ID()) return {saved->Clone(), progress};

    // Without its board, all that a progress can still tell is that the level was solved.
    return {generated, BoardManager(generated, progress).IsCompleted() ? progress : nullptr};
}

}  // namespace Vellamir::WordSearch
