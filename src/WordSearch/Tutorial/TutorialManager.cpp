/*
 * Runs the guided first board as a chain of steps. `Init` takes the board and listens to the game,
 * then a routine waits for the screen and calls `NextWord`, which picks a word and leaves its
 * display to `ShowWord`. Finding that word leads back to `NextWord`, until no word is left or the
 * board is completed and `OnTutorialFinished` cleans up. Steps that resume after a wait check
 * `IsBoardInPlay` again, as the player may have finished or left the board meanwhile.
 */
#include "WordSearch/Tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>

#include "Common/Services/ApplicationPlayToken.h"
#include "Common/UI/Kit/Style.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Input/Input.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Tutorial/TutorialHand.h"
#include "WordSearch/Tutorial/TutorialMessagePopup.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;

struct State {
    Handle<TutorialManager> instance;
};

GameManager& GameManagerOrThrow() {
    if (const auto game = GameManager::Instance()) return *game;
    throw InvalidOperationError("GameManager is null. Action: has GameManager been added to the scene.");
}

Vector2 WorldPositionOf(const GameScreen& screen, Vector2Int cell) {
    if (!screen.CharacterGrid()) throw InvalidOperationError("CharacterGrid is null");
    return screen.CharacterGrid()->GetCharacterItemAt(cell).WorldPosition();
}

