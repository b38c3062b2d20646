/*
 * Adds debug tools for the daily chain to a screen, and the button that redraws that screen. A
 * chain tool changes the state and reports `Performed`, which tints the redraw button. Clicking it
 * updates the view, plays the chain's animation and takes the tint off again.
 */
#include "WordSearch/Cheat/DailyChallengeScreenUpdateViewButtonHandler.h"

#include "Common/ChallengesChain/ChainStateManagerButtonHandler.h"
#include "Common/Cheat/ActiveIfCheat.h"
#include "Common/Services/Log.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Error.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Scene/Stage.h"
#include "WordSearch/Cheat/ToolKit.h"
#include "WordSearch/DailyChallenge/DailyChain.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace Common;

// Returns the handler rather than the button, so the caller can set its fields in the same
// statement.
template <class Handler>
Handler& AddTool(SceneObject& grid, std::string name, std::string text) {
    return ToolKit::ToolButton(grid, std::move(name), std::move(text)).Owner().Add<Handler>();
}

}  // namespace

void DailyChallengeScreenUpdateViewButtonHandler::OnStarted() {
    // Read before anything can tint the button, since this is the colour that a redraw restores.
    initialColor_ = Get<Graphic>()->GetColor();
    Get<Button>()->Clicked.Subscribe(this, &DailyChallengeScreenUpdateViewButtonHandler::Button_OnClick);
    // The chain tools may sit anywhere on the stage, so every root is searched. This happens once:
    // a handler added later would not tint the button.
    for (const auto& root : Stage::Current().Roots()) {
        for (const auto& handler : root->GetAllInChildren<ChainStateManagerButtonHandler>()) {
            handler->Performed.Subscribe(this, [this] { Tint(colorOnUsefull); });
        }
    }
}

void DailyChallengeScreenUpdateViewButtonHandler::Button_OnClick() {
    const auto screen = UIManager::TryGetScreen<DailyChallengeScreen>();
    // Without the screen there is nothing to redraw, so it logs the error and leaves the tint as
    // it is.
    if (!screen) {
        return Log::Exception(
            InvalidOperationError("This button work only wit DailyChallengeScreen context. Action: does not show this "
                                  "button when the daily challenge screen is not opened."));
    }
    screen->UpdateView();
    screen->dailyChain->PlayAnim();
    Tint(initialColor_);
}

void DailyChallengeScreenUpdateViewButtonHandler::Tint(Color color) const {
    Get<Graphic>()->SetColor(color);
}

void AddDailyChainTools(SceneObject& screen) {
    SceneObject& tools = Kit::Node(screen, "ChainTools");
    tools.Add<ActiveIfCheat>();

    SceneObject& drawer = Kit::Node(tools, "Drawer");
    // Starts folded. The round button stays outside the drawer, or it would vanish along with it
    // and could not unfold it again.
    drawer.SetActive(false);
    const Kit::Box corner = Kit::At(Anchor::BottomLeft, {40, 140}, Vector2(Style::TouchSize));
    // The lambda holds a reference to the drawer, so the subscription is made in the drawer's
    // name.
    Kit::RoundButton(tools, "ShowChainTools", corner, "icon:build", Style::Ink).Clicked.Subscribe(&drawer, [&drawer] {
        drawer.SetActive(!drawer.IsActive());
    });

    const ToolKit::PanelParts panel =
        ToolKit::Panel(drawer, "Panel", "Daily chain", Kit::At(Anchor::Bottom, {0, 550}, {}));
    panel.object.Add<ContentSizeFitter>();
    SceneObject& grid = panel.grid;
    AddTool<StartChallengeButtonHandler>(grid, "StartDay", "Start day");
    AddTool<MarkChallengeAsSucceedButtonHandler>(grid, "WinDay", "Win day");
    AddTool<MarkChallengeAsFailedButtonHandler>(grid, "FailDay", "Fail day");
    AddTool<ForceChallengeAvailabilityButtonHandler>(grid, "EndWait", "End wait");
    // The same handler as the button before it, told to make the challenge unavailable instead of
    // keeping its default.
    AddTool<ForceChallengeAvailabilityButtonHandler>(grid, "BeginWait", "Begin wait").availability =
        Availability::Unavailable;
    AddTool<ForceChainCompletedButtonHandler>(grid, "CompleteChain", "Complete");
    AddTool<ResetChainProgressButtonHandler>(grid, "ResetChain", "Reset");
    AddTool<DailyChallengeScreenUpdateViewButtonHandler>(grid, "Redraw", "Redraw").colorOnUsefull = Style::Go;
}

}  // namespace Vellamir::WordSearch
