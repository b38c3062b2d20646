/*
 * Composes position, rotation and scale up the chain of ancestors that have a transform. Nothing
 * is cached, so each query walks the chain and sees direct edits of the local fields at once. The
 * setters work backwards, from a world value to the local one that yields it.
 */
#include "Engine/World/Transform3D.h"

namespace Vellamir::Engine {

Matrix4 Transform3D::LocalToWorld(const SceneObject& object) {
    const auto transform = object.GetInParents<Transform3D>();
    return transform ? transform->LocalToWorld() : Identity;
}

Matrix4 Transform3D::LocalToWorld() const {
    return ParentToWorld() * Trs(localPosition, localRotation, localScale);
}

void Transform3D::SetPosition(Vector3 position) {
    localPosition = TransformPoint(Inverse(ParentToWorld()), position);
}

Quaternion Transform3D::Rotation() const {
    return ParentRotation() * localRotation;
}

void Transform3D::SetRotation(Quaternion rotation) {
    localRotation = glm::inverse(ParentRotation()) * rotation;
}

void Transform3D::SetParent(Handle<SceneObject> parent) {
    // Worked out before the move, because LocalToWorld follows the current parent. An object at
    // world x 5 going under a parent at x 3 gets local x 2. A parent of scale 0 throws here, with
    // nothing changed yet.
    const Matrix4 local = Inverse(parent ? LocalToWorld(*parent) : Identity) * LocalToWorld();
    Owner().SetParent(parent);
    localPosition = Vector3(local[3]);
    localRotation = RotationOf(local);
    localScale = ScaleOf(local);
}

Handle<Transform3D> Transform3D::Parent() const {
    // The search starts above the owner; starting at the owner would find this transform itself.
    const auto parent = Owner().Parent();
    return parent ? parent->GetInParents<Transform3D>() : nullptr;
}

Matrix4 Transform3D::ParentToWorld() const {
    const auto parent = Parent();
    return parent ? parent->LocalToWorld() : Identity;
}

Quaternion Transform3D::ParentRotation() const {
    const auto parent = Parent();
    return parent ? parent->Rotation() : NoRotation;
}

}  // namespace Vellamir::Engine
