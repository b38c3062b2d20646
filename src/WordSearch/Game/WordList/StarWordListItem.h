/*
 * Extends the list item with a leading star and a shifted row.
 */
#pragma once

#include "WordSearch/Game/WordList/WordListItem.h"

namespace Vellamir::Engine {
class HorizontalLayout;
}

namespace Vellamir::WordSearch {

/// A word with a star before it.
class StarWordListItem final : public WordListItem {
public:
    // Part of the label's text, so character 0 is the star.
    static constexpr auto STAR_PREFIX = "<sprite index=1>";

    Engine::Handle<Engine::HorizontalLayout> hLayout;
    // Used as left padding: below zero, it pulls the content leftwards.
    int negativePaddingForStarCharacter = -15;

    void Setup(const WordPosition& wordPosition) override;
    Engine::Task<> SetWordFound(float duration, std::string prefix) override;
    void UpdateSpecialWord() override;

private:
    void OnStarted() override;
};

}  // namespace Vellamir::WordSearch
