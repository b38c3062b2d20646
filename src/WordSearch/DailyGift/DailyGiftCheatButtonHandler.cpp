/*
 * Routes a click on the button beside it to the gift system, which then notifies its subscribers.
 */
#include "WordSearch/DailyGift/DailyGiftCheatButtonHandler.h"

#include "Engine/Widgets/Button.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"

namespace Vellamir::WordSearch {

void DailyGiftCheatButtonHandler::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, [] { DailyGiftSystem::Instance().ForceAvailability(); });
}

}  // namespace Vellamir::WordSearch
