/*
 * Builds the game screen's object tree in code and hands its parts to the `GameScreen` component
 * as handles. `GameScreenTemplate` makes the frame and the component, then adds the board, the way
 * the board hides, the celebrations and the tutorial pieces. That order matters: `AddHiding` works
 * on the `uiContainer` that `AddBoard` stores, and `AddCelebrations` hangs its message from the
 * `gridArea` made there too. Inside the board, a vertical column stacks the word list, the grid
 * and the row of buttons in the order in which they are added.
 */
#include "Common/Cheat/ActiveIfCheat.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Particles/ParticleEffect.h"
#include "WordSearch/DailyChallenge/DailyChallengeShortcutButton.h"
#include "WordSearch/Game/Boosters/BoosterButton.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/Tutorial/TutorialHand.h"
#include "WordSearch/Tutorial/TutorialTextBox.h"
#include "WordSearch/UI/Board/CongratsEndAnim.h"
#include "WordSearch/UI/Board/CongratsMessageAnim.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/Menu/FreeCoinsButton.h"
#include "WordSearch/UI/Widgets/ButtonEnablable.h"
#include "WordSearch/UI/Widgets/Celebration.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// The title stands on top of the word list, outside the column's flow, so `AddBoard` leaves this
// same height free above the column. Change one use and the title runs into the top bar or leaves
// a gap.
constexpr float TitleHeight = 72;
constexpr float Gap = 32;
constexpr float ButtonsHeight = 150;

ButtonEnablable& MakeEnablable(SceneObject& button) {
    // The group goes in before the `ButtonEnablable`. An object that already has one of the two
    // keeps it.
    button.GetOrAdd<CanvasGroup>();
    return button.GetOrAdd<ButtonEnablable>();
}

/// A place in the row of buttons, by its distance from the middle: the row narrows with a tall grid, its buttons do
/// not.
Kit::Box InRow(float x, float side = Style::TouchSize) {
    return Kit::At(Anchor::Center, {x, 0}, Vector2(side));
}

void AddWordListArea(GameScreen& screen) {
    SceneObject& area = Kit::Node(*screen.uiContainer, "WordListArea");
    // The column stretches its children in width but leaves their height alone, so each fixed
    // height has to be set on the child itself.
    area.SetSize(Axis::Vertical, WordListCardHeight);
    screen.wordListArea = area;
    screen.wordList = AddWordList(area, Kit::Filling());
    screen.levelWordCategory = screen.wordList->categoryText;

    // Every mode but this one writes its own title.
    screen.levelIndex = Kit::Text(area, "Title", Kit::At(Anchor::Top, {0, TitleHeight}, {700, TitleHeight}),
                                  {.term = "GameScreen/Genius", .size = Style::BodyText, .color = Style::White});
    screen.levelIndex->SetLetterSpacing(0.04F);

    // Pushed 50 out to the left and 50 below the area, so that it overlaps the list less.
    const Kit::Box corner = Kit::At(Anchor::BottomLeft, {-50, -50}, Vector2(Style::TouchSize));
    screen.hintCheatButton = Kit::RoundButton(area, "HintCheat", corner, "icon:auto_fix_high", Style::Alert);
    screen.hintCheatButton->Owner().Add<Common::ActiveIfCheat>();
}

/// In the heading of the list. It is only read, so it takes no touches.
void AddNonListedWordsCounter(GameScreen& screen) {
    SceneObject& counter = AddHeadingCounter(*screen.wordList, "NonListedWords");
    counter.Add<Button>();
    // The enabling component comes after the `Button` it sits beside.
    screen.nonListedWordEnable = MakeEnablable(counter);
    screen.nonListedWordIcon = Kit::Picture(counter, "Icon", Kit::Sized(42, 42), "icon:menu_book").Owner();
    screen.nonListedWordQuantityText =
        Kit::Text(counter, "Found", {}, {.text = "0", .size = Style::CaptionText, .color = Style::White});
}

void AddButtonsArea(GameScreen& screen) {
    // One booster's width plus the space between two. Centred at -Step, 0 and Step, neighbours
    // stay 24 apart whatever the size of a booster.
    constexpr float Step = BoosterButtonSize + 24;
    SceneObject& row = Kit::Node(*screen.uiContainer, "ButtonsArea");
    row.SetSize(Axis::Vertical, ButtonsHeight);
    screen.buttonsArea = row;

    SceneObject& boosters = Kit::Node(row, "Boosters");
    screen.rotateBoosterButton = AddBoosterButton(boosters, BoosterType::ROTATE, InRow(-Step, BoosterButtonSize));
    screen.hintBoosterButton = AddBoosterButton(boosters, BoosterType::HINT, InRow(0, BoosterButtonSize));
    screen.fanBoosterButton = AddBoosterButton(boosters, BoosterType::FAN, InRow(Step, BoosterButtonSize));
    screen.dailyChallengeShortcutButton = MakeEnablable(AddDailyChallengeShortcutButton(row, InRow(-410)).Owner());
    // Centred at 370 and 220 wide, it covers 260 to 480 right of the middle. The boosters end at
    // 1.5 times `BoosterButtonSize` plus 24, which has to stay below 260.
    screen.freeCoinsButton = MakeEnablable(
        AddCompactFreeCoinsButton(row, Kit::At(Anchor::Center, {370, 0}, {220, Style::TouchSize})).Owner());
}

