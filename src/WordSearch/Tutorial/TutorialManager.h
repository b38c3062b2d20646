#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::Engine {
class Image;
}

namespace Vellamir::WordSearch {

class BoardManager;
class GameScreen;

/// Walks a new player through the first board, word by word: it darkens all but the word, drags a hand along it and
/// names it. The last word is only named. It acts only while that board is in play.
class TutorialManager final : public Engine::Component {
public:
    /// Seconds before a word is shown, and before it lets go of the board at the end.
    float timeBetweenAction = 0.5F;
    /// From the word to the text box.
    float tutorialTextYOffset = 300;
    /// Of the word inside the text.
    Engine::Color tutorialTextColor{1, 0, 1, 1};
    /// Filled with the word's number, from 1.
    std::string descriptionLocalizationKeyFormat = "FTUEWord{0}Description";

    /// The last one created.
    static Engine::Handle<TutorialManager> Instance();

    /// Starts the tutorial on `board`, once its screen has opened.
    void Init(std::shared_ptr<BoardManager> board);
    void NextWord();

private:
    void OnCreated() override;
    void OnFrame() override;

    static Engine::Handle<GameScreen> Screen();
    static Engine::Handle<Engine::SceneObject> Hand();
    static Engine::SceneObject& HandOrThrow();
    bool IsBoardInPlay() const;

    Engine::Routine BeginWhenScreenOpens();
    Engine::Routine ShowWord(bool isLast);
    std::string CurrentText() const;
    void DisplayHand();
    void DisplayText();
    void HideHand();
    void RemoveHighlights();

    void GameManager_WordFound(const WordPosition& word);
    void FinishIfBoardIsCompleted();
    Engine::Task<> OnTutorialFinished();

    std::shared_ptr<BoardManager> board_;
    /// How many words have had their turn.
    int nWordShown_ = 0;
    std::optional<WordPosition> currentWordPosition_;
    std::vector<Engine::Handle<Engine::Image>> currentHighLights_;
    Engine::Tween handSequence_;
    Engine::Routine pendingStep_;
};

/// The game scene's manager, with the values that the game ships with.
TutorialManager& AddTutorialManager(Engine::SceneObject& scene);

}  // namespace Vellamir::WordSearch
