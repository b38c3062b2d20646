#pragma once

#include <string>
#include <vector>

#include "Engine/Json/JsonFwd.h"
#include "WordSearch/Datas/Vector2Short.h"

namespace Vellamir::WordSearch {

/// A titled word list in four languages. The fields are its JSON keys.
struct ThemeDefinition {
    /// Begins the ids of its boards, so it holds no "_".
    std::string id;
    std::string title;
    /// The name of its icon.
    std::string image;
    std::vector<std::string> words;
    /// Empty for an open theme, else "level" or "coin".
    std::string unlockType;
    /// The level or the price.
    std::string unlockValue;
    /// Left out of the lists, but still found by id.
    bool isInvisible = false;
    std::string title_fr;
    std::vector<std::string> words_fr;
    std::string title_es;
    std::vector<std::string> words_es;
    std::string title_pt;
    std::vector<std::string> words_pt;

    /// In the current language.
    const std::string& GetTitle() const;
    /// The current language's distinct words of four letters or more that fit a grid of that size.
    std::vector<std::string> GetUsableWords(Vector2Short size) const;
    /// `unlockValue` as a number; throws `FormatError` when it is none.
    int ParseUnlockValue() const;

    bool operator==(const ThemeDefinition&) const = default;
};

void from_json(const Engine::Json& json, ThemeDefinition& theme);

}  // namespace Vellamir::WordSearch
