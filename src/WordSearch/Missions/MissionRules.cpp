/*
 * Turns a found word or a solved board into the amount that a mission gains, by matching the
 * mission's type string against known names. Both functions work from their arguments alone and
 * keep no state, so they can be asked again freely. A type that matches nothing falls through to 0
 * without an error.
 */
#include "WordSearch/Missions/MissionRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Text/Unicode.h"
#include "WordSearch/Missions/MissionType.h"

namespace Vellamir::WordSearch::MissionRules {
namespace {

namespace Unicode = Engine::Unicode;

// Y counts as a vowel. Lower case would not match, so `ProgressForWord` upper-cases the word
// first.
bool IsVowel(char32_t letter) {
    return std::u32string_view(U"AEIOUY").find(letter) != std::u32string_view::npos;
}

/// Whether the type is that family's member for the letter, as "FindXWordsEndingInS" is for S.
bool NamesLetter(std::string_view type, std::string_view family, char32_t letter) {
    // The range test must come before the cast, which keeps the low byte alone: U+0141 (Ł) would
    // turn into 0x41 and pass for "A".
    return letter >= U'A' && letter <= U'Z' && type == fmt::format("{}{}", family, static_cast<char>(letter));
}

bool NamesLength(std::string_view type, int length) {
    return length >= 3 && length <= 10 && type == fmt::format("FindXWordsWith{}characters", length);
}

}  // namespace

int ProgressForWord(std::string_view type, const WordPosition& word) {
    const std::u32string letters = Unicode::Decode(Unicode::ToUpper(word.word));
    // An empty word has no `front()` or `back()` to read below.
    if (letters.empty()) return 0;
    const int length = static_cast<int>(letters.size());
    const int vowels = static_cast<int>(std::ranges::count_if(letters, IsVowel));

    if (type == MissionType::FindXWords) return 1;
    if (type == MissionType::FindXVoyels) return vowels;
    if (type == MissionType::FindXConsonants) return length - vowels;
    if (type == MissionType::FindXHiddenWords) return word.type == WordType::Secret || word.type == WordType::Mystery;
    // A match of either family is worth 1, however long the word.
    return NamesLength(type, length) || NamesLetter(type, "FindXWordsStartingWith", letters.front()) ||
           NamesLetter(type, "FindXWordsEndingIn", letters.back());
}

int ProgressForBoard(std::string_view type, const SolvedBoard& board) {
    const auto isThemeBoard = [&](Difficulty difficulty) {
        return board.mode == LevelMode::Themes && board.difficulty == difficulty;
    };
    if (type == MissionType::FinishXGames) return 1;
    if (type == MissionType::FinishXDailyChallenges) return board.mode == LevelMode::Challenge;
    if (type == MissionType::FinishXThemesLevelsInEasy) return isThemeBoard(Difficulty::Easy);
    if (type == MissionType::FinishXThemesLevelsInMedium) return isThemeBoard(Difficulty::Medium);
    if (type == MissionType::FinishXThemesLevelsInHard) return isThemeBoard(Difficulty::Hard);
    // Here the gain is the board's whole score, not 1.
    return type == MissionType::ReachXPointsInGenius && board.mode == LevelMode::Genius ? board.score : 0;
}

}  // namespace Vellamir::WordSearch::MissionRules
