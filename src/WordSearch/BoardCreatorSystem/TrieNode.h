#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace Vellamir::WordSearch {

/// A trie whose edges are whole words.
class TrieNode {
public:
    using Sequence = std::span<const std::u32string_view>;

    /// True when a stored sequence ends here.
    bool IsEndOfWord() const { return isEndOfWord_; }

    void Insert(Sequence sequence);
    /// True when a stored sequence of at least one word begins this one.
    bool IsPrefixMatch(Sequence sequence) const;
    /// The leading words that the trie knows, up to the end of the first stored sequence.
    Sequence GetMatch(Sequence sequence) const;

private:
    struct Walk {
        std::size_t length = 0;
        bool reachedEnd = false;
    };

    Walk Follow(Sequence sequence) const;

    std::map<std::u32string, std::unique_ptr<TrieNode>, std::less<>> children_;
    bool isEndOfWord_ = false;
};

}  // namespace Vellamir::WordSearch
