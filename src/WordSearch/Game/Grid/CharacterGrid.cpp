/*
 * Builds the letter grid of a board and answers which cell or word lies at a position. Initialize
 * creates the layers, pools and selection bar, and has to run before Setup, which uses them. Setup
 * empties the grid, derives the cell size from the available width, then fills characterItems_ row
 * by row from the pools and animates the letters in. The lookups go through those rows, while
 * words are read from the board itself. Input is off while the cells are being replaced.
 */
#include "WordSearch/Game/Grid/CharacterGrid.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Widgets/TouchArea.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/GridGeometry.h"
#include "WordSearch/Game/Grid/SelectedWord.h"
#include "WordSearch/Game/Grid/WordHighlight.h"

namespace Vellamir::WordSearch {

using namespace Engine;

namespace {

constexpr int PooledCells = 25;
constexpr float BlockInset = 5;

/// How many steps a wave from the top-left corner takes to reach the cell.
float WaveStep(const CharacterGridItem& cell) {
    // Cells on the same diagonal move together: (2, 3) and (3, 2) are both at step 5.
    return static_cast<float>(cell.X + cell.Y);
}

}  // namespace

void CharacterGrid::Initialize() {
    if (!Owner().Peek<Graphic>()) Owner().Add<TouchArea>();
    Owner().SetRotation(0);

    // The underlay exists only when highlights go below the letters; otherwise its handle stays
    // empty, and SetupGridContainer skips it.
    if (highlightPosition == HighlighPosition::BelowLetters) {
        gridUnderlayContainer_ = Owner().AddChild("grid_underlay_container");
    }
    gridContainer_ = Owner().AddChild("grid_container");
    gridContainer_->Add<CanvasGroup>();
    gridOverlayContainer_ = Owner().AddChild("grid_overlay_container");

    const Template highlightLetter("template_highlight_letter", [this](SceneObject& root) {
        auto& image = root.Place(Anchor::TopLeft, {}, Vector2(highlightLetterSize)).Add<Image>();
        image.SetSprite(highlightLetterSprite);
        image.SetColor(highlightLetterColor);
    });
    characterPool_ = ObjectPool(characterGridItemTemplate, PooledCells, characterPoolContainer);
    blockPool_ = ObjectPool(blockTemplate, PooledCells, blockPoolContainer);
    highlightLetterPool_ = ObjectPool(highlightLetter, 1, highlighLetterPoolContainer);

    selectingHighlight_ = CreateNewHighlight(false);
    selectingHighlight_->Owner().SetActive(false);
    // CustomHighlightersSO throws if the settings have no highlighters, so the game settings must
    // be configured before the grid is initialized.
    GameSettings::CustomHighlightersSO().NewHighlighterSelected.Subscribe(
        this, &CharacterGrid::UpdateAllHighlightsWithNewHighlighter);
}

// Input stops first, so that no selection can refer to cells that are going back to the pool, and
// resumes only once the new cells are in place.
void CharacterGrid::Setup(std::shared_ptr<BoardManager> board) {
    StopInput();
    selectedWord->Clear();
    Clear();
    currentBoard_ = std::move(board);

    // Sets the cell size and letter scale that AddCell reads, so it has to come before the loop.
    SetupGridContainer();
    const Vector2Int size = currentBoard_->Size();
    // Rows are the outer level, so a cell is found at characterItems_[y][x].
    for (int y = 0; y < size.y; ++y) {
        Cells& row = characterItems_.emplace_back();
        for (int x = 0; x < size.x; ++x) row.emplace_back(AddCell({x, y}));
    }
    ResetRotation();

    longestWords_ = currentBoard_->GetAllWords();
    // Longest first, and words of equal length keep the board's order: lengths 4, 7, 4 become 7
    // and then the two fours as they stood. Length counts characters, not bytes.
    std::ranges::stable_sort(longestWords_, std::greater(), Unicode::Length);
    ComputeNWordForFan();

    RandomSpawn();
    // Clear left the container fully transparent, so without this fade the new letters would stay
    // invisible.
    Tweens::Fade(*gridContainer_->Get<CanvasGroup>(), 1, 0.5F);
    ResumeInput();
}

// Tweens are killed before the cells go back to the pool; one still running would go on to animate
// a cell reused for the next board. The walk over AllCells must therefore come before
// characterItems_ is emptied.
void CharacterGrid::Clear() {
    for (const auto& cell : AllCells()) {
        Tween::KillAll(cell->Owner());
        Tween::KillAll(*cell->characterText);
    }
    characterItems_.clear();
    characterPool_.ReturnAll();
    blockPool_.ReturnAll();
    highlightLetterPool_.ReturnAll();

    // The member is emptied before the bars are destroyed, so nothing can reach a dying bar
    // through it. Bars that are already gone are skipped.
    for (const auto& bar : std::exchange(highlights_, {})) {
        if (bar) bar->Owner().Destroy();
    }
    for (const auto& particle : std::exchange(hintParticles_, {})) {
        if (particle) particle->Destroy();
    }
    hintedCharacters_.clear();
    gridContainer_->Get<CanvasGroup>()->SetAlpha(0);
}

// The width holds the columns plus padding on both sides, measured in cells. A width of 1100 with
// 10 columns and a ratio of 0.5 gives 1100 / 11 = 100 per cell, with 50 of padding on each side.
float CharacterGrid::GetCellSize(Vector2Int size, float gridUIWidth) const {
    return gridUIWidth / (static_cast<float>(size.x) + 2 * paddingCellRatio);
}

float CharacterGrid::GetPaddingSize(Vector2Int size, float gridUIWidth) const {
    return paddingCellRatio * GetCellSize(size, gridUIWidth);
}

// Negative coordinates are refused before the casts to an unsigned type, which would turn them
// into huge indices. The row is checked first because the x limit comes from it.
CharacterGridItem& CharacterGrid::GetCharacterItemAt(Vector2Int position) const {
    if (position.y < 0 || position.y >= std::ssize(characterItems_)) {
        throw OutOfRangeError(fmt::format("y: {} is out of range", position.y));
    }
    const Cells& row = characterItems_[static_cast<std::size_t>(position.y)];
    if (position.x < 0 || position.x >= std::ssize(row)) {
        throw OutOfRangeError(fmt::format("x: {} is out of range", position.x));
    }
    return *row[static_cast<std::size_t>(position.x)];
}

// A point that cannot be converted is treated as local (0, 0). If the resulting cell lies outside
// the rows, GetCharacterItemAt throws.
CharacterGridItem& CharacterGrid::GetCharacterItemAtPosition(Vector2 worldPoint) const {
    const Vector2 point = gridContainer_->WorldToLocal(worldPoint).value_or(Vector2());
    return GetCharacterItemAt(GridGeometry::CellAt(gridContainer_->LocalRect(), currentBoard_->Size(), point));
}

CharacterGrid::Cells CharacterGrid::GetCharacterGridItems(Vector2Int start, Vector2Int end) const {
    Cells cells;
    for (const Vector2Int position : GridGeometry::Segment(start, end))
        cells.emplace_back(GetCharacterItemAt(position));
    return cells;
}

CharacterGrid::Cells CharacterGrid::GetCharacterItemsFromWordPosition(const WordPosition& wordPosition) const {
    return GetCharacterGridItems(wordPosition.StartPosition(), wordPosition.EndPosition());
}

// Reads the board and not the labels, so a block contributes its block character although its
// label is empty. Letters are collected as whole code points and encoded once at the end.
std::string CharacterGrid::GetWord(Vector2Int start, Vector2Int end) const {
    std::u32string word;
    for (const Vector2Int position : GridGeometry::Segment(start, end)) word += currentBoard_->GetCharAt(position);
    return Unicode::Encode(word);
}

bool CharacterGrid::IsOutOfGrid(Vector2Int position) const {
    return !GridGeometry::Contains(currentBoard_->Size(), position);
}

// Uses the font and scale of the grid's letters, so Setup must have computed currentScale_.
Label& CharacterGrid::CreateFloatingText(const std::string& text, Color color, Vector2 position) {
    auto& label = foundWordFloatingTextTemplate.Instantiate<Label>(gridOverlayContainer_);
    label.SetText(text);
    label.SetFont(letterFont);
    label.SetFontSize(letterFontSize);
    label.SetColor(color);

    SceneObject& letter = label.Owner();
    letter.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    letter.SetAnchoredPosition(position);
    letter.SetScale(currentScale_);
    // Keeps the text upright even when the grid around it is rotated.
    letter.SetWorldRotation(0);
    return label;
}

// Despite the name, the order is fixed: cell (2, 3) waits the base delay plus 5 times the delay
// between characters. The scale is set to 0 at once, so that a cell stays hidden during its delay.
void CharacterGrid::RandomSpawn() {
    for (const auto& cell : AllCells()) {
        cell->Owner().SetScale(0);
        Tweens::Scale(cell->Owner(), 1, durationForGridAppearingTween)
            .SetEase(Ease::OutBack)
            .SetDelay(durationBaseBetweenCharForGridAppearingTween +
                      durationBetweenCharForGridAppearingTween * WaveStep(*cell));
    }
}

void CharacterGrid::FadeAllNonHighlightedLetters() {
    for (const auto& cell : AllCells()) {
        // Cell (4, 6) is at step 10, so it starts after 0.25 seconds and is gone after 0.5.
        // AddCell sets the letter color again when the cell is reused.
        if (!cell->IsHighlighted) Tweens::Fade(*cell->characterText, 0, 0.25F).SetDelay(0.025F * WaveStep(*cell));
    }
}

// Only the width decides the cell size; the height follows from the number of rows.
void CharacterGrid::SetupGridContainer() {
    const Vector2Int size = currentBoard_->Size();
    currentCellSize_ = GetCellSize(size, Owner().Size().x);
    // Letters have scale 1 at cellSizeWithoutLetterScale: if that is 80, cells of 100 scale them
    // by 1.25.
    currentScale_ = currentCellSize_ / cellSizeWithoutLetterScale;
    Common::Log::Info(fmt::format("Grid Padding = {} (each sides)", paddingCellRatio * currentCellSize_));

    for (const auto& layer : {gridUnderlayContainer_, gridContainer_, gridOverlayContainer_}) {
        if (layer) layer->SetSize(Vector2(size) * currentCellSize_);
    }
}

// A pooled cell still carries the state of its last use, so every flag and label property that
// matters is set again here.
CharacterGridItem& CharacterGrid::AddCell(Vector2Int position) {
    const char32_t letter = currentBoard_->GetCharAt(position);
    auto& cell = characterPool_.Take<CharacterGridItem>(gridContainer_);
    cell.X = position.x;
    cell.Y = position.y;
    cell.isBlock = letter == BLOCK_CHAR;
    cell.IsHighlighted = cell.IsGreyedOut = cell.IsBeingSelected = false;
    // Rows run downward from the top-left anchor, hence the negated y: with cells of 100, cell (2,
    // 3) is placed at (200, -300).
    cell.Owner().Place(Anchor::TopLeft, Vector2(position.x, -position.y) * currentCellSize_, Vector2(currentCellSize_));
    if (cell.isBlock) blockPool_.Take(cell.Owner()).Stretch(Margins::All(BlockInset));

    Label& label = *cell.characterText;
    // A block keeps its label with empty text, so loops over all cells can use characterText
    // without a special case.
    label.SetText(cell.isBlock ? "" : Unicode::Encode(letter));
    label.SetFont(letterFont);
    label.SetFontSize(letterFontSize);
    label.SetColor(letterColor);
    label.Owner().SetScale(currentScale_);
    label.Owner().SetAnchoredPosition(ScaledLetterOffsetInCell());
    // Recorded after the label has been scaled and offset, so that it holds the final resting
    // position.
    cell.textStartLocalPosition = label.Owner().LocalPosition();
    return cell;
}

// Returns a flat copy, row by row. It is empty before the first Setup, so the first Clear has no
// cells to walk.
CharacterGrid::Cells CharacterGrid::AllCells() const {
    Cells cells;
    for (const Cells& row : characterItems_) cells.insert(cells.end(), row.begin(), row.end());
    return cells;
}

}  // namespace Vellamir::WordSearch
