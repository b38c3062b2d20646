/*
 * Copies the saved cheat flag onto its object's active state at creation and after each change.
 */
#include "Common/Cheat/ActiveIfCheat.h"

#include "Common/Cheat/CheatButton.h"

namespace Vellamir::Common {

void ActiveIfCheat::OnCreated() {
    CheatButton::CheatIsActiveUpdated().Subscribe(this, &ActiveIfCheat::Refresh);
    // Subscribing delivers only later changes, so the current flag is applied here.
    Refresh();
}

void ActiveIfCheat::Refresh() {
    Owner().SetActive(CheatButton::CheatIsActive());
}

}  // namespace Vellamir::Common
