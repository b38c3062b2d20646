/*
 * Draws the bars over words and keeps each letter's colour, font and scale in step with them.
 * `HighlightWord` is the common path for found words and hints: it creates a bar, records it in
 * `highlights_`, places it and marks its letters. `PositionHighlight` also serves a bar being
 * dragged, whose far end `ProjectPosition` makes follow the pointer. Letter colours depend on the
 * cell flags `IsHighlighted`, `IsBeingSelected` and `IsGreyedOut`, which `RestingColor` ranks.
 */
#include <algorithm>
#include <cmath>
#include <ranges>

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Time/Time.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/Grid/GridGeometry.h"
#include "WordSearch/Game/Grid/WordHighlight.h"

namespace Vellamir::WordSearch {

using namespace Engine;

WordHighlight& CharacterGrid::CreateNewHighlight(bool useLastColorAndTexture) {
    const bool below = highlightPosition == HighlighPosition::BelowLetters;
    auto& bar = highlightTemplate.Instantiate<WordHighlight>(below ? gridUnderlayContainer_ : gridOverlayContainer_);
    bar.BackgroundImage().SetTint(Color::White().WithAlpha(highlightOpacity));
    if (useLastColorAndTexture) {
        bar.UseLastColorAndTexture();
    } else {
        bar.UseNextColorAndTexture();
    }
    // A new bar would otherwise be drawn over the selection's bar where both share a container.
    if (selectingHighlight_) selectingHighlight_->Owner().SetAsLastSibling();
    return bar;
}

WordHighlight& CharacterGrid::HighlightWord(Vector2Int start, Vector2Int end, bool useSelectedColor, bool isTweened,
                                            bool updateTextColor) {
    // Both lookups throw for a cell outside the grid, and they come first so that no bar is left
    // behind.
    CharacterGridItem& first = GetCharacterItemAt(start);
    CharacterGridItem& last = GetCharacterItemAt(end);
    // Without a selection bar there is no look to share, so the new bar takes the next one.
    WordHighlight& bar = CreateNewHighlight(useSelectedColor && selectingHighlight_);
    highlights_.emplace_back(bar);
    bar.RegisterWordPosition(first, last);
    PositionHighlight(bar, first, last, nullptr, false, isTweened);
    if (updateTextColor) {
        SetTextColorAndFont(first, last, letterHighlightedColor, true, WordHighlight::GetHighlighterFont(), false);
    }
    return bar;
}

void CharacterGrid::ShowWord(Vector2Int start, Vector2Int end, bool useSelectedColor) {
    HighlightWord(start, end, useSelectedColor, false, true);
}

void CharacterGrid::SetWordPositionFound(const WordPosition& wordPosition, bool isTweened) {
    HighlightWord(wordPosition.StartPosition(), wordPosition.EndPosition(), false, isTweened, true);
}

void CharacterGrid::ShowWordHint(const WordPosition& wordPosition) {
    ShowWord(wordPosition.StartPosition(), wordPosition.EndPosition(), false);
}

void CharacterGrid::UpdateAllHighlightsWithNewHighlighter() {
    // A found word's flash destroys its bar.
    std::erase(highlights_, nullptr);
    for (const auto& bar : highlights_ | std::views::reverse) {
        SetTextColorAndFont(*bar->StartCharacter(), *bar->EndCharacter(), letterHighlightedColor, true,
                            WordHighlight::GetHighlighterFont(), false);
        bar->UseNextColorAndTexture();
    }
    selectingHighlight_->UseNextColorAndTexture();
}

void CharacterGrid::PositionHighlight(WordHighlight& bar, const CharacterGridItem& start, const CharacterGridItem& end,
                                      const CharacterGridItem* lastCharacterBeforeBlock, bool isProgressing,
                                      bool isTweened) {
    // In the cells' own space, so that it is right however the grid is turned or scaled.
    const Vector2 from = start.Owner().LocalPosition();
    Vector2 to = end.Owner().LocalPosition();
    if (isProgressing) {
        // If the point cannot be converted, the bar ends at the centre of the end cell.
        to = gridContainer_->WorldToLocal(ProjectPosition(start, end, lastCharacterBeforeBlock)).value_or(to);
    }
    // The angle comes from the cells and not from `to`, because a drag can pull `to` back onto
    // `from`, and the bar would then lose its direction.
    const Vector2 along = end.Owner().LocalPosition() - from;
    const float thickness = currentCellSize_ + ScaledHighlighExtraSize();
    // The bar is laid out at the reference thickness and scaled as a whole. With a thickness of
    // 120 and a reference of 240 the scale is 0.5, so cells 200 apart need a length of (200 + 120)
    // / 0.5 = 640, which shows as 320.
    const float scale = thickness / WordHighlight::ReferenceThickness;

    SceneObject& object = bar.Owner();
    // The added thickness carries the bar half a thickness past both centres. When start and end
    // are one cell, this leaves a square.
    object.SetSizeDelta({(glm::distance(from, to) + thickness) / scale, WordHighlight::ReferenceThickness});
    object.SetLocalPosition((from + to) / 2.0F);
    object.SetRotation(glm::degrees(std::atan2(along.y, along.x)));
    object.SetScale(isTweened ? 0 : scale);
    if (isTweened) Tweens::Scale(object, scale, 1).SetEase(Ease::InOutSine);
}

Vector2 CharacterGrid::ProjectPosition(const CharacterGridItem& start, const CharacterGridItem& end,
                                       const CharacterGridItem* lastCharacterBeforeBlock) const {
    if (lastCharacterBeforeBlock) return lastCharacterBeforeBlock->WorldPosition();
    // One cell alone has no direction to follow, and past the border there is no next cell to look
    // up, so the bar rests on the end cell.
    if (&start == &end || NextPositionFromDirectionIsOutOfGrid(start, end) || NextCharacterIsBlock(start, end)) {
        return end.WorldPosition();
    }
    const Vector2 last = end.WorldPosition();
    const Vector2 next = GetCharacterItemAt(GetNextPositionFromDirection(start, end)).WorldPosition();
    // 0 is the end cell, 1 the next and -1 the one before. With centres at x 300 and 400, a
    // pointer at 370 gives 0.7 and the point 370, while one at 550 gives 2.5, held to 1, and the
    // point 400.
    return LerpUnclamped(last, next, std::clamp(InverseLerp(last, next, pointerPosition_), -1.0F, 1.0F));
}

Vector2Int CharacterGrid::GetNextPositionFromDirection(const CharacterGridItem& start, const CharacterGridItem& end) {
    return end.Position() + GridGeometry::Step(start.Position(), end.Position());
}

bool CharacterGrid::NextPositionFromDirectionIsOutOfGrid(const CharacterGridItem& start,
                                                         const CharacterGridItem& end) const {
    return IsOutOfGrid(GetNextPositionFromDirection(start, end));
}

bool CharacterGrid::NextCharacterIsBlock(const CharacterGridItem& start, const CharacterGridItem& end) const {
    const Vector2Int next = GetNextPositionFromDirection(start, end);
    // The border is tested first because looking up a cell outside the grid throws.
    return !IsOutOfGrid(next) && GetCharacterItemAt(next).isBlock;
}

std::optional<WordDirection> CharacterGrid::TryGetDirectionFromAngle(int angle) {
    switch (angle) {
        case 0: return WordDirection::Right;
        case 45: return WordDirection::UpRight;
        case 90: return WordDirection::Up;
        case 135: return WordDirection::UpLeft;
        case 180: return WordDirection::Left;
        case -135: return WordDirection::DownLeft;
        case -90: return WordDirection::Down;
        case -45: return WordDirection::DownRight;
        // Angles must already be snapped: 30 has no direction, and neither does -180, as left is
        // only 180.
        default: return std::nullopt;
    }
}

float CharacterGrid::InverseLerp(Vector2 a, Vector2 b, Vector2 value) {
    // Equal points would divide by zero. The result is not clamped: for (0, 0) and (10, 0), the
    // value (5, 7) gives 0.5 and (20, 0) gives 2.
    return a == b ? 0 : glm::dot(b - a, value - a) / glm::dot(b - a, b - a);
}

void CharacterGrid::SetTextColorAndFont(const CharacterGridItem& start, const CharacterGridItem& end, Color color,
                                        bool isHighlighted, Font font, bool resetGrey) {
    for (const auto& cell : GetCharacterGridItems(start.Position(), end.Position())) {
        Label& letter = *cell->characterText;
        // Tested first, so with `resetGrey` a greyed cell turns grey even if it is highlighted.
        // Without it, a greyed cell takes the new colour like the others.
        if (resetGrey && cell->IsGreyedOut) {
            letter.SetColor(greyedOutColor);
        } else if (cell->IsHighlighted) {
            letter.SetColor(letterHighlightedColor);
        } else {
            // Reached only by cells not yet highlighted, so passing false here never removes a
            // found word's mark.
            cell->IsHighlighted = isHighlighted;
            letter.SetColor(color);
            letter.SetFont(font);
        }
    }
}

void CharacterGrid::ScaleUpLetter(const CharacterGridItem& cell) const {
    // Based on the resting scale and not the present one, so repeated calls do not add up.
    if (!cell.IsGreyedOut) cell.characterText->Owner().SetScale(currentScale_ * 1.2F);
}

void CharacterGrid::ScaleDownLetter(const CharacterGridItem& cell) const {
    if (!cell.IsGreyedOut) cell.characterText->Owner().SetScale(currentScale_);
}

void CharacterGrid::HighlightLetter(char32_t letter) {
    timerHighlight_ += Time::Delta();
    for (const auto& cell : AllCells()) {
        const Color target = currentBoard_->GetCharAt(cell->Position()) == letter ? letterColor : hintLetterColor;
        // Blends from the resting colour each frame, not from the colour now shown, so the timer
        // alone sets the progress: 0.25 s into a 1 s fade is a quarter of the way.
        cell->characterText->SetColor(Lerp(RestingColor(*cell), target, timerHighlight_ / timeToHintHighlight));
    }
}

void CharacterGrid::ResetHighlight() {
    timerHighlight_ += Time::Delta();
    for (const auto& cell : AllCells()) {
        cell->characterText->SetColor(RestingColor(*cell));
        // Highlighted and selected letters keep the highlighter's font.
        if (!cell->IsHighlighted && !cell->IsBeingSelected) cell->characterText->SetFont(letterFont);
    }
}

Color CharacterGrid::RestingColor(const CharacterGridItem& cell) const {
    // Being highlighted or selected outranks being greyed, so a fanned letter shows normally while
    // a drag covers it.
    if (cell.IsHighlighted || cell.IsBeingSelected) return letterHighlightedColor;
    return cell.IsGreyedOut ? greyedOutColor : letterColor;
}

}  // namespace Vellamir::WordSearch
