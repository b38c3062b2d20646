#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
}

namespace Vellamir::WordSearch {

/// One cell of a `CharacterGrid`, which sets all but its label.
class CharacterGridItem final : public Engine::Component {
public:
    /// The letter; a child of the cell.
    Engine::Handle<Engine::Label> characterText;
    Engine::Vector2 textStartLocalPosition{};
    /// A block has no letter, and a selection can neither start on it nor cross it.
    bool isBlock = false;
    int Y = 0;
    int X = 0;
    /// Its letter is one of a found word, or a hinted first letter.
    bool IsHighlighted = false;
    /// The fan has blown its letter away.
    bool IsGreyedOut = false;
    bool IsBeingSelected = false;

    Engine::Vector2Int Position() const { return {X, Y}; }
};

}  // namespace Vellamir::WordSearch
