/*
 * Reads a theme from JSON and answers for the current language: its title, and the words that suit
 * a grid. Each language has its own fields, and the choice among them is made at each call, so the
 * loaded theme stays the same when the language changes. `unlockValue` is kept as text until
 * `ParseUnlockValue` is called, so a bad number does not show while loading.
 */
#include "WordSearch/Themes/ThemeDefinition.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/System/InsertionOrderedSet.h"
#include "Engine/Core/Error.h"
#include "Engine/Json/Json.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/ForCurrentLanguage.h"

namespace Vellamir::WordSearch {

const std::string& ThemeDefinition::GetTitle() const {
    return ForCurrentLanguage(title, title_fr, title_es, title_pt);
}

std::vector<std::string> ThemeDefinition::GetUsableWords(Vector2Short size) const {
    constexpr int MinLength = 4;
    Common::InsertionOrderedSet<std::string> usable;
    for (const std::string& word : ForCurrentLanguageOrEnglish(words, words_fr, words_es, words_pt)) {
        // Counts characters, not bytes: "été" has 3 letters but takes 5 bytes in UTF-8, and would
        // otherwise pass the minimum of 4.
        const auto length = static_cast<int>(Engine::Unicode::Length(word));
        // The longer side is the limit, so an 8 by 9 grid takes words of up to 9 letters, although
        // those fit along one direction only.
        if (length >= MinLength && length <= std::max(size.x, size.y)) usable.Add(word);
    }
    return usable.Items();
}

int ThemeDefinition::ParseUnlockValue() const {
    if (const auto value = Engine::Strings::ParseInt(unlockValue)) return *value;
    throw Engine::FormatError(fmt::format("The unlock value \"{}\" of the theme {} is not a number", unlockValue, id));
}

// Has to stay in the namespace of `ThemeDefinition`, where argument-dependent lookup finds it. A
// new field is not loaded until it gets a line here.
void from_json(const Engine::Json& json, ThemeDefinition& theme) {
    Engine::ReadField(json, "id", theme.id);
    Engine::ReadField(json, "title", theme.title);
    Engine::ReadField(json, "image", theme.image);
    Engine::ReadField(json, "words", theme.words);
    Engine::ReadField(json, "unlockType", theme.unlockType);
    Engine::ReadField(json, "unlockValue", theme.unlockValue);
    Engine::ReadField(json, "isInvisible", theme.isInvisible);
    Engine::ReadField(json, "title_fr", theme.title_fr);
    Engine::ReadField(json, "words_fr", theme.words_fr);
    Engine::ReadField(json, "title_es", theme.title_es);
    Engine::ReadField(json, "words_es", theme.words_es);
    Engine::ReadField(json, "title_pt", theme.title_pt);
    Engine::ReadField(json, "words_pt", theme.words_pt);
}

}  // namespace Vellamir::WordSearch
