#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Json/JsonFwd.h"
#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/Vector2Short.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::WordSearch {

/// A board's recipe: all that the generator needs. The public fields are its JSON keys.
class JSONBoardConfig {
public:
    using WordList = std::vector<std::string>;
    using Layout = std::vector<WordPosition>;

    /// The time budget of every recipe of the game.
    static constexpr std::int64_t StandardTimeoutInMilliseconds = 3000;

    /// The level number; -1 for the boards of themes.
    int index = 0;
    /// A saved progress belongs to the board of the same id.
    std::string id;
    std::string configurationName;
    std::int64_t algoTimeoutInMilliseconds = 0;
    std::string title;
    Vector2Short size;
    /// 0 or less for no limit.
    int maxNbWords = 0;
    int nNonListedWord = 0;
    /// An entry per word of that type: the number of its hidden letters.
    std::vector<int> lettersInSecretWords;
    std::vector<int> lettersInMysteryWords;
    int numberOfStarWords = 0;
    Difficulty difficulty = Difficulty::Easy;
    /// Empty for no reward.
    std::string rewardID;
    RewardProgressionType rewardProgressionType = RewardProgressionType::Normal;
    BoardMode boardMode = BoardMode::Normal;
    BoardCombinaisonMode boardCombinaisonMode = BoardCombinaisonMode::None;
    /// In seconds.
    float timeLimit = 0;
    float blocksFillRatio = 0;
    WordList words_en, words_fr, words_es, words_pt;
    std::string subtitle_en, subtitle_fr, subtitle_es, subtitle_pt;
    std::optional<Layout> manualWordsConfig_en, manualWordsConfig_fr, manualWordsConfig_es, manualWordsConfig_pt;

    /// The forced value, else the current language's, else the English one. Main thread only, unless forced.
    const WordList& Words() const;
    const std::string& Subtitle() const;
    /// The words to place by hand, in place of a search. It never falls back to English.
    const std::optional<Layout>& ManualWordsConfig() const;

    /// Removes diacritics and then duplicates.
    void SetForcedWords(const WordList& words);
    void SetForcedSubtitle(std::string subtitle) { forcedSubtitle_ = std::move(subtitle); }
    void SetForcedManualWordsConfig(std::optional<Layout> layout) { forcedManualWordsConfig_ = std::move(layout); }

    /// How many words the board should get.
    int GetMaxNbWords() const;
    int GetSmallWordsMaxLetters() const;
    int GetMediumWordsMaxLetters() const;
    /// The words of one attempt, in the order to place them; see `WordPicker`.
    WordList GetRandomWords(Engine::Random& random, float smallWordsRatio, float bigWordsRatio) const;

private:
    std::optional<WordList> forcedWords_;
    std::optional<std::string> forcedSubtitle_;
    std::optional<Layout> forcedManualWordsConfig_;
};

/// Null values and unknown keys are ignored. Recipes are never written.
void from_json(const Engine::Json& json, JSONBoardConfig& recipe);

}  // namespace Vellamir::WordSearch
