// The screen's life, its fit to a board, and its buttons.

#include "WordSearch/UI/Board/GameScreen.h"

#include <fmt/format.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Missions/MissionNotificationView.h"
#include "Common/Services/Log.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Enum.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LinearLayout.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Game/Boosters/ConsumableBoosterButton.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Tutorial/TutorialHand.h"
#include "WordSearch/UI/Scenery/Background.h"
#include "WordSearch/UI/TopBar/TopBar.h"
#include "WordSearch/UI/Widgets/ButtonEnablable.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Localization::Translate;
namespace Log = Common::Log;

std::string Describe(const SceneObject& area) {
    const Vector2 corner = area.LocalRect().min;
    return fmt::format("size ({}, {}), scale ({}, {}), rectangle from ({}, {})", area.Size().x, area.Size().y,
                       area.Scale().x, area.Scale().y, corner.x, corner.y);
}

// Gives the first run of digits: "Level_12_b" yields "12", and a text without digits yields an
// empty one. If the digits reach the end, the second search gives `npos`, and the large count that
// results makes `substr` take all that is left.
std::string FirstNumberIn(const std::string& text) {
    constexpr auto Digits = "0123456789";
    const std::size_t first = text.find_first_of(Digits);
    return first == std::string::npos ? "" : text.substr(first, text.find_first_not_of(Digits, first) - first);
}

void Offer(const Handle<ButtonEnablable>& shortcut, bool isOffered) {
    // A shortcut that is not set is passed over without a word, unlike a booster, which gets a
    // warning.
    if (!shortcut) return;
    shortcut->SetInteractable(isOffered);
    shortcut->Show(isOffered);
}

void SetBoosterActive(const Handle<BoosterButton>& booster, std::string_view name, bool isActive) {
    if (!booster) return EngineLog::Warning(fmt::format("{} is null", name));
    EngineLog::Info(fmt::format("Setting {} active: {}", name, isActive));
    booster->SetActiveIfUnlocked(isActive);
}

/// A locked booster is invisible but keeps its place, so the row moves to keep the others in the middle.
void CentreBoosters(SceneObject& row) {
    // The average position, weighted by alpha, is moved to zero. With boosters at -200, 0 and 200
    // and the last one invisible, the average is -100 and the row goes to x = 100. Each child
    // needs a `CanvasGroup`.
    float sum = 0;
    float shown = 0;
    for (const auto& booster : row.Children()) {
        const float alpha = booster->Get<CanvasGroup>()->Alpha();
        sum += alpha * booster->AnchoredPosition().x;
        shown += alpha;
    }
    // With no booster visible the weights add up to 0; the row then stays where it is, which
    // avoids a division by zero.
    if (shown > 0) row.SetAnchoredPosition({-sum / shown, 0});
}

}  // namespace

void GameScreen::OnStarted() {
    BaseScreen::OnStarted();
    Consumables::ConsumableAmountUpdated().Subscribe(this, &GameScreen::Consumables_ConsumableAmountUpdated);
    hand->Owner().SetActive(false);
    // Kept for `UpdateCostAndQuantity`, which runs after each booster and each change of coins, so
    // that it need not search the children each time.
    boosterButtons_ = Owner().GetAllInChildren<BoosterButton>();
    fanBoosterButton->Button()->Clicked.Subscribe(this, &GameScreen::FanButton_Click);
    rotateBoosterButton->Button()->Clicked.Subscribe(this, &GameScreen::RotateButton_Click);
    hintBoosterButton->Button()->Clicked.Subscribe(this, &GameScreen::HintWordButton_Click);
    hintCheatButton->Clicked.Subscribe(this, &GameScreen::HintCheatButton_OnClick);
}

void GameScreen::OnLateFrame() {
    BaseScreen::OnLateFrame();
    // A mission's toast takes the title's place, and the title would peek out under it.
    levelIndex->SetAlpha(1 - Common::MissionNotificationView::Shown());
}

void GameScreen::OnOpening() {
    BaseScreen::OnOpening();
    Background::Instance()->SetToLastUnlocked();
    // `HideUiContainer` may have left the container off, so each opening turns it on again.
    ShowUiContainer();
    SetActiveBonusButton(true);
}

void GameScreen::OnOpened() {
    BaseScreen::OnOpened();
    // The screen listens to the top bar's pause button only from the end of its opening to the
    // start of its closing, so a press during either transition does not pause the board through
    // it.
    TopBar::Instance()->OnPauseButtonClick.Subscribe(this, [] { GameManager::Instance()->PauseBoard(); });
}

void GameScreen::OnClosing() {
    BaseScreen::OnClosing();
    TopBar::Instance()->RestoreInitialWidth();
    TopBar::Instance()->OnPauseButtonClick.Unsubscribe(this);
}

