#include "WordSearch/Tutorial/GameModesFTUE.h"

#include <algorithm>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch::GameModesFTUE {
namespace {

using namespace Engine;
using enum GameModesFTUEState;
using ArrowPosition = FTUEPopup::ArrowPosition;
using TextPosition = FTUEPopup::TextPosition;

constexpr int BackgroundLayer = 31;
constexpr int ClosingHintMs = 5000;

const Common::LocalConfigData& Config() {
    return *Common::LocalConfigManager::Instance()->ConfigData();
}

bool IsDailyDue() {
    return UserDatas::Level() >= GetLevelForDailyFTUE() && UserDatas::DailyFTUEState() == TODO;
}

bool AreThemesDue() {
    return UserDatas::Level() >= GetLevelForThemesFTUE() && UserDatas::ThemesFTUEState() == TODO;
}

bool IsGeniusDue() {
    return UserDatas::Level() >= GetLevelForGeniusFTUE() && UserDatas::GeniusFTUEState() == TODO;
}

// DONE is left out, because it means that the closing hint has already been given.
bool WasTried(GameModesFTUEState state) {
    return state == COMPLETED || state == SKIPPED;
}

// Returns whether the hint was shown, so the caller can tell. The empty message leaves just the
// arrow and the highlighted button.
bool PointIf(bool due, Button& button) {
    if (due) ShowPopup("", button, TextPosition::Follow, ArrowPosition::Top);
    return due;
}

bool ExplainIf(bool due, const char* term, Button& button) {
    if (due) ShowPopup(Localization::Translate(term), button, TextPosition::Center, ArrowPosition::Top);
    return due;
}

// Holds a handle, since a tap may close the popup during the wait; the handle is then empty and
// there is nothing left to do.
Task<> CloseAfter(std::chrono::milliseconds delay, Handle<FTUEPopup> popup) {
    co_await Delay(delay, Common::ApplicationPlayToken::Token());
    if (popup) popup->Close();
}

}  // namespace

int GetLevelForDailyFTUE() {
    return Config().levelForDailyFTUE;
}

int GetLevelForThemesFTUE() {
    return Config().levelForThemesFTUE;
}

int GetLevelForGeniusFTUE() {
    return Config().levelForGeniusFTUE;
}

// Below this level none of the three hints can be due: with levels 5, 8 and 12 it gives 5.
int MinFTUELevel() {
    return std::min({GetLevelForDailyFTUE(), GetLevelForThemesFTUE(), GetLevelForGeniusFTUE()});
}

bool TryShowDailyChallengePopup(Button& button) {
    return PointIf(IsDailyDue(), button);
}

bool TryShowThemesPopup(Button& button) {
    return PointIf(AreThemesDue(), button);
}

bool TryShowGeniusPopup(Button& button) {
    return PointIf(IsGeniusDue(), button);
}

bool TryShowThemesButton(Button& button) {
    return ExplainIf(AreThemesDue(), "IntroduceThemeButton", button);
}

bool TryShowGeniusButton(Button& button) {
    return ExplainIf(IsGeniusDue(), "IntroduceGeniusButton", button);
}

Handle<FTUEPopup> TryShowMainMenuPlay(Button& button) {
    // The closing hint serves both modes, so one of them being DONE is enough to hold it back.
    if (UserDatas::GeniusFTUEState() == DONE || UserDatas::ThemesFTUEState() == DONE) return {};

    // Themes goes first when both were tried, and just one state is changed. With themes COMPLETED
    // and genius SKIPPED, themes becomes DONE, and the check above then stops the next call. The
    // state is set before the popup opens, so a hint cut short does not come back.
    if (WasTried(UserDatas::ThemesFTUEState())) {
        UserDatas::SetThemesFTUEState(DONE);
    } else if (WasTried(UserDatas::GeniusFTUEState())) {
        UserDatas::SetGeniusFTUEState(DONE);
    } else {
        return {};
    }
    return ShowPopupAndAutoClose(ClosingHintMs, Localization::Translate("EndModesTutorials"), button,
                                 TextPosition::Follow, ArrowPosition::Top);
}

FTUEPopup& ShowPopup(const std::string& message, Button& button, TextPosition textPosition,
                     ArrowPosition arrowPosition) {
    // The popup becomes a child of the current screen, so it does not outlive that screen.
    SceneObject& screen = Common::UIManager::GetScreen<Common::BaseScreen>().Owner();
    auto& popup = Common::ResourcesTools::CreateInstanceFromTemplateOrThrow<FTUEPopup>({}, screen);
    popup.Init(message, button, BackgroundLayer, textPosition, arrowPosition);
    return popup;
}

FTUEPopup& ShowPopupAndAutoClose(int delayMs, const std::string& message, Button& button, TextPosition textPosition,
                                 ArrowPosition arrowPosition) {
    FTUEPopup& popup = ShowPopup(message, button, textPosition, arrowPosition);
    // Not awaited: the timer runs on its own while the caller gets the popup at once.
    CloseAfter(std::chrono::milliseconds(delayMs), popup);
    return popup;
}

}  // namespace Vellamir::WordSearch::GameModesFTUE
