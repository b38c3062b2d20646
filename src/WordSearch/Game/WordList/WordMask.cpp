/*
 * Hides randomly drawn letters of a word, working on decoded characters so that a letter of
 * several bytes is replaced as a whole.
 */
#include "WordSearch/Game/WordList/WordMask.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "Engine/Text/Unicode.h"

namespace Vellamir::WordSearch {

std::string MaskWord(std::string_view word, int nSpecialLetters, std::string_view mask, Engine::Random& random) {
    const std::u32string letters = Engine::Unicode::Decode(word);
    // With two letters there would be no position to draw from below, and `resize` would add
    // position 0, the first letter.
    if (letters.size() < 3) return std::string(word);

    // At most all letters but the first: for "HOUSE" and 2 it is min(4, 3) = 3.
    const auto count = std::min(letters.size() - 1, static_cast<std::size_t>(std::max(nSpecialLetters, 0)) + 1);
    // The positions that may be hidden, from 1 up. For "HOUSE" they are 1 to 4, or 1 to 3 when a
    // single letter is hidden, which spares the last.
    std::vector<std::size_t> masked(letters.size() - (count == 1 ? 2 : 1));
    std::iota(masked.begin(), masked.end(), 1);
    random.Shuffle(masked);
    masked.resize(count);

    std::string text;
    for (std::size_t index = 0; index < letters.size(); ++index) {
        text += std::ranges::count(masked, index) > 0 ? std::string(mask) : Engine::Unicode::Encode(letters[index]);
    }
    return text;
}

}  // namespace Vellamir::WordSearch