// Narrows the column when the grid would be too tall, since the grid's height follows from its
// width. A board of 8 by 10 in a width of 1000 with a padding of 20 needs 1.25 * 960 = 1200. If
// only 900 are available, the width is multiplied by 0.75. The board must have at least one
// column, as the ratio divides by `size.x`, and the areas must already have their sizes.
void GameScreen::PrepareSize(Vector2Int size) {
    LogStatus();
    Log::Info("Adjustement about banner has been proceeded");
    LogStatus();

    const float totalHeight = targetedArea->Size().y;
    const float wordListHeight = wordListArea->Size().y;
    const float buttonsHeight = buttonsArea->Size().y;
    // Three areas in a column have two gaps between them.
    const float spaceHeight = 2 * uiContainer->Get<VerticalLayout>()->GetSettings().spacing;
    const float gridRatio = static_cast<float>(size.y) / static_cast<float>(size.x);
    // Both lambdas read the container's width at each call, so the last line of this method gets
    // the padding and height for the narrowed width, not the values from before.
    const auto padding = [&] { return characterGrid->GetPaddingSize(size, uiContainer->Size().x); };
    const auto gridHeight = [&] { return gridRatio * (uiContainer->Size().x - 2 * padding()); };

    const float available = totalHeight - wordListHeight - spaceHeight - buttonsHeight - 2 * padding();
    const float needed = gridHeight();
    Log::Info(fmt::format(
        "GameScreen:: Preparing size... totalHeight: {},\nwordListHeight: {},\n spaceHeight: {},\n buttonsHeight: "
        "{},\n gridRatio: {},\n gridAvailableSpace {},\n currentGridHeight: {}",
        totalHeight, wordListHeight, spaceHeight, buttonsHeight, gridRatio, available, needed));

    if (needed > available) {
        // Only the width is scaled; the factor of 1 leaves the vertical size delta alone.
        uiContainer->SetSizeDelta(uiContainer->SizeDelta() * Vector2(available / needed, 1));
        Log::Info(
            fmt::format("Current grid size does not fit in the current available size. Updating width to git it. "
                        "NewWidth: {}, New Grid Height: {}, finalTotalHeight : {}",
                        uiContainer->SizeDelta().x, needed, wordListHeight + spaceHeight + buttonsHeight + needed));
    }
    // The area holds the letters' height plus the padding above and below, which `available` has
    // left out.
    gridArea->SetSize(Axis::Vertical, gridHeight() + 2 * padding());
}

void GameScreen::LogStatus() const {
    Log::Info(
        fmt::format("GameScreen Status=\nuiContainer: {}\ngridArea: {}", Describe(*uiContainer), Describe(*gridArea)));
}

// Adventure and challenge boards show the number found in the board's ID, while themes show the
// difficulty instead. Any other mode leaves the text of `levelIndex` as it was.
void GameScreen::GameIsSetup(LevelMode levelMode, const BoardManager& board) {
    if (levelMode == LevelMode::Adventure || levelMode == LevelMode::Challenge) {
        const std::string format = Translate(levelMode == LevelMode::Adventure ? "LevelFormat" : "ChallengeFormat");
        levelIndex->SetText(Unicode::ToUpper(Format(format, FirstNumberIn(board.ID()))));
    } else if (levelMode == LevelMode::Themes) {
        levelIndex->SetText(Translate("Theme") + " - " + Translate(EnumName(board.Difficulty())));
    }
    levelWordCategory->SetText(Unicode::ToUpper(board.Subtitle()));

    // The shortcuts need both the finished tutorial and the switch in the configuration, which is
    // not even read until the tutorial is done.
    const bool hasShortcuts =
        UserDatas::TutoIsCompleted() && Common::LocalConfigManager::Instance()->ConfigData()->gamemodesUxUpdate;
    // A challenge board does not offer the way to the challenge that is already open.
    Offer(dailyChallengeShortcutButton, hasShortcuts && levelMode != LevelMode::Challenge);
    Offer(freeCoinsButton, hasShortcuts);
}

void GameScreen::ShowUiContainer() {
    uiContainer->SetActive(true);
}

void GameScreen::HideUiContainer() {
    uiContainer->SetActive(false);
}

Task<> GameScreen::SetupBoosterButtonsAndTryPlayTuto() {
    SetActiveBonusButton(true);
    const auto boosters = Owner().GetAllInChildren<BoosterButton>();
    // All boosters are set before the first hint is awaited, so none has to wait for the hints of
    // the others.
    for (const auto& booster : boosters) booster->SetActiveIfUnlocked(true);
    for (const auto& booster : boosters) {
        // Checked again in each round, because a button can be destroyed while an earlier hint is
        // still awaited.
        if (booster) co_await booster->PlayTutoIfNecessary();
    }
}

