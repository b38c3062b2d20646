#pragma once

#include <string>
#include <vector>

#include "Common/UI/Screens/BaseScreen.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "WordSearch/Datas/BoardTypes.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class BoardManager;
class BoosterButton;
class ButtonEnablable;
class CharacterGrid;
class CongratsEndAnim;
class CongratsMessageAnim;
class GameManager;
class TutorialHand;
class WordList;
enum class Consumable;

/// The screen of one board. It decides nothing: `GameManager` drives it, and gets its button presses.
class GameScreen final : public Common::BaseScreen {
public:
    /// The height that the word list, the grid and the buttons share.
    Engine::Handle<Engine::SceneObject> targetedArea;
    /// The column of the three areas below.
    Engine::Handle<Engine::SceneObject> uiContainer;
    Engine::Handle<Engine::SceneObject> wordListArea;
    Engine::Handle<Engine::SceneObject> gridArea;
    Engine::Handle<Engine::SceneObject> buttonsArea;

    Engine::Handle<Engine::Label> levelWordCategory;
    Engine::Handle<Engine::Label> levelIndex;
    Engine::Handle<WordSearch::CharacterGrid> characterGrid;
    Engine::Handle<WordSearch::WordList> wordList;

    Engine::Handle<Engine::SceneObject> fxContainer;
    Engine::Handle<CongratsEndAnim> congratsEndAnim;
    Engine::Handle<CongratsMessageAnim> congratsMessageAnim;
    /// Takes the trigger "Hide".
    Engine::Handle<Engine::Animator> animator;

    Engine::Handle<BoosterButton> fanBoosterButton;
    Engine::Handle<BoosterButton> hintBoosterButton;
    Engine::Handle<BoosterButton> rotateBoosterButton;
    Engine::Handle<Engine::Button> hintCheatButton;
    Engine::Handle<ButtonEnablable> dailyChallengeShortcutButton;
    Engine::Handle<ButtonEnablable> freeCoinsButton;
    Engine::Handle<ButtonEnablable> nonListedWordEnable;
    Engine::Handle<Engine::Label> nonListedWordQuantityText;
    /// Where the letters of a non-listed word fly to.
    Engine::Handle<Engine::SceneObject> nonListedWordIcon;

    Engine::Handle<WordSearch::TutorialHand> hand;
    /// Carries a `TutorialTextBox`.
    Engine::Handle<Engine::SceneObject> tutorialTextBox;
    Engine::Color tutoFocusDarkPanelColor{0, 0, 0, 0.3F};
    /// How much larger than a bar the hole over the focused word is.
    float focusHighlightOffset = 10;

    Engine::Handle<Engine::Label> LevelIndex() const { return levelIndex; }
    Engine::Handle<WordSearch::CharacterGrid> CharacterGrid() const { return characterGrid; }
    Engine::Handle<WordSearch::WordList> WordList() const { return wordList; }
    Engine::Handle<WordSearch::TutorialHand> TutorialHand() const { return hand; }

    // Setting a board up

    /// Fits the grid's area to a board of that many columns and rows.
    void PrepareSize(Engine::Vector2Int size);
    void LogStatus() const;
    /// Shows the titles and the shortcuts.
    void GameIsSetup(LevelMode levelMode, const BoardManager& board);
    /// Completes when the first-time hints that are due have been played, one after the other.
    Engine::Task<> SetupBoosterButtonsAndTryPlayTuto();
    void ShowUiContainer();
    void HideUiContainer();

    // Buttons. The boosters stay off unless the board is in play.

    void SetActiveBonusButton(bool isActive);
    void SetActiveFan(bool isActive);
    void UnactiveAllButtons();
    void UpdateCostAndQuantity();
    void SetActiveNonListedWordsButton(bool isActive);
    void SetNonListedWordsQuantity(int quantity);
    void ShakeHint();

    // Feedback

    void OnNonListedWordFound(const WordPosition& wordPosition, int nNonListed, WordSearch::CharacterGrid& grid);
    Engine::Routine OnStarWordFound(WordPosition wordPosition);
    void PlayCongratsMessageAnim(const std::string& message);
    Engine::Task<> PlayCongratsEndAnim();
    void HideEverythingWithTransition(float duration);

    // Tutorial

    /// Darkens all but the word, on the grid and in the list. The caller destroys the images' objects to close the
    /// holes.
    std::vector<Engine::Handle<Engine::Image>> AddTutoFocus(const WordPosition& wordPosition);
    void StopTutoFocus();
    void SetupAndShowTutorialTextBox(const std::string& description, float worldY);
    /// `disable` skips the animation.
    void HideTutorialTextBox(bool disable);

private:
    void OnStarted() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnLateFrame() override;

    bool IsBoardInPlay() const;
    Engine::Routine UseBooster(Engine::Task<> (GameManager::*booster)());
    void FanButton_Click();
    void HintWordButton_Click();
    void RotateButton_Click();
    void HintCheatButton_OnClick();
    void Consumables_ConsumableAmountUpdated(Consumable consumable, int finalValue, int delta);
    Engine::Image& AddTutoHole();
    /// Where the letters of the board are drawn, in the world; empty without a board.
    Engine::Rect LettersRect() const;

    Engine::Handle<Engine::Image> tutoFocusDarkPanel_;
    std::vector<Engine::Handle<BoosterButton>> boosterButtons_;
    Engine::Tween hintShake_;
};

void GameScreenTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
