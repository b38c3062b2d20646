/*
 * Shows the current selection in a pill and plays its verdict. SetSelectedWord resets the pill and
 * must come before SetWrongWord or SetRightWord, which animate what it shows. All three share
 * `currentSequence_` and kill it first, so a new selection can take over the pill in the middle of
 * an old animation. AddSelectedWord builds the objects and connects the handles that the methods
 * use without checking.
 */
#include "WordSearch/Game/Grid/SelectedWord.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/WordHighlight.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void SelectedWord::SetSelectedWord(const std::string& word, Color color) {
    // An animation cut short can leave the pill tilted, swollen or half faded. Killing it comes
    // first, so that it cannot overwrite the text, rotation, scale and colours restored below.
    currentSequence_.Kill();
    selectedWordText->SetText(word);
    selectedWordText->SetColor(startTextColor);
    selectedWordContainer->SetActive(true);
    selectedWordContainer->SetRotation(0);
    selectedWordContainer->SetScale(1);

    const HighlighterTextureDatas* look = GameSettings::CustomHighlightersSO().LastTextureDatasUsed();
    const bool skinned = GameSettings::CollectionFeatureEnabled() && look;
    // The caller's colour is used only when there is no skin to show; otherwise the skin's own
    // background wins.
    selectedWordBkgImage->SetColor(skinned ? look->backgroundColor : color);
    highlightTextureImage->Owner().SetActive(skinned && look->texture);
    if (!skinned) return;
    highlightTextureImage->SetColor(look->textureColor);
    highlightTextureImage->SetPixelsPerUnitMultiplier(look->texturePixelsPerUnitMultiplier);
    highlightTextureImage->SetSprite(look->texture);
    selectedWordText->SetFont(WordHighlight::GetHighlighterFont());
}

void SelectedWord::SetWrongWord() {
    constexpr float Tilt = 12;
    if (GameSettings::UseNewGameFeel()) SoundsList::Instance().Wrong->Play();

    SceneObject& pill = *selectedWordContainer;
    currentSequence_.Kill();
    // The turns take 0.2 + 0.4 + 0.4 = 1 second. The fade runs from 0.2 to 0.8, so the pill is
    // already invisible when Clear hides it. The middle turn is longer because it swings from one
    // side to the other.
    currentSequence_ = Tween::Sequence(*this)
                           .Append(Tweens::Rotate(pill, Tilt, 0.2F))
                           .Append(Tweens::Rotate(pill, -Tilt, 0.4F))
                           .Append(Tweens::Rotate(pill, Tilt, 0.4F))
                           .OnComplete([this] { Clear(); });
    FadeOut(0.2F, 0.6F);
}

void SelectedWord::SetRightWord() {
    const bool brisk = GameSettings::UseNewGameFeel();
    const float swelling = brisk ? 0.25F : 0.35F;

    SceneObject& pill = *selectedWordContainer;
    currentSequence_.Kill();
    // The brisk form lasts 0.25 + 0.75 = 1 second and has faded by 0.5; the slower one lasts 1.4
    // and has faded by 1.225. Nothing clears the pill at the end: it stays active but transparent
    // until the next SetSelectedWord or Clear.
    currentSequence_ = Tween::Sequence(*this)
                           .Append(Tweens::Scale(pill, 1.25F, swelling))
                           .Append(Tweens::Scale(pill, 1, brisk ? 0.75F : 1.05F));
    FadeOut(swelling, brisk ? 0.25F : 0.875F);
}

void SelectedWord::Clear() {
    selectedWordText->SetText("");
    selectedWordContainer->SetActive(false);
}

void SelectedWord::FadeOut(float delay, float duration) {
    // Adds to the sequence just stored in `currentSequence_`, so callers must assign it first. The
    // delay counts from the start of the sequence, not from the end of its last step.
    currentSequence_.Insert(delay, Tweens::Fade(*selectedWordBkgImage, 0, duration))
        .Insert(delay, Tweens::Fade(*highlightTextureImage, 0, duration))
        .Insert(delay, Tweens::Fade(*selectedWordText, 0, duration));
}

SelectedWord& AddSelectedWord(SceneObject& parent, const Kit::Box& box) {
    SceneObject& root = Kit::Node(parent, "SelectedWord", box);
    auto& banner = root.Add<SelectedWord>();

    Image& background = Kit::Shape(root, "Pill", {}, Style::Lilac);
    SceneObject& pill = background.Owner();
    // The anchors tie the pill's height to the box, while the fitter below takes the width from
    // the word plus 48 on each side.
    pill.SetAnchors(Anchor::Bottom, Anchor::Top);
    pill.Add<HorizontalLayout>(HorizontalLayout::Settings{.padding = Margins::Sides(48, 0)});
    pill.Add<ContentSizeFitter>(Fit::Width);
    auto& shadow = pill.Add<Shadow>();
    shadow.SetSize(14);
    shadow.SetOffsetDistance(5);
    // Hidden until the first SetSelectedWord, which activates it.
    pill.SetActive(false);

    banner.selectedWordContainer = pill;
    banner.selectedWordBkgImage = background;
    banner.highlightTextureImage = Kit::Shape(pill, "Texture", Kit::Filling(), Style::White);
    banner.highlightTextureImage->SetType(ImageType::Tiled);
    banner.selectedWordText = Kit::Text(pill, "Word", {}, {.size = Style::HeadingText});
    banner.selectedWordText->SetLetterSpacing(0.04F);
    banner.startTextColor = Style::Ink;
    return banner;
}

}  // namespace Vellamir::WordSearch
