#pragma once

#include "Common/LifeCycle/UserLifeCycle.h"
#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
class Dropdown;
class InputField;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// A developer's form over a life-cycle record. A field that does not parse leaves its value as it was.
class UserLifeCyclePopup final : public BasePopup {
public:
    Engine::Handle<Engine::InputField> appLaunchCountText;
    Engine::Handle<Engine::InputField> playedDayCountText;
    Engine::Handle<Engine::InputField> firstPlayedDateTimeText;
    Engine::Handle<Engine::InputField> lastPlayedDateTimeText;
    /// Each is the count of the game type that its drop-down has selected.
    Engine::Handle<Engine::InputField> endedGameCountsText;
    Engine::Handle<Engine::InputField> endedGameInSessionCountsText;
    Engine::Handle<Engine::Dropdown> gameTypesDropBoxForEndedGameCounts;
    Engine::Handle<Engine::Dropdown> gameTypesDropBoxForEndedGameInSessionCounts;
    Engine::Handle<Engine::Button> validateButton;

    /// Gives the edited record.
    Engine::Task<UserLifeCycle> OpenAndWaitClose(UserLifeCycle life);
    /// Throws: a record is needed.
    Engine::Task<> OpenAndWaitClose() override;

private:
    void OnStarted() override;

    void Refresh();
    void Extract();
    void Validate();

    UserLifeCycle life_;
    Engine::CompletionSource<UserLifeCycle> edited_{this};
};

/// Beside a button, which then edits the current life cycle in that popup.
class UserLifeCycleCheatButtonHandler final : public Engine::Component {
private:
    void OnStarted() override;
    static Engine::Task<> Edit();
};

void UserLifeCyclePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
