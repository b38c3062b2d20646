#pragma once

#include <memory>

#include "Engine/Math/Space.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

class AMeshDefinitionSettings;

/// Keeps one built copy of a recipe in the scene, baked in world space, and builds it again when the recipe changes or
/// its own object moves.
class MeshDefinitionBuilder : public Engine::Component {
public:
    std::shared_ptr<AMeshDefinitionSettings> settings;

    /// A root object named like the recipe, with the mesh on its child "gfx".
    Engine::Handle<Engine::SceneObject> Last() const { return last_; }
    /// Does nothing unless something has changed. When the build throws, the previous copy stays.
    void Rebuild();
    /// To be called after writing to `settings`.
    void OnEdited() { isDirty_ = true; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void Settings_OnChanged() { isDirty_ = true; }

    Engine::Handle<Engine::SceneObject> last_;
    Engine::Matrix4 lastTransform_ = Engine::Identity;
    bool isDirty_ = true;
};

}  // namespace Vellamir::Common
