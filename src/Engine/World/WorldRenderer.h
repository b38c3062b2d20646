#pragma once

#include <vector>

#include "Engine/Graphics/Graphic.h"
#include "Engine/Math/Space.h"

namespace Vellamir::Engine {

class Camera;
class Mesh3D;

/// How a surface looks. There is no lighting, and so no shadow.
struct Material {
    Color color;
    /// Whether the colours of the mesh multiply `color`.
    bool vertexColors = true;
    /// Whether triangles also show from behind.
    bool doubleSided = false;

    bool operator==(const Material&) const = default;
};

/// A graphic that shows something of the 3D world through a camera, behind the whole interface.
///
/// There is no depth buffer. The triangles of one renderer are drawn from far to near, and renderers cover each other
/// by their draw order, then by their place in the hierarchy.
class WorldRenderer : public Graphic {
public:
    /// When empty, the main one. Nothing shows without an active one.
    Handle<Camera> camera;

    /// Higher is in front; 0 by default. Orders within a few hundred of that stay behind the interface.
    int DrawOrder() const { return drawOrder_; }
    void SetDrawOrder(int order);

    /// The box around what it draws, in the 3D world.
    Bounds WorldBounds() const;

protected:
    /// In the space of this object.
    virtual Bounds LocalBounds() const = 0;
    /// Adds what the camera sees of `source`, which is in the space of this object.
    void Project(Mesh& target, const Mesh3D& source, const Material& material) const;

private:
    struct Face {
        int firstIndex;
        float depth;
    };

    void OnCreated() override;

    int drawOrder_ = 0;
    // Kept between frames for their memory.
    mutable std::vector<Vector3> inView_;
    mutable std::vector<Face> faces_;
};

}  // namespace Vellamir::Engine
