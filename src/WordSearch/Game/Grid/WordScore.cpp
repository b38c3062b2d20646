/*
 * Shows a word's points as a text that pops up, rises and fades, then destroys its own object.
 * Show therefore serves once per instance.
 */
#include "WordSearch/Game/Grid/WordScore.h"

#include "Common/System/IntExtension.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Text/Format.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void WordScore::Show(Vector2 worldPosition, int score, Color outlineColor) {
    Owner().SetWorldPosition(worldPosition);
    // Keeps the text upright even under a turned parent.
    Owner().SetWorldRotation(0);
    scoreText->SetText(Format(scoreTemplate, Common::IntExtension::WithSpaceSeparator(score)));
    scoreText->SetOutline(outlineColor.Shaded(0.7F), 8);

    SceneObject& text = scoreText->Owner();
    text.SetScale(0);
    // The rise starts with the pop and ends at 1.3 seconds, just when the fade does (0.9 + 0.4),
    // so the object is destroyed once nothing is visible.
    Tween::Sequence(*this)
        .Append(Tweens::Scale(text, 1, 0.3F).SetEase(Ease::OutBack))
        .Join(Tweens::MoveAnchored(text, {0, 130}, 1.3F))
        .Insert(0.9F, Tweens::Fade(*scoreText, 0, 0.4F))
        .OnComplete([this] { Owner().Destroy(); });
}

void WordScoreTemplate(SceneObject& root) {
    root.Add<WordScore>().scoreText =
        Kit::Text(root, "Score", Kit::Sized(400, 90), {.size = Style::HeadingText, .color = Style::White});
}

}  // namespace Vellamir::WordSearch
