/*
 * Sorts a recipe's words by length once, then draws from them at each pick. The constructor
 * decodes the words and fixes how many small and big ones are wanted; `Pick` shuffles the
 * candidates and takes them by size. The views it returns point into `words_`, which must
 * therefore stay unchanged after construction.
 */
#include "WordSearch/Datas/WordPicker.h"

#include <algorithm>

#include "Engine/Math/Math.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/JSONBoardConfig.h"

namespace Vellamir::WordSearch {

WordPicker::WordPicker(const JSONBoardConfig& recipe, float smallWordsRatio, float bigWordsRatio)
    : nWord_(recipe.GetMaxNbWords()) {
    const int smallMax = recipe.GetSmallWordsMaxLetters();
    const int mediumMax = recipe.GetMediumWordsMaxLetters();
    for (const std::string& word : recipe.Words()) {
        const auto length = std::ssize(words_.emplace_back(Engine::Unicode::Decode(word)));
        if (length > std::max(recipe.size.x, recipe.size.y)) continue;
        const Size size = length <= smallMax ? Size::Small : length <= mediumMax ? Size::Medium : Size::Big;
        // An index, since a view could dangle when `words_` grows.
        candidates_.push_back({words_.size() - 1, size});
    }

    const auto share = [this](float ratio, Size size) {
        const auto available = static_cast<int>(std::ranges::count(candidates_, size, &Candidate::size));
        // Of 10 words, a ratio of 0.3 asks for 3; if only 2 exist, the third place falls to the
        // medium words.
        return std::clamp(Engine::RoundToInt(static_cast<float>(nWord_) * ratio), 0, available);
    };
    nSmall_ = share(smallWordsRatio, Size::Small);
    nBig_ = share(bigWordsRatio, Size::Big);
}

std::span<const std::u32string_view> WordPicker::Pick(Engine::Random& random) {
    pick_.clear();
    for (Candidate& candidate : candidates_) candidate.picked = false;
    // Makes the first matches that `Take` finds a random draw.
    random.Shuffle(candidates_);

    Take(nBig_, Size::Big);
    Take(nWord_ - nBig_ - nSmall_, Size::Medium);
    Take(nSmall_, Size::Small);
    // Fills what a size fell short of: if 5 medium words were due and 4 exist, one more of any
    // size is taken.
    Take(nWord_ - static_cast<int>(pick_.size()), std::nullopt);
    return pick_;
}

void WordPicker::Take(int count, std::optional<Size> size) {
    for (Candidate& candidate : candidates_) {
        if (count <= 0) return;
        if (candidate.picked || (size && candidate.size != *size)) continue;
        candidate.picked = true;
        pick_.push_back(words_[candidate.index]);
        --count;
    }
}

}  // namespace Vellamir::WordSearch
