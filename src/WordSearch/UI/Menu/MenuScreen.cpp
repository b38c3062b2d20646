/*
 * Prepares the main menu on opening and, once it is open, greets the player with one thing at a
 * time. Opening resets the background and top bar and chooses between the free coins and the daily
 * gift button. `Greet` then goes through the missions popup, the popups for new modes, the play
 * hint and the daily gift, and stops as soon as the player has left.
 */
#include "WordSearch/UI/Menu/MenuScreen.h"

#include <algorithm>

#include "Common/Missions/MissionsManager.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Widgets/Button.h"
#include "WordSearch/DailyGift/DailyGiftButtonHandler.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Tutorial/GameModesFTUE.h"
#include "WordSearch/UI/Menu/FreeCoinsButton.h"
#include "WordSearch/UI/Scenery/Background.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {

void MenuScreen::OnOpening() {
    constexpr int LatestFreeCoinsLevel = 3;
    BaseScreen::OnOpening();
    Background::Instance()->SetDefault();
    TopBar::Instance()->HideAndShowMainTopBar();

    // Offered from the lower of the two levels, so from level 3 at the latest: a `MinFTUELevel` of
    // 5 gives 3, and one of 2 gives 2.
    const bool offersFreeCoins = UserDatas::Level() >= std::min(GameModesFTUE::MinFTUELevel(), LatestFreeCoinsLevel);
    freeCoinsButton->Owner().SetActive(offersFreeCoins);
    if (offersFreeCoins && dailyGiftButton) dailyGiftButton->Destroy();
}

void MenuScreen::OnOpened() {
    BaseScreen::OnOpened();
    Engine::Service<Engine::Publisher>().ShowBanner();
    Greet();
}

Engine::Routine MenuScreen::Greet() {
    if (!IsCurrent()) co_return;
    if (const auto popup = Common::MissionsManager::Instance()->TryShowMissionsUnlockedPopup()) co_await *popup;
    // Checked again after the wait, as the player may have moved to another screen meanwhile.
    if (!IsCurrent()) co_return;

    // Evaluation stops at the first popup that shows, so at most one appears per visit, the daily
    // challenge first.
    if (GameModesFTUE::TryShowDailyChallengePopup(*dailyChallengeButton) ||
        GameModesFTUE::TryShowThemesPopup(*themesButton) || GameModesFTUE::TryShowGeniusPopup(*geniusButton)) {
        co_return;
    }
    // The hint would cover the gift, which waits for it to go, and for another visit if the player follows it.
    const auto hint = GameModesFTUE::TryShowMainMenuPlay(*playButton);
    while (hint) co_await Engine::NextFrame();
    if (!IsCurrent() || !playButton->IsInteractable()) co_return;
    if (DailyGiftSystem::Instance().HasGiftAvailable()) ShowDailyGiftPopup();
}

bool MenuScreen::IsCurrent() const {
    // Compares the instance, so another menu screen opened later doesn't count as this one.
    return Common::UIManager::TryGetScreen<MenuScreen>().Get() == this;
}

}  // namespace Vellamir::WordSearch
