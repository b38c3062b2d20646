#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/SceneObject.h"

namespace Vellamir::Common::Kit {

/// Where a kit function puts what it makes. The default fills the parent, or takes what a row or column gives it.
struct Box {
    std::optional<Engine::Vector2> size;
    Engine::Vector2 anchor = Engine::Anchor::Center;
    Engine::Vector2 offset{};
    Engine::Margins margins;
    bool ignoresLayout = false;
};

/// Its point `anchor` lies `offset` from the same point of the parent (y is up), whatever layout the parent has.
inline Box At(Engine::Vector2 anchor, Engine::Vector2 offset, Engine::Vector2 size) {
    return {.size = size, .anchor = anchor, .offset = offset, .ignoresLayout = true};
}

/// Exactly this size: centred, or placed by the parent's layout.
inline Box Sized(float width, float height) {
    return {.size = Engine::Vector2(width, height)};
}

/// Fills the parent less the margins, whatever layout the parent has.
inline Box Filling(Engine::Margins margins = {}) {
    return {.margins = margins, .ignoresLayout = true};
}

/// An empty child.
Engine::SceneObject& Node(Engine::SceneObject& parent, std::string name, const Box& box = {});

}  // namespace Vellamir::Common::Kit
