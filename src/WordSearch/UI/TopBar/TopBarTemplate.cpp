/*
 * Builds the bar along the top of the screen and the graph that slides it in and out. The template
 * makes the row first and then the `TopBar` component, because the helpers hang their objects on
 * the row and store them in that component's fields. The buttons are laid out from the left end,
 * and the pills are placed by their distance from the right end.
 */
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Canvas.h"
#include "WordSearch/CurrencyWallet/WalletTemplates.h"
#include "WordSearch/UI/TopBar/TimerProgressView.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// From the right, coins, stars and clock with their two gaps take 268 + 14 + 258 + 14 + 206 = 760,
// which leaves 248 for the buttons. A change to one width must keep that sum within the bar.
constexpr float BarWidth = 1008;
constexpr float PillHeight = 92;
constexpr float Gap = 14;
constexpr float CoinsWidth = 268;
constexpr float StarsWidth = 258;
constexpr float ClockWidth = 206;

/// A pill's place, `offset` from the right end of the bar.
Kit::Box FromRight(float offset, float width, float height = PillHeight) {
    return Kit::At(Anchor::Right, {-offset, 0}, {width, height});
}

void AddButtons(TopBar& bar, SceneObject& row) {
    // The width allows for two buttons and one gap, although four buttons are made below.
    SceneObject& panel =
        Kit::Row(row, "LeftPanel", Kit::At(Anchor::Left, {}, {2 * Style::TouchSize + Gap, Style::TouchSize}),
                 {.spacing = Gap, .alignment = Anchor::Left});
    const Kit::Box size = Kit::Sized(Style::TouchSize, Style::TouchSize);
    bar.leftPanel = panel;
    bar.settingsButton = Kit::RoundButton(panel, "Settings", size, "icon:settings");
    bar.backButton = Kit::RoundButton(panel, "Back", size, "icon:arrow_back");
    bar.pauseButton = Kit::RoundButton(panel, "Pause", size, "icon:pause");
    bar.collectionButton = Kit::RoundButton(panel, "Collections", size, "icon:brush");
}

/// It takes the place of the coins.
void AddScoreIndicator(TopBar& bar, SceneObject& row) {
    // Offset 0 and `CoinsWidth` are also what the coins wallet gets, so the two overlap whenever
    // both are shown.
    SceneObject& pill = Kit::Shape(row, "Score", FromRight(0, CoinsWidth, Style::TouchSize), Style::Glass, 36).Owner();
    bar.scoreIndicator = pill;
    bar.currentScoreText = Kit::Text(pill, "Current", Kit::Filling({10, 10, 6, 46}), {.color = Style::White});
    bar.bestScoreText =
        Kit::Text(pill, "Best", Kit::Filling({6, 6, 60, 8}), {.size = Style::SmallestText, .color = Style::Gold});
}

}  // namespace

void TopBarTemplate(SceneObject& root) {
    constexpr float Slide = 40;
    constexpr float Top = 40;
    constexpr int OverPopups = 10;

    SceneObject& row = Kit::Node(root.Stretch(), "Bar", Kit::At(Anchor::Top, {0, -Top}, {BarWidth, Style::TouchSize}));
    // At openness 0 the root is 40 units off its place, and at 1 it is on it. Halfway, the easing
    // gives 0.875, so 5 units are left. The function refers to `root` and must not run once that
    // object is gone.
    const auto slide = [&root](float openness) {
        root.SetAnchoredPosition({0, Slide * (1 - Eased(Ease::OutCubic, openness))});
    };
    Kit::OpenCloseGraph(root, {.pose = slide, .openSeconds = 0.2F, .closeSeconds = 0.12F});

    auto& bar = root.Add<TopBar>();
    bar.widthRectangle = row;
    AddButtons(bar, row);
    // The clock begins 268 + 258 + 28 = 554 from the right end, just past the stars.
    SceneObject& clockPlace = Kit::Node(row, "ClockPlace", FromRight(CoinsWidth + StarsWidth + 2 * Gap, ClockWidth));
    bar.timer = AddTimerProgressView(clockPlace, Kit::Sized(ClockWidth, PillHeight));
    AddScoreIndicator(bar, row);
    bar.StarsWallet = AddStarsWallet(row, FromRight(CoinsWidth + Gap, StarsWidth));
    bar.CoinsWallet = AddCoinsWallet(row, FromRight(0, CoinsWidth));
    // A canvas of its own gives the coins a sorting order apart from the rest of the bar.
    bar.CoinsWallet->Owner().Add<Canvas>().sortingOrder = OverPopups;
}

}  // namespace Vellamir::WordSearch
