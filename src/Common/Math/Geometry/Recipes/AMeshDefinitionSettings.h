#pragma once

#include <memory>

#include "Common/Math/Geometry/Meshes/MeshDefinition.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Asset.h"
#include "Engine/World/WorldRenderer.h"

namespace Vellamir::Engine {
class MeshHolder;
class Transform3D;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// A recipe: the description of one procedural mesh and its look, which can build it as scene objects.
class AMeshDefinitionSettings : public Engine::Asset {
public:
    Engine::Event<AMeshDefinitionSettings&> OnChanged;

    Engine::Material material;
    bool hardenEdge = true;
    bool hasOutline = false;
    bool useUInt32ForTriangles = false;
    Engine::Color outlineColor = Engine::Color::Black();
    Engine::Material outlineMaterial;
    /// What the outline adds to the diagonal of the mesh.
    float outlineThickness = 1;

    std::unique_ptr<MeshDefinition> Build() const { return Build(Engine::Identity); }
    /// Throws `NotImplementedError` unless overridden.
    virtual std::unique_ptr<MeshDefinition> Build(const Engine::Matrix4& matrix) const;
    /// A new root object named like the recipe, with a child "outline" if it has one. A failure leaves no object.
    virtual Engine::Transform3D& BuildTransform(const Engine::Matrix4& matrix) const;
    /// Lets a recipe draw its guides in an editing tool.
    virtual void DrawInspector(const Engine::Matrix4& /*matrix*/) {}

    /// To be called after writing to its fields.
    virtual void OnEdited() { EmitOnChanged(); }
    void EmitOnChanged() { OnChanged.Raise(*this); }

    /// Rescales `target` and moves it so that `pivot` stays put; the move goes by the change along x. Throws when its
    /// scale along x is 0.
    static void ScaleAround(Engine::Transform3D& target, Engine::Vector3 pivot, Engine::Vector3 newScale);
    /// A new, unnamed root object that draws the mesh its holder will be given.
    static Engine::MeshHolder& CreateMeshRenderer(const Engine::Material& look);

protected:
    AMeshDefinitionSettings() = default;
};

}  // namespace Vellamir::Common
