#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Random.h"

namespace Vellamir::WordSearch {

/// `word` with `mask` in place of `nSpecialLetters` + 1 of its letters. The first letter always shows, so does the last
/// when only one is hidden, and a word of under three letters shows whole.
std::string MaskWord(std::string_view word, int nSpecialLetters, std::string_view mask, Engine::Random& random);

}  // namespace Vellamir::WordSearch
