/*
 * Looks a sprite's name up in the platform's picture store on each call; the sprite itself keeps
 * no result.
 */
#include "Engine/Graphics/Sprite.h"

#include <set>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {
namespace {

struct Reported {
    std::set<std::string> names;
};

}  // namespace

bool Sprite::Exists() const {
    return *this && Service<ISprites>().Find(name_);
}

std::optional<SpriteInfo> Sprite::Resolve() const {
    if (!*this) return std::nullopt;
    const auto info = Service<ISprites>().Find(name_);
    // `insert` reports true only for a name not yet in the set, so repeated lookups log once.
    if (!info && PerRun<Reported>().names.insert(name_).second) EngineLog::Warning("Missing sprite: " + name_);
    return info;
}

Vector2 Sprite::NaturalSize() const {
    return Resolve().value_or(SpriteInfo{}).size;
}

}  // namespace Vellamir::Engine
