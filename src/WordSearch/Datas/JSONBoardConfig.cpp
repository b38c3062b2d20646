/*
 * Resolves a board recipe into the values that a generator asks for. `from_json` fills the public
 * fields, and the getters then choose among a forced value, the current language's field and, for
 * words and subtitles, the English one. The choice is made anew at each call, so a change of
 * language or a forced value shows at once. `GetMaxNbWords` counts the list that `Words` chooses,
 * and `GetRandomWords` hands the whole recipe to a `WordPicker`.
 */
#include "WordSearch/Datas/JSONBoardConfig.h"

#include <algorithm>

#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/ForCurrentLanguage.h"
#include "WordSearch/Datas/JsonConverters.h"
#include "WordSearch/Datas/WordPicker.h"

namespace Vellamir::WordSearch {

// Returns a reference into this recipe, so the result must not outlive it. A forced list wins even
// when it is empty, since the test is whether one was set.
const JSONBoardConfig::WordList& JSONBoardConfig::Words() const {
    return forcedWords_ ? *forcedWords_ : ForCurrentLanguageOrEnglish(words_en, words_fr, words_es, words_pt);
}

const std::string& JSONBoardConfig::Subtitle() const {
    if (forcedSubtitle_) return *forcedSubtitle_;
    return ForCurrentLanguageOrEnglish(subtitle_en, subtitle_fr, subtitle_es, subtitle_pt);
}

// Returns the optional itself, so that "no layout" can be told from a layout without words.
// Forcing `nullopt` therefore forces nothing and leaves the current language's layout in effect.
const std::optional<JSONBoardConfig::Layout>& JSONBoardConfig::ManualWordsConfig() const {
    if (forcedManualWordsConfig_) return forcedManualWordsConfig_;
    return ForCurrentLanguage(manualWordsConfig_en, manualWordsConfig_fr, manualWordsConfig_es, manualWordsConfig_pt);
}

// The same clean-up as for the lists read from JSON, so `GetMaxNbWords` counts distinct words here
// too.
void JSONBoardConfig::SetForcedWords(const WordList& words) {
    forcedWords_ = RemoveDiacriticsAndDeduplicate(words);
}

// With 12 words available, a limit of 20 gives 12, a limit of 8 gives 8 and a limit of 0 gives 12.
int JSONBoardConfig::GetMaxNbWords() const {
    const auto available = static_cast<int>(Words().size());
    return maxNbWords > 0 ? std::min(maxNbWords, available) : available;
}

// Half the long side less one, but at least 2: a 12x11 board gives 5, and a long side of 5 gives
// 1.5, which is raised to 2.
int JSONBoardConfig::GetSmallWordsMaxLetters() const {
    const float longSide = std::max(size.x, size.y);
    return Engine::RoundToInt(std::max(0.5F * longSide - 1, 2.0F));
}

// Two thirds of the long side, capped at one less than the short side: 12x11 gives min(8, 10) = 8
// and 12x8 gives min(8, 7) = 7. The float sides keep the division by 3 from truncating.
int JSONBoardConfig::GetMediumWordsMaxLetters() const {
    const float longSide = std::max(size.x, size.y);
    const float shortSide = std::min(size.x, size.y);
    return Engine::RoundToInt(std::min(2 * longSide / 3, shortSide - 1));
}

JSONBoardConfig::WordList JSONBoardConfig::GetRandomWords(Engine::Random& random, float smallWordsRatio,
                                                          float bigWordsRatio) const {
    WordPicker picker(*this, smallWordsRatio, bigWordsRatio);
    WordList pick;
    // The picker yields views, which own no text, so each word is encoded into a string of its own
    // before the picker goes away.
    for (const std::u32string_view word : picker.Pick(random)) pick.push_back(Engine::Unicode::Encode(word));
    return pick;
}

// A field whose key is absent keeps the value it had, which is the default for a fresh recipe.
void from_json(const Engine::Json& json, JSONBoardConfig& recipe) {
    using Engine::ReadField;
    ReadField(json, "index", recipe.index);
    ReadField(json, "id", recipe.id);
    ReadField(json, "configurationName", recipe.configurationName);
    ReadField(json, "algoTimeoutInMilliseconds", recipe.algoTimeoutInMilliseconds);
    ReadField(json, "title", recipe.title);
    ReadFieldWith(Vector2ShortAsYxXConverter, json, "size", recipe.size);
    ReadField(json, "maxNbWords", recipe.maxNbWords);
    ReadField(json, "nNonListedWord", recipe.nNonListedWord);
    ReadField(json, "lettersInSecretWords", recipe.lettersInSecretWords);
    ReadField(json, "lettersInMysteryWords", recipe.lettersInMysteryWords);
    ReadField(json, "numberOfStarWords", recipe.numberOfStarWords);
    ReadEnumField(json, "difficulty", recipe.difficulty);
    ReadField(json, "rewardID", recipe.rewardID);
    ReadEnumField(json, "rewardProgressionType", recipe.rewardProgressionType);
    ReadEnumField(json, "boardMode", recipe.boardMode);
    ReadEnumField(json, "boardCombinaisonMode", recipe.boardCombinaisonMode);
    ReadField(json, "timeLimit", recipe.timeLimit);
    ReadField(json, "blocksFillRatio", recipe.blocksFillRatio);

    // The language code completes the keys, so "fr" reads "words_fr", "subtitle_fr" and
    // "manualWordsConfig_fr".
    const auto readLanguage = [&json](const std::string& code, auto& words, auto& subtitle, auto& layout) {
        ReadFieldWith(RemoveDiacriticsAndDeduplicateStringArrayConverter, json, "words_" + code, words);
        ReadField(json, "subtitle_" + code, subtitle);
        ReadFieldWith(WordPositionAsStringConverter, json, "manualWordsConfig_" + code, layout);
    };
    readLanguage("en", recipe.words_en, recipe.subtitle_en, recipe.manualWordsConfig_en);
    readLanguage("fr", recipe.words_fr, recipe.subtitle_fr, recipe.manualWordsConfig_fr);
    readLanguage("es", recipe.words_es, recipe.subtitle_es, recipe.manualWordsConfig_es);
    readLanguage("pt", recipe.words_pt, recipe.subtitle_pt, recipe.manualWordsConfig_pt);
}

}  // namespace Vellamir::WordSearch
