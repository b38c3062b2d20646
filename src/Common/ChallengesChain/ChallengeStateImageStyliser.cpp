/*
 * Picks the sprite and colour for a challenge's state and puts both on an image, or touches
 * neither when no entry fits.
 */
#include "Common/ChallengesChain/ChallengeStateImageStyliser.h"

#include "Common/Services/Log.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::Common {

void ChallengeStateImageStyliser::ApplyStyle(ChallengeState challengeState, Engine::Image& target,
                                             bool isCurrent) const {
    const ColorizedSprite* style = FindStyle(challengeState, isCurrent);
    if (!style) {
        Log::Exception(Engine::Error("Style not found for challengeState " + Engine::EnumName(challengeState)));
        return;
    }
    target.SetSprite(style->sprite);
    target.SetColor(style->color);
}

const ChallengeStateImageStyliser::ColorizedSprite* ChallengeStateImageStyliser::FindStyle(
    ChallengeState challengeState, bool isCurrent) const {
    // Comes before the list, so an entry for None serves just the challenges that are not current.
    if (challengeState == ChallengeState::None && isCurrent) return &currentChallengeStyle;

    const ColorizedSprite* found = nullptr;
    // Has no early exit, which is how the later of two entries wins.
    for (const auto& [state, style] : challengesToColorizedSprites) {
        if (state == challengeState) found = &style;
    }
    return found;
}

}  // namespace Vellamir::Common
