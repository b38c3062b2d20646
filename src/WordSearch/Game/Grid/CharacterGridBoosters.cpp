/*
 * Runs the grid's boosters: the first-letter hint, the fan that blows away letters outside every
 * word, and the half turn. The hint lets a trail fly to the cell and then leaves a one-cell bar
 * there. The fan and the rotation are tweens whose callers await one shared completion source, so
 * the two cannot run together, and `SetResult` settles it when the tween ends.
 * `ComputeNWordForFan` has to run before a fan or a replay of saved fan keys, because both rely on
 * the batch size it stores.
 */
#include <algorithm>
#include <cmath>
#include <ranges>

#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/Grid/GridGeometry.h"
#include "WordSearch/Game/Grid/WordHighlight.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {

using namespace Engine;

// Takes the word by value because the coroutine still reads it after the trail's flight, when a
// caller's reference could be gone. Without a `GameScreen` or a list item the trail is skipped and
// the mark appears at once.
Task<> CharacterGrid::ShowFirstLetterHint(WordPosition wordPosition, bool playAnim) {
    const Vector2Int first = wordPosition.StartPosition();
    const auto screen = Owner().GetInParents<GameScreen>();
    if (playAnim && screen) {
        const auto item = screen->WordList()->GetWordFromWordPosition(wordPosition);
        if (item) co_await PlayHintParticles(first, *item);
        // The grid can be destroyed while the trail flies, so nothing of it may be touched before
        // this check.
        if (!IsAlive()) co_return;
    }
    // Start and end are the same cell, which gives a bar one cell long in the selection's look.
    // Its colour is kept with the hint.
    const WordHighlight& mark = HighlightWord(first, first, true, false, true);
    hintedCharacters_.push_back({GetCharacterItemAt(first), wordPosition.direction, mark.BackgroundImage().GetColor()});
}

Task<> CharacterGrid::PlayHintParticles(Vector2Int firstLetterPosition, const WordListItem& item) {
    SceneObject& cell = GetCharacterItemAt(firstLetterPosition).Owner();
    SceneObject& trail = hintTrailParticle.Instantiate(Owner().Parent());
    trail.SetWorldPosition(item.WorldPosition());
    const float distance = glm::distance(item.WorldPosition(), cell.WorldPosition());
    // At the default speed of 30 the trail covers 3000 units a second, so 660 units take 0.22 s.
    // Anything under 600 still takes 0.2 s, and anything over 750 only 0.25 s.
    const float flight = std::clamp(distance / (hintTrailParticleSpeed * 100), hintTrailAnimationMinDuration,
                                    hintTrailAnimationMaxDuration);

    const auto arrive = [this, &cell, &trail] {
        ParticleEffect& effect = *trail.GetInChildren<ParticleEffect>();
        effect.Stop();
        // The trail stops emitting first and is destroyed only after the longest particle
        // lifetime, so that particles already born can fade out.
        Tween::DelayedCall(trail, effect.lifetime.max, [&trail] { trail.Destroy(); });
        SceneObject& sparkle = hintLetterParticle.Instantiate(cell);
        sparkle.SetScale(currentScale_);
        hintParticles_.emplace_back(sparkle);
    };
    return IgnoreResult(Tween::Sequence(*this)
                            .Append(Tweens::Move(trail, cell.WorldPosition(), flight).SetEase(Ease::InSine))
                            .Join(Tweens::Scale(trail, trail.Scale().x + 10, flight))
                            .AppendInterval(intervalBetweenParticles)
                            .OnComplete(arrive)
                            .Finished());
}

// Counts greyed letters too, so the batch stays the same size however many fans were used. Rounded
// up: 7 useless letters at a ratio of 0.5 give 4.
void CharacterGrid::ComputeNWordForFan() {
    nRemovedLetterPerFan_ = CeilToInt(nLetterRemovedPerFanRatio * static_cast<float>(UselessCells().size()));
}

bool CharacterGrid::HasUselessLetters() const {
    // The first test matters when no letter is useless: the batch is then 0, and 0 >= 0 would
    // report letters to remove. With 7 letters and a batch of 4, one fan leaves 3, and this turns
    // false.
    return nRemovedLetterPerFan_ > 0 && std::ssize(CellsLeftForFan()) >= nRemovedLetterPerFan_;
}

Task<bool> CharacterGrid::RemoveUselessLetters() {
    if (isUsingFan_) return FromResult(false);
    // A rotation still pending is what leaves a source here. The caller then awaits that rotation,
    // and no fan starts.
    if (currentTaskCompletionSource_) return currentTaskCompletionSource_->GetTask();

    isUsingFan_ = true;
    if (const auto screen = Owner().GetInParents<GameScreen>()) screen->SetActiveFan(false);

    SceneObject& region = *Owner().Parent();
    const Vector2 rest = region.AnchoredPosition();
    const float sway = GameSettings::FanGridRotationDuration();
    Tween::Sequence(*this)
        .Append(Tweens::MoveAnchored(region, rest + Vector2(100, 0), sway))
        .Join(Tweens::Rotate(region, -2, sway))
        .AppendInterval(0.8F)
        .Append(Tweens::MoveAnchored(region, rest, sway))
        .Join(Tweens::Rotate(region, 0, sway))
        .OnComplete([this] {
            isUsingFan_ = false;
            SetResult(true);
        });

    // The list is built before the loop, so greying cells does not shift it. If fewer cells than a
    // batch are left, `take` stops at the last one. Letters leave in turn, after 0.115 s, 0.13 s
    // and so on.
    for (float delay = 0.1F; const auto& cell : CellsLeftForFan() | std::views::take(nRemovedLetterPerFan_)) {
        ShowUselessCharacterGridItem(*cell, delay += 0.015F);
    }
    return currentTaskCompletionSource_.emplace().GetTask();
}

