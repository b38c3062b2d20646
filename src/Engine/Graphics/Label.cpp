/*
 * Holds a text with its settings, and measures and places its characters. Changes to the text or
 * to most settings go through `Invalidate`, which only marks the layout as stale; the next call
 * that measures or draws redoes it. `LayOut` shapes the text and wraps it for one size, and `Fit`
 * uses that to choose the size for a box. Both write the same `layout_`, so whatever reads
 * positions for a box must call `Fit` first.
 */
#include "Engine/Graphics/Label.h"

#include <utility>

#include "Engine/Core/Error.h"
#include "Engine/Text/Localization.h"

namespace Vellamir::Engine {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float SizePrecision = 0.25F;

/// Wraps as narrowly as the same number of lines allows, so that the last line is not left with a lone word.
void Balance(TextLayout& layout, float width) {
    // Halving steps look for the narrowest width that works. From a width of 8 they are 2, 1, 0.5,
    // 0.25 and 0.125, so the text never narrows to less than half.
    const std::size_t lines = layout.LineWidths().size();
    if (lines < 2 || layout.SplitsAWord()) return;
    for (float step = width / 4; step > 0.1F; step /= 2) {
        layout.Wrap(width - step);
        if (layout.LineWidths().size() == lines && !layout.SplitsAWord()) width -= step;
    }
    // The last width tried may have been rejected, so the accepted one is wrapped again.
    layout.Wrap(width);
}

}  // namespace

void Label::SetText(std::string text) {
    // Without this, the next change of language would replace the text by the old term's
    // translation.
    term_.clear();
    Show(std::move(text));
}

void Label::SetTerm(std::string term) {
    term_ = std::move(term);
    // Subscribes on the first term only. The subscription outlives the term, which is why
    // `OnLanguageChanged` checks for an empty one.
    if (!std::exchange(followsLanguage_, true)) {
        Localization::LanguageChanged().Subscribe(this, &Label::OnLanguageChanged);
    }
    Show(term_.empty() ? std::string() : Localization::Translate(term_));
}

void Label::OnLanguageChanged() {
    if (!term_.empty()) Show(Localization::Translate(term_));
}

void Label::Show(std::string text) {
    // The same text again costs neither parsing nor a new layout.
    if (text_ == text) return;
    text_ = std::move(text);
    Parse();
}

void Label::Parse() {
    parsed_ = rich_ ? RichText::Parse(text_) : RichText::Literal(text_);
    Invalidate();
}

void Label::Invalidate() {
    shaped_ = false;
    fittedBox_.reset();
    if (IsAlive()) Owner().InvalidateLayout();
}

void Label::SetRichText(bool rich) {
    // `exchange` returns the old value, so this acts only on a real change; the setters below do
    // the same.
    if (std::exchange(rich_, rich) != rich) Parse();
}

void Label::SetSprites(std::vector<Sprite> sprites) {
    sprites_ = std::move(sprites);
    Invalidate();
}

void Label::SetFont(Font font) {
    if (std::exchange(font_, font) != font) Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(fontSize_, size) != size) Invalidate();
}

void Label::SetAutoSize(float minSize) {
    if (std::exchange(minSize_, minSize) != minSize) Invalidate();
}

void Label::SetWrapping(bool wraps) {
    if (std::exchange(wraps_, wraps) != wraps) Invalidate();
}

void Label::SetLetterSpacing(float spacing) {
    if (std::exchange(letterSpacing_, spacing) != spacing) Invalidate();
}

void Label::SetLineSpacing(float spacing) {
    if (std::exchange(lineSpacing_, spacing) != spacing) Invalidate();
}

void Label::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

// The layout is measured in units of the font size: a width of 300 at size 40 wraps at 7.5.
// Shaping therefore does not depend on the size, and trying another one costs only a wrap.
const TextLayout& Label::LayOut(float size, float width) const {
    if (!std::exchange(shaped_, true)) layout_.Shape(parsed_, font_, letterSpacing_, sprites_);
    layout_.Wrap(wraps_ && size > 0 ? width / size : Unbounded);
    // The layout may no longer be the one `Fit` made, so the next `Fit` must not skip its work.
    fittedBox_.reset();
    return layout_;
}

