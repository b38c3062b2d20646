/*
 * Chains the banner, the advert and the popup in one coroutine, whose result is the choice made in
 * the popup.
 */
#include "WordSearch/GameOver/GameOverFlow.h"

#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "WordSearch/GameOver/GameOverBannerAnim.h"
#include "WordSearch/GameOver/GameOverPopup.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch::GameOverFlow {

using Common::UIManager;

Engine::Task<GameOverUserChoice> StartFlow(bool continueAllowed) {
    co_await GameOverBannerAnim::CreateInstance(UIManager::GetScreen<GameScreen>().Owner()).PlayAndHide();
    // Reached only when the banner has closed. The call is not awaited, so the popup is added as
    // soon as it returns.
    Engine::Service<Engine::Publisher>().ShowInterstitial();
    co_return co_await UIManager::AddPopup<GameOverPopup>().OpenAndWaitClose(continueAllowed);
}

}  // namespace Vellamir::WordSearch::GameOverFlow
