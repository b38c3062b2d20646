#pragma once

#include "Engine/Math/Space.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// Where its object is in the 3D world, relative to the nearest ancestor that has one too. The object's rectangle takes
/// no part in this.
class Transform3D final : public Component {
public:
    Vector3 localPosition{};
    Quaternion localRotation = NoRotation;
    Vector3 localScale{1};

    /// That of the object, added if it has none.
    static Transform3D& Of(SceneObject& object) { return object.GetOrAdd<Transform3D>(); }
    /// An object without a transform is where its ancestors put it.
    static Matrix4 LocalToWorld(const SceneObject& object);

    Matrix4 LocalToWorld() const;
    /// Throws at scale 0.
    Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    /// Throws under an ancestor of scale 0.
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 Forward() const { return Rotation() * Axes::Forward; }
    Vector3 Up() const { return Rotation() * Axes::Up; }

    /// Moves its object under `parent`, or to the root, and keeps its place in the world.
    void SetParent(Handle<SceneObject> parent);

private:
    Handle<Transform3D> Parent() const;
    Matrix4 ParentToWorld() const;
    Quaternion ParentRotation() const;
};

}  // namespace Vellamir::Engine
