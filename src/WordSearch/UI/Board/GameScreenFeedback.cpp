// What the game screen animates for found words, idle players and solved boards.

#include <algorithm>

#include "Common/UI/Kit/Style.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCounter.h"
#include "WordSearch/CurrencyWallet/StarsInWordListCurrencyWallet.h"
#include "WordSearch/CustomizationHighlighters/CustomHighlighters.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/Boosters/BoosterButton.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/UI/Board/CongratsEndAnim.h"
#include "WordSearch/UI/Board/CongratsMessageAnim.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"
#include "WordSearch/UI/Widgets/ButtonEnablable.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Style = Common::Style;

// Copies of the letters fly to the counter's icon while the cells themselves stay in the grid.
// Each copy destroys itself when its own sequence ends.
void GameScreen::OnNonListedWordFound(const WordPosition& wordPosition, int nNonListed,
                                      WordSearch::CharacterGrid& grid) {
    constexpr float Flight = 0.75F;
    // Asked once, outside the loop, so that the letters of one word share a colour. Without a
    // highlighter look they take the grid's letter colour.
    const auto* look = GameSettings::CustomHighlightersSO().GetNextTextureDatasFromCurrentHighlighter();
    const Color color = look ? look->BackgroundColor() : grid.letterColor;

    for (const auto& cell : grid.GetCharacterItemsFromWordPosition(wordPosition)) {
        Label& label = grid.CreateFloatingText(cell->characterText->Text(), color, cell->Owner().AnchoredPosition());
        SceneObject& letter = label.Owner();
        Tween::Sequence(letter)
            .Append(Tweens::Move(letter, nonListedWordIcon->WorldPosition(), Flight))
            .Append(Tweens::Fade(label, 0, Flight / 2))
            .Append(Tweens::Scale(letter, 0, Flight))
            .OnComplete([&letter] { letter.Destroy(); });
    }
    // The delay equals the flight time, so the button bounces as the letters arrive. The number
    // changes 0.25 seconds into the bounce, halfway through it, and not before the letters are
    // there.
    Tween::Sequence(*this)
        .SetDelay(Flight)
        .Append(Tweens::PunchScale(nonListedWordEnable->Owner(), Vector2(0.2F), 0.5F, {.vibrato = 0, .elasticity = 1}))
        .InsertCallback(0.25F, [this, nNonListed] { SetNonListedWordsQuantity(nNonListed); });
}

// The position is taken by value because the coroutine goes on after its caller has moved on; a
// reference could dangle once it has been suspended.
Routine GameScreen::OnStarWordFound(WordPosition wordPosition) {
    co_await wordList->DoStarAnimation(wordPosition);
    const BoardManager& board = *characterGrid->CurrentBoard();
    // The counts are read after the wait, so the counter shows them as they stand when the star's
    // animation is over.
    wordList->StarsWallet()->StarsCounter()->UpdateStars(board.GetWordAmount(WordType::Star),
                                                         board.GetFoundWordsAmount(WordType::Star), false);
}

void GameScreen::ShakeHint() {
    // A second shake must not start during the first: `rest` would be read from a button in
    // mid-move, and the button would settle in the wrong place. A locked booster is invisible and
    // does not shake.
    if (hintShake_.IsActive() || !hintBoosterButton->IsUnlocked()) return;
    SceneObject& button = hintBoosterButton->Owner();
    const Vector2 rest = button.AnchoredPosition();
    hintShake_ = Tween::Sequence(*this)
                     .Append(Tweens::MoveAnchored(button, rest + Vector2(0, 5), 0.25F).SetEase(Ease::InSine))
                     .Append(Tweens::MoveAnchored(button, rest, 0.5F).SetEase(Ease::OutSine));
}

void GameScreen::PlayCongratsMessageAnim(const std::string& message) {
    // In the strip between the last letters and the buttons, so that it hides neither; smaller where a tall board
    // leaves less room, though never so small that it cannot be read.
    const Rect letters = LettersRect();
    // Without a board the rectangle is empty, and the message keeps its last place and scale.
    if (!letters.IsEmpty()) {
        constexpr float Margin = 6;
        SceneObject& toast = congratsMessageAnim->Owner();
        const float buttonsTop = buttonsArea->WorldBounds().max.y;
        // Only the height changes: letters that end at 500 above buttons that reach 400 put the
        // message at 450.
        toast.SetWorldPosition({toast.WorldPosition().x, (letters.min.y + buttonsTop) / 2});
        const float room = buttonsTop - letters.min.y - 2 * Margin;
        toast.SetScale(std::clamp(room / toast.Size().y, Style::SmallestText / Style::HeadingText, 1.0F));
    }
    congratsMessageAnim->SetMessage(message);
    congratsMessageAnim->Play();
}

// Starts everything at once and hands on the task of the celebration without waiting itself. The
// trigger "Hide" comes 0.5 seconds into the opening, well before that task completes, so the board
// clears away while the emblem appears.
Task<> GameScreen::PlayCongratsEndAnim() {
    fxContainer->SetActive(true);
    characterGrid->FadeAllNonHighlightedLetters();
    return congratsEndAnim->Play([this] { animator->SetTrigger("Hide"); });
}

void GameScreen::HideEverythingWithTransition(float duration) {
    TopBar::Instance()->Hide();

    // It would put the areas back in their places.
    uiContainer->Get<VerticalLayout>()->SetEnabled(false);
    // Each area keeps its x and moves past an edge by its own full height, which puts it out of
    // sight wherever its pivot lies. On a screen 1920 high, a word list of 200 goes up to 2120 and
    // buttons of 200 go down to -200. `InBack` first draws them back a little.
    const auto slide = [duration](SceneObject& area, float y) {
        Tweens::Move(area, {area.WorldPosition().x, y}, duration).SetEase(Ease::InBack);
    };
    slide(*wordListArea, wordListArea->Size().y + Screen::LogicalSize.y);
    slide(*buttonsArea, -buttonsArea->Size().y);
    slide(*gridArea, -gridArea->Size().y);

    // The effects do not all have to sit in the three areas that slide away, so they are stopped
    // across the whole screen.
    for (const auto& effect : Owner().GetAllInChildren<ParticleEffect>()) effect->Stop();
}

}  // namespace Vellamir::WordSearch
