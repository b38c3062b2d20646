/*
 * Keeps the scores of one board, and writes them to JSON and reads them back.
 */
#include "WordSearch/Themes/ThemeSave.h"

#include <algorithm>

#include "Engine/Json/Json.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::WordSearch {

int ThemeSave::BestScore() const {
    // `std::ranges::max` must not be given an empty range, hence the check.
    return scores.empty() ? 0 : std::ranges::max(scores);
}

void ThemeSave::AddScore(int score) {
    scores.push_back(score);
    // `createdAt` is not touched here, so whoever creates the save has to set it.
    updatedAt = Engine::DateTime::Now();
}

// The keys must match those in `from_json`, or written saves lose fields when read back.
void to_json(Engine::Json& json, const ThemeSave& save) {
    json = {{"createdAt", save.createdAt},
            {"updatedAt", save.updatedAt},
            {"boardId", save.boardId},
            {"scores", save.scores}};
}

void from_json(const Engine::Json& json, ThemeSave& save) {
    Engine::ReadField(json, "createdAt", save.createdAt);
    Engine::ReadField(json, "updatedAt", save.updatedAt);
    Engine::ReadField(json, "boardId", save.boardId);
    Engine::ReadField(json, "scores", save.scores);
}

}  // namespace Vellamir::WordSearch
