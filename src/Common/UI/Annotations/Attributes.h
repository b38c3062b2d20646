#pragma once

#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"

namespace Vellamir::Common {

// Annotations that describe a field to an editing tool. The running game reads none of them.

/// A reference whose target's own fields can be shown expanded.
struct ExpandableAttribute {};

/// A range within bounds.
struct RangeRangeAttribute {
    float min;
    float max;
};

/// A text that is the path of a scene.
struct ScenePathAttribute {};

/// A text that is the identifier of its own asset.
struct SelfGUIDAttribute {};

/// A reference to one of these types.
struct TypesAttribute {
    std::vector<std::type_index> allTypes;
};

/// A reference to an object that carries all these components.
struct FRequireComponentAttribute : TypesAttribute {
    explicit FRequireComponentAttribute(std::vector<std::type_index> types) : TypesAttribute{std::move(types)} {}
};

/// A text that is the identifier of an asset of this type.
struct AssetGUIDAttribute {
    std::type_index type = typeid(Engine::Object);
};

/// A text that is the path of an asset of this type.
struct AssetPathAttribute {
    std::type_index type = typeid(Engine::Object);
};

/// A method that animation events call.
struct CalledByAnimationClipAttribute {};

/// An enumeration that is edited as a set of flags.
struct EnumFlagsAttribute {};

/// An integer that is a layer.
struct LayerAttribute {};

struct MaxAttribute {
    float max;
};

struct MinAttribute {
    float min;
};

struct NoEditableAttribute {};

/// A field whose edits call this method, without arguments.
struct OnChangedCallAttribute {
    std::string methodName;
};

/// A text that is shown masked.
struct PasswordAttribute {};

/// Editable on templates alone.
struct TemplateOnlyAttribute {};

/// Editable on scene objects alone.
struct InstanceOnlyAttribute {};

}  // namespace Vellamir::Common
