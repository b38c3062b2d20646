#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

class Mesh3D;

/// The mesh that the `MeshRenderer` of its object draws.
class MeshHolder final : public Component {
public:
    std::shared_ptr<Mesh3D> mesh;
};

}  // namespace Vellamir::Engine
