#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {

/// A scene on its way. It replaces the current one on the first frame after the one in which activation is allowed.
struct SceneLoad {
    bool allowActivation = true;
    CompletionSource<> loaded;
};

/// A scene is a template under a build index. Loading one destroys every root that is not kept across scenes; the
/// children of the template's object then become roots, so each can be kept on its own.
namespace Scenes {

/// Gives the scene's index: the first is 0.
int Add(Template scene);
/// Throws on an unknown index.
std::shared_ptr<SceneLoad> LoadAsync(int index);

/// -1 until a scene has loaded.
int ActiveIndex();
/// Raised with the index, once the scene's components have been created and before they start.
Event<int>& Loaded();

/// For the `Runtime`.
void ActivatePending();

}  // namespace Scenes
}  // namespace Vellamir::Engine
