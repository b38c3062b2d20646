#pragma once

#include <string>

#include "Engine/Text/Localization.h"

namespace Vellamir::WordSearch {

/// Chooses among the four variants of a field; every other language gets the English one.
template <class T>
const T& ForCurrentLanguage(const T& english, const T& french, const T& spanish, const T& portuguese) {
    const std::string code = Engine::Localization::CurrentLanguageCode();
    if (code == "fr") return french;
    if (code == "es") return spanish;
    return code == "pt" ? portuguese : english;
}

/// The same, but an empty variant also gives way to the English one.
template <class T>
const T& ForCurrentLanguageOrEnglish(const T& english, const T& french, const T& spanish, const T& portuguese) {
    const T& variant = ForCurrentLanguage(english, french, spanish, portuguese);
    return variant.empty() ? english : variant;
}

}  // namespace Vellamir::WordSearch
