#pragma once

#include "Common/Missions/MissionController.h"

namespace Vellamir::Common {
class BaseScreen;
}

namespace Vellamir::WordSearch {

class GameManager;
struct WordPosition;

/// A mission that advances by its `MissionType`, from what happens while a game screen is up.
class WordSearchMissionController final : public Common::MissionController {
public:
    using MissionController::MissionController;

    /// Does nothing unless it is on-going. In the middle of a board it counts from the next word on.
    void Activate() override;
    void Deactivate() override;

private:
    Common::Reward GetDefaultReward() const override;

    void OnScreenOpened(Common::BaseScreen& screen);
    void OnScreenClosed(Common::BaseScreen& screen);
    void HookGame();
    void UnhookGame() const;
    void OnWordFound(const WordPosition& word);
    void OnBoardCompleted(const GameManager& game);
};

}  // namespace Vellamir::WordSearch
