/*
 * Turns a recipe into scene objects. BuildTransform takes the mesh data from the overridable
 * Build, derives the outline from a reversed, recoloured copy, and generates both meshes before it
 * creates the renderers that hold them. The outline becomes a child of the main object and is
 * grown about the centre of the mesh, so moving the returned transform carries both.
 */
#include "Common/Math/Geometry/Recipes/AMeshDefinitionSettings.h"

#include <utility>

#include "Common/Math/Geometry/Checks.h"
#include "Common/Math/Geometry/Meshes/MeshTools.h"
#include "Engine/Core/Error.h"
#include "Engine/World/Mesh3D.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/MeshRenderer.h"
#include "Engine/World/Transform3D.h"

namespace Vellamir::Common {

using Engine::MeshHolder;
using Engine::Transform3D;
using Engine::Vector3;

std::unique_ptr<MeshDefinition> AMeshDefinitionSettings::Build(const Engine::Matrix4& /*matrix*/) const {
    throw Engine::NotImplementedError("This recipe does not say how to build its mesh");
}

Transform3D& AMeshDefinitionSettings::BuildTransform(const Engine::Matrix4& matrix) const {
    // All that can fail comes before the first object is made.
    const auto definition = Build(matrix);
    std::shared_ptr<Engine::Mesh3D> shell;
    float shellScale = 1;
    if (hasOutline) {
        // Cloned before HardenEdge changes the definition in place, so the outline comes from the
        // mesh as Build left it.
        MeshDefinition inside = definition->Clone();
        MeshTools::Reverse(inside);
        inside.SetColor(outlineColor);
        shell = inside.GenerateMesh(useUInt32ForTriangles);
    }
    if (hardenEdge) MeshTools::HardenEdge(*definition);
    const auto mesh = definition->GenerateMesh(useUInt32ForTriangles, true);
    const Engine::Bounds bounds = mesh->GetBounds();
    // A thickness of 1 on a diagonal of 4 gives a scale of 1.25. With an outline, a mesh of no
    // size throws here.
    if (shell) shellScale += outlineThickness / RequireNonZero(glm::length(bounds.Size()), "The size of the mesh");

    MeshHolder& main = CreateMeshRenderer(material);
    main.mesh = mesh;
    main.Owner().SetName(name);
    if (shell) {
        MeshHolder& outline = CreateMeshRenderer(outlineMaterial);
        outline.mesh = std::move(shell);
        outline.Owner().SetName("outline");
        outline.Get<Engine::MeshRenderer>()->SetDrawOrder(-1);
        Transform3D& transform = Transform3D::Of(outline.Owner());
        transform.SetParent(main.Owner());
        ScaleAround(transform, bounds.Center(), Vector3(shellScale));
    }
    return Transform3D::Of(main.Owner());
}

void AMeshDefinitionSettings::ScaleAround(Transform3D& target, Vector3 pivot, Vector3 newScale) {
    // Taken before the old scale is overwritten.
    const float ratio = newScale.x / RequireNonZero(target.localScale.x, "The scale along x");
    target.localScale = newScale;
    // With the pivot at 2, the position at 0 and the scale going from 1 to 1.5, the position
    // becomes 2 + (0 - 2) * 1.5 = -1, and what was at 2 stays there.
    target.localPosition = Engine::LerpUnclamped(pivot, target.localPosition, ratio);
}

MeshHolder& AMeshDefinitionSettings::CreateMeshRenderer(const Engine::Material& look) {
    Engine::SceneObject& object = Engine::SceneObject::Create("");
    object.Add<Transform3D>();
    object.Add<Engine::MeshRenderer>().material = look;
    return object.Add<MeshHolder>();
}

}  // namespace Vellamir::Common