void Label::Fit(Vector2 box) const {
    if (fittedBox_ == box) return;
    const auto fits = [&](float size) {
        const TextLayout& layout = LayOut(size, box.x);
        // The air above the first line and below the last may overflow.
        const Vector2 needed = (layout.Size(lineSpacing_) - Vector2(0, layout.Metrics().lineHeight - 1)) * size;
        return needed.x <= box.x + SizePrecision && needed.y <= box.y && !layout.SplitsAWord();
    };

    fittedSize_ = fontSize_;
    if (minSize_ > 0 && minSize_ < fontSize_ && !parsed_.characters.empty() && !fits(fontSize_)) {
        // The smallest size is taken without a test, so text that does not fit even then
        // overflows. From 20 to 40 the steps are 10, 5, 2.5 and so on down to about 0.16.
        fittedSize_ = minSize_;
        for (float step = (fontSize_ - minSize_) / 2; step > SizePrecision / 2; step /= 2) {
            if (fits(fittedSize_ + step)) fittedSize_ += step;
        }
    }
    // The last size tried need not be the one chosen.
    LayOut(fittedSize_, box.x);
    if (wraps_ && alignment_.x == Anchor::Center.x && fittedSize_ > 0) Balance(layout_, box.x / fittedSize_);
    // Must come last, because `LayOut` clears it.
    fittedBox_ = box;
}

float Label::FittedFontSize() const {
    Fit(Owner().Size());
    return fittedSize_;
}

// Measures at the size asked for, not the fitted one, and so leaves the layout unfitted.
float Label::PreferredWidth() const {
    return LayOut(fontSize_, Unbounded).Size(lineSpacing_).x * fontSize_;
}

float Label::PreferredHeight() const {
    return LayOut(fontSize_, Owner().Size().x).Size(lineSpacing_).y * fontSize_;
}

std::optional<float> Label::PreferredSize(Axis axis) const {
    return axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight();
}

int Label::LineCount() const {
    Fit(Owner().Size());
    return static_cast<int>(layout_.LineWidths().size());
}

bool Label::IsCharacterVisible(int index) const {
    if (index < 0 || index >= CharacterCount()) return false;
    Fit(Owner().Size());
    return layout_.Items()[index].glyph.picture != PictureId::None;
}

Quad Label::CharacterCorners(int index) const {
    if (index < 0 || index >= CharacterCount()) throw OutOfRangeError("The label has no such character");
    const Rect rect = Owner().LocalRect();
    Fit(rect.Size());
    return CornersAt(index, rect);
}

Rect Label::InkRect() const {
    // Starts as nothing rather than as an empty rectangle, which would pull the origin into the
    // result.
    std::optional<Rect> ink;
    for (int index = 0; index < CharacterCount(); ++index) {
        if (!IsCharacterVisible(index)) continue;
        for (const Vector2 corner : CharacterCorners(index)) {
            ink = ink ? Rect{glm::min(ink->min, corner), glm::max(ink->max, corner)} : Rect{corner, corner};
        }
    }
    return ink.value_or(Rect{});
}

// Needs a layout already fitted to the size of `rect`.
Quad Label::CornersAt(int index, const Rect& rect) const {
    const TextLayout::Item& item = layout_.Items()[index];
    const Vector2 pen = PenOf(item, rect);
    return CornersOf({pen + item.glyph.box.min * fittedSize_, pen + item.glyph.box.max * fittedSize_});
}

std::optional<std::string> Label::LinkAt(Vector2 worldPoint) const {
    const auto point = Owner().WorldToLocal(worldPoint);
    if (!point) return std::nullopt;
    const Rect rect = Owner().LocalRect();
    Fit(rect.Size());
    const FontMetrics& metrics = layout_.Metrics();
    for (int index = 0; index < CharacterCount(); ++index) {
        const int link = parsed_.characters[index].link;
        if (link < 0) continue;
        const TextLayout::Item& item = layout_.Items()[index];
        // The cell takes in the gap after the character and the full line height, so a link has no
        // holes between its letters. Heights of 1.2 for the line and 0.7 for capitals give -0.25
        // to 0.95, centred on the capitals.
        const Rect cell = Rect::FromSize({0, (metrics.capHeight - metrics.lineHeight) / 2},
                                         {item.glyph.advance + item.gap, metrics.lineHeight});
        if (cell.Contains((*point - PenOf(item, rect)) / fittedSize_)) return parsed_.links[link];
    }
    return std::nullopt;
}

Vector2 Label::PenOf(const TextLayout::Item& item, const Rect& rect) const {
    const FontMetrics& metrics = layout_.Metrics();
    const float top = layout_.Size(lineSpacing_).y * (1 - alignment_.y);
    // Capitals are centred in their line, so that a centred letter sits in the very middle of its box.
    const float baseline = (metrics.lineHeight + metrics.capHeight) / 2 +
                           static_cast<float>(item.line) * metrics.lineHeight * lineSpacing_;
    const float left = -layout_.LineWidths()[item.line] * alignment_.x;
    return rect.PointAt(alignment_) + Vector2(left + item.x, top - baseline) * fittedSize_;
}

}  // namespace Vellamir::Engine
