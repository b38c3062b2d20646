/*
 * Turns pointer events into a run of letters and submits it as a word. A press opens `selection_`,
 * and drags of the same pointer go through FollowPointer, which snaps the end, cuts the run at a
 * block and lets ShowPath repaint the letters and the banner. The release closes the selection
 * before its path goes to the checker. FollowPointer, ShowPath and EndSelection dereference
 * `selection_`, so they may run only while it is set.
 */
#include <algorithm>

#include "Engine/Graphics/Image.h"
#include "Engine/Time/Time.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/Grid/GridGeometry.h"
#include "WordSearch/Game/Grid/SelectedWord.h"
#include "WordSearch/Game/Grid/WordHighlight.h"

namespace Vellamir::WordSearch {

using namespace Engine;

void CharacterGrid::StopInput() {
    inputAllowed_ = false;
    if (!selection_) return;
    EndSelection();
    selectedWord->Clear();
}

void CharacterGrid::OnPointerDown(const PointerEvent& event) {
    if (!inputAllowed_ || selection_) return;
    const CharacterGridItem& cell = GetCharacterItemAtPosition(event.position);
    if (cell.isBlock) return;

    // The path starts empty, so FollowPointer sees a change and shows the first letter. Start and
    // end are equal, so it plays no note for this cell, and the first note is played below.
    selection_ = Selection{.pointerId = event.pointerId, .start = cell.Position(), .end = cell.Position()};
    selectingHighlight_->UseLastColorAndTexture();
    selectingHighlight_->Owner().SetActive(true);
    FollowPointer(event.position, false);
    SoundsList::Instance().SelectionNote(1)->Play();
}

void CharacterGrid::OnDrag(const PointerEvent& event) {
    if (selection_ && selection_->pointerId == event.pointerId) FollowPointer(event.position, true);
}

void CharacterGrid::OnPointerUp(const PointerEvent& event) {
    if (!selection_ || selection_->pointerId != event.pointerId) return;
    // Closing first unmarks the letters and hides the bar before a found word is handled. The path
    // lives on in the returned copy.
    Selection selection = EndSelection();
    if (selection.path.size() < 2) {
        selectedWord->Clear();
        return;
    }
    if (TrySubmit(selection.path)) return;

    // A quick finger often slips one cell past the word. The retry shows on the banner what it tries, so a refusal
    // lifted at once ends on the selection without its last letter.
    if (Time::SinceStart() > selection.lastCharacterPickTime + MAX_DELAY_TO_SKIP_LAST_CHARACTER) return;
    selection.path.pop_back();
    TrySubmit(selection.path);
}

void CharacterGrid::FollowPointer(Vector2 position, bool isProgressing) {
    pointerPosition_ = position;
    const Vector2Int start = selection_->start;
    const Vector2Int end =
        GridGeometry::Snap(currentBoard_->Size(), start, GetCharacterItemAtPosition(position).Position());

    Cells path = GetCharacterGridItems(start, end);
    if (std::exchange(selection_->end, end) != end) {
        SoundsList::Instance().SelectionNote(static_cast<int>(path.size()))->Play();
    }

    // OnPointerDown refuses to start on a block, so a block here has a cell before it and the cut
    // path keeps at least one. With A, B, block, D, the bar is given D as its end and B as the
    // last cell before the block, while the path keeps A and B.
    const auto block = std::ranges::find_if(path, [](const auto& cell) { return cell->isBlock; });
    const CharacterGridItem* lastBeforeBlock = block == path.end() ? nullptr : std::prev(block)->Get();
    PositionHighlight(*selectingHighlight_, *path.front(), *path.back(), lastBeforeBlock, isProgressing, false);
    path.erase(block, path.end());
    if (path != selection_->path) ShowPath(std::move(path));
}

void CharacterGrid::ShowPath(Cells path) {
    // Must run before the marks are cleared. Going from three letters to four renews the time;
    // going back to three does not, as those are still marked.
    if (!std::ranges::all_of(path, [](const auto& cell) { return cell->IsBeingSelected; })) {
        selection_->lastCharacterPickTime = Time::SinceStart();
    }
    // The old and new paths can share cells, so marking before deselecting would lose the shared
    // marks.
    for (const auto& cell : selection_->path) Deselect(*cell);
    for (const auto& cell : path) cell->IsBeingSelected = true;

    const CharacterGridItem& first = *path.front();
    const CharacterGridItem& last = *path.back();
    SetTextColorAndFont(first, last, letterHighlightedColor, false, WordHighlight::GetHighlighterFont(), false);
    ScaleUpLetter(last);
    selectedWord->SetSelectedWord(GetWord(first.Position(), last.Position()),
                                  selectingHighlight_->BackgroundImage().GetColor());
    selection_->path = std::move(path);
}

void CharacterGrid::Deselect(CharacterGridItem& cell) {
    cell.IsBeingSelected = false;
    SetTextColorAndFont(cell, cell, letterColor, false, letterFont, true);
    ScaleDownLetter(cell);
}

CharacterGrid::Selection CharacterGrid::EndSelection() {
    Selection selection = *std::exchange(selection_, std::nullopt);
    for (const auto& cell : selection.path) Deselect(*cell);
    selectingHighlight_->Owner().SetActive(false);
    return selection;
}

bool CharacterGrid::TrySubmit(const Cells& path) {
    const Vector2Int from = path.front()->Position();
    const Vector2Int to = path.back()->Position();
    selectedWord->SetSelectedWord(GetWord(from, to), selectingHighlight_->BackgroundImage().GetColor());

    const std::optional<WordPosition> word = checker_->TryGetNotFoundWordPosition(from, to);
    if (word) {
        OnWordFound(*word, path);
    } else {
        selectedWord->SetWrongWord();
    }
    return word.has_value();
}

}  // namespace Vellamir::WordSearch
