#pragma once

#include "WordSearch/Game/WordList/WordListItem.h"

namespace Vellamir::WordSearch {

/// A word with tokens in place of some letters.
class SecretWordListItem final : public WordListItem {
public:
    Engine::Task<> SetWordFound(float duration, std::string prefix) override;
    void UpdateSpecialWord() override;
};

}  // namespace Vellamir::WordSearch
