/*
 * Fades an image to its shown colour over one second and resets it at once on hiding; both stop
 * the running fade first, so that it cannot recolour the image afterwards.
 */
#include "WordSearch/Tutorial/HighlightToolBackground.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::WordSearch {

void HighlightToolBackground::Show() {
    constexpr float FadeSeconds = 1;
    if (canvas) canvas->SetEnabled(true);
    fade_.Kill();
    fade_ = Engine::Tweens::Tint(*image, shownColor, FadeSeconds);
}

void HighlightToolBackground::Hide() {
    fade_.Kill();
    image->SetColor(hiddenColor);
    if (canvas) canvas->SetEnabled(false);
}

}  // namespace Vellamir::WordSearch
