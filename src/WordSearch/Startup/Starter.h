#pragma once

#include <optional>

#include "Common/Services/InitializationState.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Startup/Version.h"

namespace Vellamir::WordSearch {

/// Brings the application from a cold start to its first screen. If a load step fails, the failure is reported and the
/// loading screen stays.
class Starter final : public Engine::Component {
public:
    static constexpr auto SAVE_KEY = "Version";
    static constexpr auto ForcedMinVersion = "1";

    /// Inactive until the first wait is over.
    Engine::Handle<Engine::SceneObject> managersHolder;

    Common::InitializationState InitializationState() const { return state_; }

    /// False when the save records no version. One that does not parse is logged, and gives true and no `version`.
    static bool TryGetSavedVersion(std::optional<Version>& version);
    static void SaveCurrentVersion();
    /// Brings a save from before 1.41.5 up to date, reading the level from "game_manager.json" in the persistent-data
    /// folder. When it throws, the save keeps its version and its level.
    static void UpdatePreviousSave();

private:
    void OnStarted() override;

    Engine::Task<> Boot();
    void OnSceneChanged();
    static Engine::Task<> WaitForPersistentDataPathAsync();

    Common::InitializationState state_ = Common::InitializationState::None;
};

}  // namespace Vellamir::WordSearch
