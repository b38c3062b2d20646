/*
 * Joins typed and untyped building: a recipe overrides BuildGeneric to return its mesh by value,
 * and Build moves that onto the heap for callers that know only the base type.
 */
#pragma once

#include <concepts>
#include <memory>

#include "Common/Math/Geometry/Recipes/AMeshDefinitionSettings.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {

/// A recipe for a mesh of type T.
template <std::derived_from<MeshDefinition> T>
class MeshDefintionSettings : public AMeshDefinitionSettings {
public:
    using AMeshDefinitionSettings::Build;
    std::unique_ptr<MeshDefinition> Build(const Engine::Matrix4& matrix) const override {
        return std::make_unique<T>(BuildGeneric(matrix));
    }

    // An override of the other overload hides this one, so a derived recipe needs a using
    // declaration to keep it callable.
    T BuildGeneric() const { return BuildGeneric(Engine::Identity); }
    /// Throws `NotImplementedError` unless overridden.
    virtual T BuildGeneric(const Engine::Matrix4& /*matrix*/) const {
        throw Engine::NotImplementedError("This recipe does not say how to build its type of mesh");
    }
};

}  // namespace Vellamir::Common
