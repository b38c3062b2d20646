#pragma once

#include "Common/UI/Kit/Box.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The list of the visible missions, a `MissionView` each. It refills the missions when it starts, and deactivates its
/// object while they are not available.
class MissionsContainer final : public Engine::Component {
public:
    static constexpr float RowHeight = 128;
    static constexpr float Padding = 14;

    /// The height that shows so many rows: usually `MissionsManager::MaxSimultaneousMissions()`.
    static constexpr float HeightFor(int rows) { return static_cast<float>(rows) * RowHeight + 2 * Padding; }

    /// Adds the rows that are missing. A row removes itself when its mission is over.
    void UpdateView();
    /// Stops following the missions; the next `UpdateView` hides the list.
    void ForceOff();

private:
    void OnStarted() override;

    bool forcedOff_ = false;
};

/// A card named "Missions". The box should be `Style::ContentWidth` wide and `MissionsContainer::HeightFor` high.
MissionsContainer& AddMissionsContainer(Engine::SceneObject& parent, const Kit::Box& box);

}  // namespace Vellamir::Common
