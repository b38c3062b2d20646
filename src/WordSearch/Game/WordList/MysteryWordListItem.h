#pragma once

#include "WordSearch/Game/WordList/WordListItem.h"

namespace Vellamir::WordSearch {

/// A word with the mystery character in place of some letters.
class MysteryWordListItem final : public WordListItem {
public:
    Engine::Task<> SetWordFound(float duration, std::string prefix) override;
    void UpdateSpecialWord() override;
};

}  // namespace Vellamir::WordSearch
