#pragma once

#include <vector>

#include "Common/ChallengesChain/ChainStates.h"
#include "Common/Serializables/KeyValue.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Engine {
class Image;
}

namespace Vellamir::Common {

/// The icon of each state of a challenge.
class ChallengeStateImageStyliser final : public Engine::Asset {
public:
    struct ColorizedSprite {
        Engine::Sprite sprite;
        Engine::Color color;
    };

    /// For the current challenge while it has not been played.
    ColorizedSprite currentChallengeStyle;
    /// Of two entries for one state the later wins.
    std::vector<KeyValue<ChallengeState, ColorizedSprite>> challengesToColorizedSprites;

    /// A state without a style is logged, and leaves `target` as it is.
    void ApplyStyle(ChallengeState challengeState, Engine::Image& target, bool isCurrent) const;

private:
    const ColorizedSprite* FindStyle(ChallengeState challengeState, bool isCurrent) const;
};

}  // namespace Vellamir::Common
