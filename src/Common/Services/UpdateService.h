#pragma once

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual void Update() = 0;
};

/// Gives a call every frame to objects that are not components, in the order of adding, until they are removed or end.
/// An error that leaves one skips the rest for that frame.
class UpdateService final : public Engine::Component {
public:
    /// False when it is registered already.
    static bool Add(Engine::Handle<IUpdatable> updatable);
    /// False when it was not registered.
    static bool Remove(const IUpdatable* updatable);

private:
    void OnFrame() override;

    bool Contains(const IUpdatable* updatable) const;

    std::vector<Engine::Handle<IUpdatable>> allUpdatables_;
};

}  // namespace Vellamir::Common
