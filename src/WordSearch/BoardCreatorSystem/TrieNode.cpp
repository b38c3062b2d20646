/*
 * Stores word sequences as paths of nodes, sharing the nodes of a common beginning. Both lookups
 * rest on one walk from this node, which stops at the first stored end.
 */
#include "WordSearch/BoardCreatorSystem/TrieNode.h"

namespace Vellamir::WordSearch {

void TrieNode::Insert(Sequence sequence) {
    TrieNode* node = this;
    for (const std::u32string_view word : sequence) {
        auto& child = node->children_[std::u32string(word)];
        if (!child) child = std::make_unique<TrieNode>();
        node = child.get();
    }
    node->isEndOfWord_ = true;
}

bool TrieNode::IsPrefixMatch(Sequence sequence) const {
    return Follow(sequence).reachedEnd;
}

TrieNode::Sequence TrieNode::GetMatch(Sequence sequence) const {
    return sequence.first(Follow(sequence).length);
}

TrieNode::Walk TrieNode::Follow(Sequence sequence) const {
    Walk walk;
    // The step that reaches an end is still counted, an unknown word is not. With "A" and "A B"
    // stored, "A B" gives length 1.
    for (const TrieNode* node = this; walk.length < sequence.size() && !walk.reachedEnd; ++walk.length) {
        const auto child = node->children_.find(sequence[walk.length]);
        if (child == node->children_.end()) break;
        node = child->second.get();
        walk.reachedEnd = node->isEndOfWord_;
    }
    return walk;
}

}  // namespace Vellamir::WordSearch