// Takes the bounds of the centres of the four corner cells and grows them by half a cell. The
// rectangle starts inside out, from plus to minus infinity, so the first corner sets all its
// sides. Four corners are needed because two opposite ones need not hold the extremes of a grid in
// mid-turn. Centres from 0 to 700 with a cell height of 100 give -50 to 750.
Rect GameScreen::LettersRect() const {
    const auto board = characterGrid->CurrentBoard();
    if (!board) return {};
    // The corners of a turned grid are still its outermost cells.
    Rect letters{Vector2(INFINITY), Vector2(-INFINITY)};
    const Vector2Int last = board->Size() - Vector2Int(1);
    for (const Vector2Int corner : {Vector2Int(0), last, Vector2Int(last.x, 0), Vector2Int(0, last.y)}) {
        const Vector2 centre = characterGrid->GetCharacterItemAt(corner).WorldPosition();
        letters = {glm::min(letters.min, centre), glm::max(letters.max, centre)};
    }
    return letters.Grown(Vector2(characterGrid->CellFullHeight() / 2));
}

bool GameScreen::IsBoardInPlay() const {
    // The manager is asked only if this is the screen that `UIManager` has on record.
    return Common::UIManager::TryGetScreen<GameScreen>().Get() == this && GameManager::Instance()->IsBoardInPlay();
}

void GameScreen::SetActiveBonusButton(bool isActive) {
    // `isOn` stands first in the conditions below, so the grid and the board are not asked
    // anything unless a board is in play.
    const bool isOn = isActive && IsBoardInPlay();
    SetBoosterActive(fanBoosterButton, "fanBoosterButton", isOn && !characterGrid->NoMoreUselessLettersToRemove());
    SetBoosterActive(rotateBoosterButton, "rotateBoosterButton", isOn);
    SetBoosterActive(hintBoosterButton, "hintBoosterButton",
                     isOn && GameManager::Instance()->Board()->HasRemainingWordsToHint());
    // Comes after the three calls above, since the centring goes by which boosters are visible.
    // The row is reached through the hint button, hence the check.
    if (hintBoosterButton) CentreBoosters(*hintBoosterButton->Owner().Parent());
}

void GameScreen::SetActiveFan(bool isActive) {
    SetBoosterActive(fanBoosterButton, "fanBoosterButton", isActive && IsBoardInPlay());
}

// The shortcuts stay visible and only stop taking presses, whereas `Offer` would hide them as
// well.
void GameScreen::UnactiveAllButtons() {
    SetActiveBonusButton(false);
    for (const auto& shortcut : {dailyChallengeShortcutButton, freeCoinsButton}) {
        if (shortcut) shortcut->SetInteractable(false);
    }
}

void GameScreen::UpdateCostAndQuantity() {
    for (const auto& booster : boosterButtons_) {
        // Boosters of another kind have no cost or quantity to refresh; the cast gives an empty
        // handle for them.
        if (const auto consumable = booster.As<ConsumableBoosterButton>()) consumable->UpdateCostAndQuantity(false);
    }
}

void GameScreen::SetActiveNonListedWordsButton(bool isActive) {
    nonListedWordEnable->Owner().SetActive(isActive);
    nonListedWordEnable->SetInteractable(isActive);
}

void GameScreen::SetNonListedWordsQuantity(int quantity) {
    nonListedWordQuantityText->SetText(std::to_string(quantity));
}

/// The buttons are off while the booster's effect plays.
Routine GameScreen::UseBooster(Task<> (GameManager::*booster)()) {
    // The three booster clicks share this path. `booster` points to a member of `GameManager` and
    // is called on the current instance.
    SetActiveBonusButton(false);
    try {
        co_await (*GameManager::Instance().*booster)();
    } catch (const std::exception& error) {
        // A failed booster is logged and goes no further, so the lines below still run and the
        // buttons do not stay off.
        Log::Exception(error);
    }
    UpdateCostAndQuantity();
    SetActiveBonusButton(true);
}

void GameScreen::FanButton_Click() {
    UseBooster(&GameManager::Fan);
}

void GameScreen::HintWordButton_Click() {
    UseBooster(&GameManager::HintHighlightWord);
}

void GameScreen::RotateButton_Click() {
    UseBooster(&GameManager::Rotate);
}

void GameScreen::HintCheatButton_OnClick() {
    GameManager::Instance()->HintCheat();
    UpdateCostAndQuantity();
    // The hint booster depends on whether words remain to be hinted, which a hint can change, so
    // the buttons are worked out afresh.
    SetActiveBonusButton(true);
}

void GameScreen::Consumables_ConsumableAmountUpdated(Consumable consumable, int /*finalValue*/, int /*delta*/) {
    // Other consumables are left out here; those used up by a booster are covered by the refresh
    // at the end of `UseBooster`.
    if (consumable == Consumable::Coin) UpdateCostAndQuantity();
}

}  // namespace Vellamir::WordSearch