void AddBoard(GameScreen& screen, SceneObject& root) {
    screen.targetedArea =
        Kit::Node(root, "TargetedArea", Kit::Filling({.top = Style::TopBarHeight + TitleHeight, .bottom = 30}));
    SceneObject& column = Kit::Column(*screen.targetedArea, "UiContainer", {},
                                      {.spacing = Gap, .childWidth = ChildSize::Fill, .childHeight = ChildSize::Own});
    // Anchored from bottom to top, the column takes its height from the targeted area. The size
    // delta then gives it a fixed width and adds nothing to that height.
    column.SetAnchors(Anchor::Bottom, Anchor::Top);
    column.SetSizeDelta({Style::ContentWidth, 0});
    screen.uiContainer = column;

    // Needs `uiContainer`, set just above. The counter that follows goes into the heading of the
    // list made here, so these two calls can't be swapped.
    AddWordListArea(screen);
    AddNonListedWordsCounter(screen);
    screen.gridArea = Kit::Node(column, "GridArea");
    screen.characterGrid = AddCharacterGrid(*screen.gridArea, Kit::Filling());
    AddButtonsArea(screen);
}

/// A second layer of the screen's graph, which clears the board away for the reward.
void AddHiding(Animator& graph, SceneObject& board) {
    CanvasGroup& group = board.Add<CanvasGroup>();
    // Both objects are captured by reference and the graph keeps the function, so they must live
    // as long as the graph does.
    const auto hide = [&board, &group](float ratio) {
        group.SetAlpha(1 - Eased(Ease::InQuad, ratio));
        // `InBack` first dips below zero, so the board swells slightly before it shrinks: halfway,
        // the eased value is about -0.09 and the scale about 1.01. A clamped lerp would lose that
        // swell.
        board.SetScale(LerpUnclamped(1.0F, 0.88F, Eased(Ease::InBack, ratio)));
    };
    graph.AddState({.name = "BoardShown", .layer = 1});
    graph.AddState({.name = "BoardHidden", .duration = 0.4F, .animate = hide, .layer = 1});
    // On a layer of its own, the hiding can run without taking the first layer out of its current
    // state.
    graph.AddTransition({.from = "BoardShown", .to = "BoardHidden", .trigger = "Hide", .layer = 1});
}

void AddConfettiCannon(SceneObject& parent, Vector2 anchor, float direction) {
    ParticleEffect& confetti = Celebration::Confetti(Kit::Node(parent, "Cannon", Kit::At(anchor, {0, -300}, {})), 45);
    confetti.duration = 0.6F;
    // Appended, so the bursts that `Confetti` has set up stay. Both times lie within the 0.6
    // seconds of the effect.
    confetti.bursts.insert(confetti.bursts.end(), {{0.25F, 30}, {0.5F, 20}});
    // A fan of 44 degrees. The two cannons mirror each other about the vertical: 66 gives 44 to
    // 88, and 114 gives 92 to 136.
    confetti.direction = ParticleEffect::Between(direction - 22, direction + 22);
    confetti.speed = {900, 2600};
    confetti.gravity = 1300;
    confetti.drag = 1.6F;
}

void AddCelebrations(GameScreen& screen, SceneObject& root) {
    // As a descendant of the board's column, the message fades and shrinks with it on "Hide". The
    // cannons and the end animation hang from the root and stay visible.
    screen.congratsMessageAnim = AddCongratsMessageAnim(*screen.gridArea, Kit::At(Anchor::Bottom, {0, -50}, {0, 100}));

    SceneObject& effects = Kit::Node(root, "Effects");
    // Both cannons wait under one inactive parent, so that activating `fxContainer` sets them off
    // together.
    effects.SetActive(false);
    AddConfettiCannon(effects, Anchor::Left, 66);
    AddConfettiCannon(effects, Anchor::Right, 114);
    screen.fxContainer = effects;
    screen.congratsEndAnim = AddCongratsEndAnim(root);
}

}  // namespace

void GameScreenTemplate(SceneObject& root) {
    Animator& graph = Kit::ScreenFrame(root);
    auto& screen = root.Add<GameScreen>();
    screen.animator = graph;
    AddBoard(screen, root);
    AddHiding(graph, *screen.uiContainer);
    AddCelebrations(screen, root);

    // The colour the dark panel ends on: `AddTutoHole` starts it at alpha 0 and fades it in to
    // this.
    screen.tutoFocusDarkPanelColor = Style::Dim.WithAlpha(0.55F);
    // Added to the full thickness of the hole around a word, so 12 on each side of it.
    screen.focusHighlightOffset = 24;
    screen.tutorialTextBox = AddTutorialTextBox(root).Owner();
    screen.hand = AddTutorialHand(root);
}

}  // namespace Vellamir::WordSearch
