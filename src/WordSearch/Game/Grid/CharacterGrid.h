#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/UI/Kit/Box.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Input/PointerHandlers.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Datas/WordPosition.h"
#include "WordSearch/Game/Grid/CharacterGridItem.h"
#include "WordSearch/Game/Grid/IWordPositionNotFoundChecker.h"

namespace Vellamir::WordSearch {

class BoardManager;
class CharacterGrid;
class SelectedWord;
class WordHighlight;
class WordListItem;

using CharacterGridWordEventHandler = Engine::Event<CharacterGrid&, const WordPosition&>;

/// A hinted first letter.
struct HintedCharacterParameters {
    Engine::Handle<CharacterGridItem> character;
    WordDirection wordDirection = WordDirection::Up;
    Engine::Color highLightColor;
};

/// Shows the letters of the board in play, and turns the player's drags over them into found words. `Initialize` it
/// once, then `Setup` a board. A cell is (column from the left, row from the top), however the grid is turned.
class CharacterGrid final : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IDragHandler,
                            public Engine::IPointerUpHandler {
public:
    using Cells = std::vector<Engine::Handle<CharacterGridItem>>;
    enum class HighlighPosition { AboveLetters = 0, BelowLetters = 1 };

    static constexpr char32_t BLOCK_CHAR = U'-';
    /// A drag that overshoots a word by a cell still finds it, if it is released within these seconds.
    static constexpr float MAX_DELAY_TO_SKIP_LAST_CHARACTER = 0.5F;

    /// Raised once the grid has marked the word and ended the selection.
    CharacterGridWordEventHandler WordPositionFound;

    Engine::Handle<SelectedWord> selectedWord;
    Engine::Handle<Engine::SceneObject> blockPoolContainer;
    Engine::Handle<Engine::SceneObject> characterPoolContainer;
    Engine::Handle<Engine::SceneObject> highlighLetterPoolContainer;
    Engine::Template characterGridItemTemplate;
    Engine::Template blockTemplate;
    Engine::Template highlightTemplate;
    Engine::Template foundWordFloatingTextTemplate;
    Engine::Template hintLetterParticle;
    Engine::Template hintTrailParticle;
    Engine::Template wordValidatedParticle;

    /// On each side, in cells.
    float paddingCellRatio = 0.45F;
    /// The sizes below are those of a cell this large, and scale with it.
    float cellSizeWithoutLetterScale = 201;
    Engine::Font letterFont = Engine::Font::Bold;
    float letterFontSize = 0;
    Engine::Vector2 letterOffsetInCell{};
    /// How much thicker than a cell a bar is.
    float highlightExtraSize = 0;
    float highlightLetterSize = 0;

    Engine::Color letterColor;
    Engine::Color letterHighlightedColor;
    Engine::Color greyedOutColor{0.5F, 0.5F, 0.5F, 1};
    Engine::Color hintLetterColor;
    Engine::Color highlightLetterColor;
    Engine::Sprite highlightLetterSprite;
    HighlighPosition highlightPosition = HighlighPosition::AboveLetters;
    /// Below 1, the bars of crossing words show through each other.
    float highlightOpacity = 1;

    // Times are in seconds.
    float durationForGridAppearingTween = 1;
    float durationBetweenCharForGridAppearingTween = 0.05F;
    float durationBaseBetweenCharForGridAppearingTween = 0.35F;
    /// In hundreds of units a second.
    float hintTrailParticleSpeed = 30;
    float hintTrailAnimationMaxDuration = 0.25F;
    float hintTrailAnimationMinDuration = 0.2F;
    float intervalBetweenParticles = 0.15F;
    float timeToHintHighlight = 1;
    float rotationDuration = 0.65F;
    float scaleDuration = 1;
    Engine::Curve rotateCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    /// The grid keeps the scale that this ends on.
    Engine::Curve scaleCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    /// The share of the cells outside every word that one fan takes.
    float nLetterRemovedPerFanRatio = 0.5F;

    // Cells and layout (CharacterGrid.cpp)

    void Initialize();
    /// Fits the board to the grid's present width, and switches input on.
    void Setup(std::shared_ptr<BoardManager> board);
    void Clear();
    /// Null before `Setup`.
    const std::shared_ptr<BoardManager>& CurrentBoard() const { return currentBoard_; }

    float GetCellSize(Engine::Vector2Int size, float gridUIWidth) const;
    float GetPaddingSize(Engine::Vector2Int size, float gridUIWidth) const;
    float CellFullWidth() const { return currentCellSize_; }
    float CellFullHeight() const { return currentCellSize_; }
    float ScaledHighlighExtraSize() const { return highlightExtraSize * currentScale_; }
    Engine::Vector2 ScaledLetterOffsetInCell() const { return letterOffsetInCell * currentScale_; }
    float ScaledHightlightLetterSize() const { return highlightLetterSize * currentScale_; }

    /// Throws `OutOfRangeError`.
    CharacterGridItem& GetCharacterItemAt(Engine::Vector2Int position) const;
    /// A point outside the grid gives the nearest border cell.
    CharacterGridItem& GetCharacterItemAtPosition(Engine::Vector2 worldPoint) const;
    /// Both ends are included.
    Cells GetCharacterGridItems(Engine::Vector2Int start, Engine::Vector2Int end) const;
    Cells GetCharacterItemsFromWordPosition(const WordPosition& wordPosition) const;
    std::string GetWord(Engine::Vector2Int start, Engine::Vector2Int end) const;
    bool IsOutOfGrid(Engine::Vector2Int position) const;

    /// An upright letter over the cell with that anchored position. The caller animates and destroys it.
    Engine::Label& CreateFloatingText(const std::string& text, Engine::Color color, Engine::Vector2 position);
    void RandomSpawn();
    void FadeAllNonHighlightedLetters();

    // Selection (CharacterGridSelection.cpp)

    Engine::Handle<IWordPositionNotFoundChecker> WordPositionNotFoundChecker() const { return checker_; }
    void SetWordPositionNotFoundChecker(Engine::Handle<IWordPositionNotFoundChecker> checker) {
        checker_ = std::move(checker);
    }

    /// Also cancels a drag in progress.
    void StopInput();
    void ResumeInput() { inputAllowed_ = true; }
    bool IsInputAllowed() const { return inputAllowed_; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    // What a found word sets off (CharacterGridFeedback.cpp). The rules are asked before it counts as found.

    void HandleCongratsMessage(const std::string& word);
    void ShowRandomCongratsMessage();
    bool IsFirstWord() const;
    bool IsLastWord() const;
    bool IsValidLongWord(const std::string& word) const;
    void ShowScore(const WordPosition& wordPosition, int score);

    // Bars and letter styles (CharacterGridHighlights.cpp)

    WordHighlight& CreateNewHighlight(bool useLastColorAndTexture);
    /// A bar that stays until the next board, in the selection's look or else the skin's next one.
    WordHighlight& HighlightWord(Engine::Vector2Int start, Engine::Vector2Int end, bool useSelectedColor,
                                 bool isTweened, bool updateTextColor);
    void ShowWord(Engine::Vector2Int start, Engine::Vector2Int end, bool useSelectedColor);
    void SetWordPositionFound(const WordPosition& wordPosition, bool isTweened);
    void ShowWordHint(const WordPosition& wordPosition);
    void UpdateAllHighlightsWithNewHighlighter();

    /// While `isProgressing`, the far end is that of `ProjectPosition`.
    void PositionHighlight(WordHighlight& bar, const CharacterGridItem& start, const CharacterGridItem& end,
                           const CharacterGridItem* lastCharacterBeforeBlock, bool isProgressing, bool isTweened);
    /// The world point of the line from `start` to `end` that is level with the selecting pointer. It stays within a
    /// cell of `end`, and short of blocks and of the border.
    Engine::Vector2 ProjectPosition(const CharacterGridItem& start, const CharacterGridItem& end,
                                    const CharacterGridItem* lastCharacterBeforeBlock) const;
    static Engine::Vector2Int GetNextPositionFromDirection(const CharacterGridItem& start,
                                                           const CharacterGridItem& end);
    bool NextPositionFromDirectionIsOutOfGrid(const CharacterGridItem& start, const CharacterGridItem& end) const;
    bool NextCharacterIsBlock(const CharacterGridItem& start, const CharacterGridItem& end) const;
    /// For the multiples of 45 degrees from -135 to 180, anticlockwise from the right.
    static std::optional<WordDirection> TryGetDirectionFromAngle(int angle);
    /// Where `value` projects on the line from `a` (0) to `b` (1).
    static float InverseLerp(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 value);

    /// Highlighted letters keep their look, and with `resetGrey` greyed ones get theirs back.
    void SetTextColorAndFont(const CharacterGridItem& start, const CharacterGridItem& end, Engine::Color color,
                             bool isHighlighted, Engine::Font font, bool resetGrey);
    void ScaleUpLetter(const CharacterGridItem& cell) const;
    void ScaleDownLetter(const CharacterGridItem& cell) const;
    /// Called each frame, fades every other letter toward `hintLetterColor`.
    void HighlightLetter(char32_t letter);
    void ResetHighlight();

    // Boosters (CharacterGridBoosters.cpp)

    /// With `playAnim`, a trail first flies from the word's item in the list.
    Engine::Task<> ShowFirstLetterHint(WordPosition wordPosition, bool playAnim);
    Engine::Task<> PlayHintParticles(Engine::Vector2Int firstLetterPosition, const WordListItem& item);
    const std::vector<HintedCharacterParameters>& HintedCharacters() const { return hintedCharacters_; }

    void ComputeNWordForFan();
    /// Whether a whole fan's worth of letters is left.
    bool HasUselessLetters() const;
    bool NoMoreUselessLettersToRemove() const { return !HasUselessLetters(); }
    /// Whether any letter at all is left.
    bool HasLettersLeftForFan() const { return !CellsLeftForFan().empty(); }
    /// The fan. False, at once, when one is running.
    Engine::Task<bool> RemoveUselessLetters();
    void ShowUselessCharacterGridItem(CharacterGridItem& cell, float delay);
    /// Replays a key of the saved progress.
    void ShowLetterFan(const std::string& letterRowAndColToShow);
    bool IsUsingFan() const { return isUsingFan_; }

    /// Half a turn. False, at once, during a fan or another rotation.
    Engine::Task<bool> RotateLevel();
    void ResetRotation();
    bool IsRotatingGrid() const { return rotateRoutine_.IsActive(); }
    /// Ends the pending task of a fan or a rotation.
    void SetResult(bool result);

private:
    struct Selection {
        int pointerId = 0;
        Engine::Vector2Int start{};
        /// After snapping; it may lie beyond a block.
        Engine::Vector2Int end{};
        /// The cells shown as selected: from `start` up to `end` or a block.
        Cells path;
        double lastCharacterPickTime = 0;
    };

    void SetupGridContainer();
    CharacterGridItem& AddCell(Engine::Vector2Int position);
    Cells AllCells() const;

    void FollowPointer(Engine::Vector2 position, bool isProgressing);
    void ShowPath(Cells path);
    void Deselect(CharacterGridItem& cell);
    Selection EndSelection();
    bool TrySubmit(const Cells& path);

    void OnWordFound(const WordPosition& wordPosition, const Cells& path);
    void Flash(const Cells& path);

    Engine::Color RestingColor(const CharacterGridItem& cell) const;

    Cells UselessCells() const;
    Cells CellsLeftForFan() const;
    void TurnTo(float degrees);

    std::shared_ptr<BoardManager> currentBoard_;
    Engine::Handle<IWordPositionNotFoundChecker> checker_;

    /// The three share one rectangle: that of the cells.
    Engine::Handle<Engine::SceneObject> gridContainer_;
    Engine::Handle<Engine::SceneObject> gridOverlayContainer_;
    Engine::Handle<Engine::SceneObject> gridUnderlayContainer_;
    Engine::ObjectPool characterPool_;
    Engine::ObjectPool blockPool_;
    Engine::ObjectPool highlightLetterPool_;
    std::vector<Cells> characterItems_;
    float currentCellSize_ = 0;
    /// The resting scale of the letters.
    float currentScale_ = 1;
    std::vector<std::string> longestWords_;

    bool inputAllowed_ = false;
    std::optional<Selection> selection_;
    Engine::Vector2 pointerPosition_{};
    Engine::Handle<WordHighlight> selectingHighlight_;
    std::vector<Engine::Handle<WordHighlight>> highlights_;
    float timerHighlight_ = 0;

    std::vector<HintedCharacterParameters> hintedCharacters_;
    std::vector<Engine::Handle<Engine::SceneObject>> hintParticles_;
    int nRemovedLetterPerFan_ = 0;
    bool isUsingFan_ = false;
    Engine::Tween rotateRoutine_;
    std::optional<Engine::CompletionSource<bool>> currentTaskCompletionSource_;
};

/// The white card, which is the grid's parent and sways in a fan, with the grid on it and the selected word's pill on
/// its top edge. Let it fill an area whose height is that of the rows and their padding.
CharacterGrid& AddCharacterGrid(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
