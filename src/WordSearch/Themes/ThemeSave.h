#pragma once

#include <string>
#include <vector>

#include "Engine/Json/JsonFwd.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::WordSearch {

/// The completions of one theme or genius board. The fields are its JSON keys.
struct ThemeSave {
    /// The local times of the first and the last score.
    Engine::DateTime createdAt;
    Engine::DateTime updatedAt;
    std::string boardId;
    /// One per completion; always 0 in the themes mode.
    std::vector<int> scores;

    int NbCompletions() const { return static_cast<int>(scores.size()); }
    /// 0 when there is none.
    int BestScore() const;
    void AddScore(int score);
};

void to_json(Engine::Json& json, const ThemeSave& save);
void from_json(const Engine::Json& json, ThemeSave& save);

}  // namespace Vellamir::WordSearch
