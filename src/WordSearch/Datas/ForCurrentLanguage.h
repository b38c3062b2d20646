#pragma once

#include <string>

#include "Engine/Text/Localization.h"

namespace Vellamir::WordSearch {

/// Chooses among the four variants of a field; every other language gets the English one. The variants are fields
/// that outlive the call: a temporary does not bind to `T&`, which clang-tidy does not see.
template <class T>
T& ForCurrentLanguage(T& english, T& french, T& spanish, T& portuguese) {
    const std::string code = Engine::Localization::CurrentLanguageCode();
    if (code == "fr") return french;   // NOLINT(bugprone-return-const-ref-from-parameter)
    if (code == "es") return spanish;  // NOLINT(bugprone-return-const-ref-from-parameter)
    return code == "pt" ? portuguese : english;
}

/// The same, but an empty variant also gives way to the English one.
template <class T>
T& ForCurrentLanguageOrEnglish(T& english, T& french, T& spanish, T& portuguese) {
    T& variant = ForCurrentLanguage(english, french, spanish, portuguese);
    return variant.empty() ? english : variant;
}

}  // namespace Vellamir::WordSearch