void CharacterGrid::ShowUselessCharacterGridItem(CharacterGridItem& cell, float delay) {
    currentBoard_->AddHiddenLetterPositionFromFan(GridGeometry::FanKey(cell.Position()));
    // Must come before the cell is greyed, since `ScaleDownLetter` ignores greyed cells and a
    // letter that was scaled up would stay large.
    ScaleDownLetter(cell);
    cell.IsGreyedOut = true;

    Label& letter = *cell.characterText;
    // Copied before the letter turns grey, so the flying copy keeps the old colour. The cell greys
    // at once; only the copy waits for `delay`.
    Label& copy = CreateFloatingText(letter.Text(), letter.GetColor(), cell.Owner().AnchoredPosition());
    letter.SetColor(greyedOutColor);

    Random& random = Random::Shared();
    const Vector2 drift{random.Range(200.0F, 500.0F), random.Range(-250.0F, 250.0F)};
    const float turn = random.Range(180.0F, 270.0F);
    const float duration = GameSettings::FanLettersAnimationDuration();
    SceneObject& flying = copy.Owner();
    Tween::Sequence(flying)
        .SetDelay(delay)
        .Append(Tweens::Move(flying, flying.WorldPosition() + drift, duration))
        .Join(Tweens::Scale(flying, 1.25F, duration))
        .Join(Tweens::Rotate(flying, flying.Rotation() + turn, duration))
        .Join(Tweens::Fade(copy, 0, duration))
        .OnComplete([&flying] { flying.Destroy(); });
}

void CharacterGrid::ShowLetterFan(const std::string& letterRowAndColToShow) {
    // Two cells can share a key. Fans take whole batches in reading order, so their count tells if the later one went.
    const std::int64_t nTaken = std::int64_t{currentBoard_->State()->NUsedFan()} * nRemovedLetterPerFan_;
    // All useless cells, greyed or not, so that an index means the same place in the fans' order
    // on every call.
    const Cells cells = UselessCells();
    bool isFirstMatch = true;
    for (int index = 0; index < std::ssize(cells); ++index) {
        if (GridGeometry::FanKey(cells[index]->Position()) != letterRowAndColToShow) continue;
        // The first match is always shown. With 2 fans of 5 used, indices 0 to 9 are taken, so of
        // two matches at 3 and 12 only the one at 3 is shown.
        if (std::exchange(isFirstMatch, false) || index < nTaken) ShowUselessCharacterGridItem(*cells[index], 0);
    }
}

Task<bool> CharacterGrid::RotateLevel() {
    if (IsRotatingGrid() || isUsingFan_) return FromResult(false);
    if (currentTaskCompletionSource_) return currentTaskCompletionSource_->GetTask();

    const float start = Owner().Rotation();
    const float duration = std::max(rotationDuration, scaleDuration);
    const auto pose = [this, start](float time) {
        // The angle of a straight blend between two opposite orientations: slow at both ends.
        const float progress = Clamp01(rotateCurve.Evaluate(time / rotationDuration));
        // Progress 0.25 gives 37 degrees where an even turn would give 45, 0.5 gives 90, and 1
        // gives exactly 180.
        TurnTo(start + 2 * glm::degrees(std::atan2(progress, 1 - progress)));
        Owner().SetScale(scaleCurve.Evaluate(time / scaleDuration));
    };
    rotateRoutine_ = Tweens::Value(*this, 0, duration, duration, pose).SetEase(Ease::Linear).OnComplete([this, start] {
        // Cleared before the task is settled, so that a caller resuming from it no longer finds a
        // rotation active.
        rotateRoutine_ = {};
        // Sets the exact final angle and keeps it below a full turn: from 180, the end is 0 and
        // not 360.
        TurnTo(std::fmod(start + 180, 360.0F));
        SetResult(true);
    });
    currentBoard_->UseRotation();
    return currentTaskCompletionSource_.emplace().GetTask();
}

// Drops a running turn, whose caller gets false, and puts the grid straight into the board's
// rotation at full scale. A fan's pending task is left alone. Needs a board.
void CharacterGrid::ResetRotation() {
    if (IsRotatingGrid()) {
        rotateRoutine_.Kill();
        SetResult(false);
    }
    Owner().SetScale(1);
    TurnTo(currentBoard_->CurrentRotation());
}

void CharacterGrid::SetResult(bool result) {
    // The member is emptied before the result is set, so code resuming from the task can start
    // another booster. With nothing pending this does nothing.
    if (const auto source = std::exchange(currentTaskCompletionSource_, std::nullopt)) source->TrySetResult(result);
}

CharacterGrid::Cells CharacterGrid::UselessCells() const {
    if (!currentBoard_) return {};
    const auto used = currentBoard_->GetUsedLetterMatrix();
    Cells cells = AllCells();
    std::erase_if(cells, [&](const auto& cell) {
        // The matrix is indexed by row first, then column.
        return used[static_cast<std::size_t>(cell->Y)][static_cast<std::size_t>(cell->X)];
    });
    return cells;
}

CharacterGrid::Cells CharacterGrid::CellsLeftForFan() const {
    Cells cells = UselessCells();
    std::erase_if(cells, [](const auto& cell) { return cell->IsGreyedOut; });
    return cells;
}

void CharacterGrid::TurnTo(float degrees) {
    Owner().SetRotation(degrees);
    // Each cell turns back by the same angle, so the letters stay upright while their places move.
    for (const auto& cell : AllCells()) cell->Owner().SetRotation(-degrees);
}

}  // namespace Vellamir::WordSearch
