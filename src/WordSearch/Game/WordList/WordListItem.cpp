/*
 * Shows one word in a label and animates it when hinted or found. Items are reused, so `Setup`
 * removes the former word's tweens, colour, highlight and kept width. Masking and revealing change
 * the text, so special items keep a fixed width in the layout, which follows the font size.
 */
#include "WordSearch/Game/WordList/WordListItem.h"

#include <algorithm>

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/WordList/WordMask.h"

namespace Vellamir::WordSearch {

using namespace Engine;

namespace {

// Gives access to the setting itself, adding the layout element if needed. Empty means that no
// width is imposed.
std::optional<float>& KeptWidth(const Label& label) {
    return label.Owner().GetOrAdd<LayoutElement>().Edit().preferredWidth;
}

}  // namespace

float WordListItem::FontSize() const {
    return wordText->FontSize();
}

void WordListItem::SetFontSize(float size) {
    // Must run before the size changes, since it needs the old one: a width of 90 at size 45
    // becomes 73 at 36.5.
    if (auto& width = KeptWidth(*wordText)) *width *= size / FontSize();
    wordText->SetFontSize(size);
}

void WordListItem::Setup(const WordPosition& wordPosition) {
    StopTweens();
    wordPosition_ = wordPosition;
    KeptWidth(*wordText).reset();
    wordText->SetText(Word());
    wordText->SetColor(startColor_);
    hintHighlight->SetAlpha(0);
    hintHighlight->Owner().SetActive(false);
}

Vector2 WordListItem::GetCharacterPosition(int charIndex) const {
    // An index outside the text gives a default vector, not an error.
    if (charIndex < 0 || charIndex >= wordText->CharacterCount()) return {};
    const Quad corners = wordText->CharacterCorners(charIndex);
    // The mean of the four corners is the letter's centre, which is then taken to world space.
    return wordText->Owner().LocalToWorld().Point((corners[0] + corners[1] + corners[2] + corners[3]) / 4.0F);
}

Task<> WordListItem::SetWordFound(float duration, std::string prefix) {
    StopTweens();
    if (hintHighlight->Owner().IsActive()) {
        Tweens::Fade(*hintHighlight, 0, duration).SetEase(Ease::InOutSine).OnComplete([this] {
            hintHighlight->Owner().SetActive(false);
        });
    }
    Tweens::Tint(*wordText, foundColor, duration).SetEase(Ease::OutExpo);
    if (!GameSettings::UseNewGameFeel()) {
        wordText->SetText(prefix + Word());
        return CompletedTask();
    }

    SceneObject& text = wordText->Owner();
    Tween::Sequence(*wordText)
        .Append(Tweens::Scale(text, 1.5F, 0.3F * duration))
        .Append(Tweens::Scale(text, 1, 0.7F * duration));
    // The task follows the strike alone, not the tint or the bounce.
    return IgnoreResult(StrikeThrough(duration, prefix).Finished());
}

Task<> WordListItem::SetWordHinted(float duration) {
    const auto* look = GameSettings::CustomHighlightersSO().GetNextTextureDatasFromCurrentHighlighter();
    const Color color = look ? look->backgroundColor : foundColor;

    SceneObject& highlight = hintHighlight->Owner();
    // Ends an earlier hint's punch, so the new one starts from scale 1.
    Tween::KillAll(highlight);
    highlight.SetActive(true);
    highlight.SetScale(1);
    Tweens::PunchScale(highlight, Vector2(1.05F), duration, {.vibrato = 1, .elasticity = 0});
    Tweens::Tint(*wordText, hintHighlightTextColor, duration);
    return IgnoreResult(Tweens::Tint(*hintHighlight, color, duration).SetEase(Ease::InOutSine).Finished());
}

void WordListItem::OnCreated() {
    // Read before any tint, as `Setup` restores this colour for each new word.
    startColor_ = wordText->GetColor();
}

std::string WordListItem::MaskedWord(std::string_view mask) const {
    return MaskWord(Word(), wordPosition_.nSpecialLetters, mask, Random::Shared());
}

void WordListItem::KeepWidth() {
    // A width already kept from masking stays.
    if (auto& width = KeptWidth(*wordText); !width) width = wordText->PreferredWidth();
}

void WordListItem::ShowMasked(const std::string& text) {
    wordText->SetText(Word());
    const float plain = wordText->PreferredWidth();
    wordText->SetText(text);
    // The wider of the two forms is kept: 120 plain and 134 masked give 134, so the row holds
    // either.
    KeptWidth(*wordText) = std::max(plain, wordText->PreferredWidth());
}

void WordListItem::StopTweens() {
    Tween::KillAll(*wordText);
    Tween::KillAll(*hintHighlight);
    // A killed bounce would leave the text enlarged.
    wordText->Owner().SetScale(1);
}

Tween WordListItem::StrikeThrough(float duration, const std::string& prefix) {
    // Decoded so that the cuts fall between characters, not inside their bytes.
    const std::u32string letters = Unicode::Decode(Word());
    // At most a sixtieth of a second per letter: 6 letters in 0.5 s take 0.1 s, while longer words
    // speed up to stay within `duration`.
    const float interval = std::min(duration / static_cast<float>(letters.size()), 1.0F / 60);
    Tween steps = Tween::Sequence(*wordText);
    for (std::size_t count = 1; count <= letters.size(); ++count) {
        const std::string text = prefix + "<s>" + Unicode::Encode(letters.substr(0, count)) + "</s>" +
                                 Unicode::Encode(letters.substr(count));
        steps.AppendCallback([this, text] { wordText->SetText(text); }).AppendInterval(interval);
    }
    return steps;
}

}  // namespace Vellamir::WordSearch