// Clamping keeps each channel within two hex digits: (1, 0, 1) gives #FF00FF, and 0.5 rounds from
// 127.5 to 128, or 80.
std::string Colored(const std::string& text, Color color) {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return Format("<color=#{0:X2}{1:X2}{2:X2}>{3}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace

Handle<TutorialManager> TutorialManager::Instance() {
    return PerRun<State>().instance;
}

void TutorialManager::OnCreated() {
    PerRun<State>().instance = this;
    // The screen may not exist yet, and `HideHand` throws without a hand.
    if (Hand()) HideHand();
}

Handle<GameScreen> TutorialManager::Screen() {
    return UIManager::TryGetScreen<GameScreen>();
}

Handle<SceneObject> TutorialManager::Hand() {
    const auto screen = Screen();
    if (!screen || !screen->TutorialHand()) return {};
    return screen->TutorialHand()->Owner();
}

SceneObject& TutorialManager::HandOrThrow() {
    if (const auto hand = Hand()) return *hand;
    throw InvalidOperationError("Hand is null");
}

// The game must hold this very board, not merely some board in play. A completed board no longer
// counts, which `GameManager_WordFound` relies on.
bool TutorialManager::IsBoardInPlay() const {
    const auto game = GameManager::Instance();
    return board_ && game && game->Board() == board_ && game->IsBoardInPlay() && !board_->IsCompleted();
}

void TutorialManager::Init(std::shared_ptr<BoardManager> board) {
    board_ = std::move(board);
    TopBar::Instance()->Hide();
    if (const auto screen = Screen()) screen->HideTutorialTextBox(true);

    GameManager& game = GameManagerOrThrow();
    game.WordFound.Subscribe(this, &TutorialManager::GameManager_WordFound);
    game.BoardCompleted.Subscribe(this, &TutorialManager::FinishIfBoardIsCompleted);

    // Throws when the screen or its hand is missing, so the next line can use the hand unchecked.
    HideHand();
    Hand()->SetAsLastSibling();
    BeginWhenScreenOpens();
    Service<Publisher>().ShowBanner({.position = BannerPosition::Bottom});
}

Routine TutorialManager::BeginWhenScreenOpens() {
    while (Screen() && Screen()->CurrentState() != Common::UIState::Opened) co_await NextFrame();
    co_await WaitSeconds(1);
    if (IsBoardInPlay()) NextWord();
}

void TutorialManager::NextWord() {
    HideHand();
    RemoveHighlights();
    // Stops a `ShowWord` that is still waiting, which would otherwise show its word late.
    pendingStep_.Stop();

    const std::vector<WordPosition> remaining = board_->GetNonFoundWordPositions(WordType::Normal, false);
    // Goes through the words in board order and skips those already found. With three words, if
    // the second was found while the first was being taught, the counter goes from 1 to 3 and the
    // third is shown. As it is then the only one remaining, it gets the popup. After the increment
    // the counter is the word's number from 1, as `CurrentText` needs.
    while (!remaining.empty() && nWordShown_ < board_->GetWordAmount()) {
        const std::string& text = board_->GetWordPositionAt(nWordShown_++).word;
        const auto next = std::ranges::find_if(
            remaining, [&](const WordPosition& position) { return Unicode::EqualsIgnoreCase(position.word, text); });
        if (next == remaining.end()) continue;

        currentWordPosition_ = *next;
        Screen()->HideTutorialTextBox(false);
        pendingStep_ = ShowWord(remaining.size() == 1);
        return;
    }
    OnTutorialFinished();
}

Routine TutorialManager::ShowWord(bool isLast) {
    co_await WaitUnscaledSeconds(timeBetweenAction);
    if (!IsBoardInPlay()) co_return;

    const Handle<GameScreen> screen = Screen();
    if (isLast) {
        // The last word gets neither highlight nor hand. The focus goes once the popup closes, by
        // which time the screen may be gone.
        co_await UIManager::AddPopup<TutorialMessagePopup>()
            .Init(CurrentText(), Localization::Translate("GotIt"), {})
            .OpenAndWaitClose();
        if (screen) screen->StopTutoFocus();
    } else {
        currentHighLights_ = screen->AddTutoFocus(*currentWordPosition_);
        DisplayHand();
        DisplayText();
    }
}

std::string TutorialManager::CurrentText() const {
    // Formats twice: the number makes the key, such as `FTUEWord1Description`, and the coloured
    // word then fills the translated text.
    const std::string term = Format(descriptionLocalizationKeyFormat, nWordShown_);
    return Format(Localization::Translate(term), Colored(currentWordPosition_->word, tutorialTextColor));
}

void TutorialManager::DisplayText() {
    const WordPosition& word = *currentWordPosition_;
    GameScreen& screen = *Screen();
    const float top =
        std::max(WorldPositionOf(screen, word.StartPosition()).y, WorldPositionOf(screen, word.EndPosition()).y);
    // The box normally goes above the word, but below its top when the word touches the first row.
    // With `top` at 1000 and an offset of 300, that is 1300 or 700.
    const bool touchesTopRow = word.MinPosition().y == 0;
    screen.SetupAndShowTutorialTextBox(CurrentText(), top + (touchesTopRow ? -1.0F : 1.0F) * tutorialTextYOffset);
}

void TutorialManager::DisplayHand() {
    SceneObject& hand = HandOrThrow();
    const Vector2 first = WorldPositionOf(*Screen(), currentWordPosition_->StartPosition());
    const Vector2 last = WorldPositionOf(*Screen(), currentWordPosition_->EndPosition());

    handSequence_.Kill();
    hand.SetActive(true);
    hand.SetWorldPosition(first);
    hand.SetScale(3);
    hand.SetRotation(-15);
    Image& picture = *hand.GetInChildren<Image>();
    // `OnFrame` may have hidden the picture during a touch.
    picture.Owner().SetActive(true);
    picture.SetAlpha(0);

    // Follows once the hand has landed on the first letter. One pass takes 0.5 + 2 + 0.5 = 3
    // seconds, and the yoyo plays it backwards, so the hand rests a full second at either end. It
    // is stored in `handSequence_` as well, so that one `Kill` stops whichever part is running.
    const auto sweep = [this, self = Handle(this), &hand, last] {
        if (!self) return;
        handSequence_ = Tween::Sequence(hand)
                            .AppendInterval(0.5F)
                            .Append(Tweens::Move(hand, last, 2).SetEase(Ease::Linear))
                            .AppendInterval(0.5F)
                            .SetLoops(Tween::Forever, LoopType::Yoyo);
    };
    handSequence_ = Tween::Sequence(hand)
                        .Append(Tweens::Scale(hand, 1, 1))
                        .Join(Tweens::Rotate(hand, 0, 1))
                        .Join(Tweens::Fade(picture, 1, 0.5F))
                        .OnComplete(sweep);
}

void TutorialManager::HideHand() {
    handSequence_.Kill();
    HandOrThrow().SetActive(false);
}

void TutorialManager::RemoveHighlights() {
    for (const auto& image : std::exchange(currentHighLights_, {})) {
        if (image) image->Owner().Destroy();
    }
}

// Switches only the picture, the hand's first child, so whether the hand itself is active stays up
// to `DisplayHand` and `HideHand`.
void TutorialManager::OnFrame() {
    if (!IsBoardInPlay()) return;
    // The hand makes way for the player's own.
    const auto hand = Hand();
    if (hand && !hand->Children().empty()) hand->Children().front()->SetActive(!Input::IsPointerDown());
}

void TutorialManager::GameManager_WordFound(const WordPosition& word) {
    if (IsBoardInPlay()) {
        // Only the word being taught moves the tutorial on. Before the first one is chosen the
        // optional is empty and equals no word.
        if (!UserDatas::TutoIsCompleted() && word == currentWordPosition_) NextWord();
    } else {
        // Not left to `BoardCompleted`, which only comes after the reward.
        FinishIfBoardIsCompleted();
    }
}

void TutorialManager::FinishIfBoardIsCompleted() {
    if (board_ && board_ == GameManagerOrThrow().Board() && board_->IsCompleted()) OnTutorialFinished();
}

Task<> TutorialManager::OnTutorialFinished() {
    const Handle game = GameManagerOrThrow();
    if (!Screen()) {
        throw InvalidOperationError("GameScreen is null. Action: has GameScreen been added to the scene.");
    }
    // Set before the wait, so that words found during it no longer call `NextWord`. The screen
    // check comes earlier still, so a missing screen throws without marking the tutorial
    // completed.
    UserDatas::SetTutoIsCompleted(true);

    StopAllRoutines();
    HideHand();
    Screen()->HideTutorialTextBox(false);
    Screen()->StopTutoFocus();

    const auto delay = std::chrono::milliseconds(static_cast<int>(timeBetweenAction * 1000));
    co_await Delay(delay, Common::ApplicationPlayToken::Token());
    board_.reset();
    // The game may have gone during the wait, and its events with it.
    if (!game) co_return;
    game->WordFound.Unsubscribe(this);
    game->BoardCompleted.Unsubscribe(this);
}

TutorialManager& AddTutorialManager(SceneObject& scene) {
    auto& manager = scene.AddChild("TutorialManager").Add<TutorialManager>();
    // Replaces the class's default colour.
    manager.tutorialTextColor = Common::Style::Alert;
    return manager;
}

}  // namespace Vellamir::WordSearch
