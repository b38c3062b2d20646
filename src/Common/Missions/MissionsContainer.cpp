/*
 * Keeps the list of rows in step with the manager's visible missions. The start clears the
 * children, refills the missions and draws the list, and from then on the manager's event calls
 * UpdateView after each refill.
 */
#include "Common/Missions/MissionsContainer.h"

#include <algorithm>

#include "Common/Missions/MissionView.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/RectMask.h"

namespace Vellamir::Common {

using namespace Engine;

void MissionsContainer::OnStarted() {
    for (const auto& placeholder : Owner().Children()) placeholder->Destroy();
    MissionsManager::Instance()->UpdateMissions();
    // Called directly because the subscription comes after it, and because a refill that is
    // refused for want of availability raises no event, yet the list must still be hidden.
    UpdateView();
    MissionsManager::OnVisibleMissionsUpdated().Subscribe(this, &MissionsContainer::UpdateView);
}

void MissionsContainer::UpdateView() {
    // A row that goes with the list marks its mission as seen, which can start a refill.
    if (Owner().IsBeingDestroyed()) return;

    const Handle<MissionsManager> manager = MissionsManager::Instance();
    // The subscription outlives hiding, so a later refill can show the list again, unless ForceOff
    // has ended it.
    Owner().SetActive(manager->AreMissionsAvailable() && !forcedOff_);
    if (!Owner().IsActive()) return;

    const auto rows = Owner().GetAllInChildren<MissionView>();
    for (const auto& mission : manager->VisibleMissionControllers()) {
        // Rows are matched by controller, not by config. An inactive row does not count as showing
        // its mission.
        const bool isShown = std::ranges::any_of(rows, [&](const Handle<MissionView>& row) {
            return row->Owner().IsActive() && row->MissionController() == mission;
        });
        if (!isShown) ResourcesTools::CreateInstanceFromTemplateOrThrow<MissionView>({}, Owner()).Init(mission);
    }
}

void MissionsContainer::ForceOff() {
    forcedOff_ = true;
    MissionsManager::OnVisibleMissionsUpdated().Unsubscribe(this);
}

MissionsContainer& AddMissionsContainer(SceneObject& parent, const Kit::Box& box) {
    SceneObject& card = Kit::Card(parent, "Missions", box);
    card.Add<VerticalLayout>(VerticalLayout::Settings{.padding = Margins::Sides(0, MissionsContainer::Padding),
                                                      .alignment = Anchor::Top,
                                                      .childWidth = ChildSize::Fill});
    // A new row waits below the edge until the one it replaces has folded away.
    card.Add<RectMask>();
    return card.Add<MissionsContainer>();
}

}  // namespace Vellamir::Common
