#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Random.h"

namespace Vellamir::WordSearch {

class JSONBoardConfig;

/// Draws sets of a recipe's words, over and over and without allocating.
class WordPicker {
public:
    WordPicker(const JSONBoardConfig& recipe, float smallWordsRatio, float bigWordsRatio);

    /// False when every word is longer than the grid.
    bool HasCandidates() const { return !candidates_.empty(); }

    /// Big words, then medium and small ones in the given shares, then any others up to the recipe's number of words.
    /// The result lasts until the next pick.
    std::span<const std::u32string_view> Pick(Engine::Random& random);

private:
    enum class Size { Small, Medium, Big };

    struct Candidate {
        std::size_t index;
        Size size;
        bool picked = false;
    };

    void Take(int count, std::optional<Size> size);

    std::vector<std::u32string> words_;
    std::vector<Candidate> candidates_;
    std::vector<std::u32string_view> pick_;
    int nWord_;
    int nSmall_ = 0;
    int nBig_ = 0;
};

}  // namespace Vellamir::WordSearch
