#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Graphics/Picture.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Engine {

struct SpriteInfo {
    PictureId id = PictureId::None;
    /// In logical pixels.
    Vector2 size{};
    /// White all over, to be coloured by what shows it.
    bool isIcon = false;
};

/// The platform's store of pictures.
class ISprites {
public:
    virtual ~ISprites() = default;

    virtual std::optional<SpriteInfo> Find(std::string_view name) = 0;
};

/// The name of a picture, or of none:
/// - "coin", "backgrounds/ocean": art/<name>.svg in the data folder;
/// - "icon:settings": a Material icon, white, so that it takes the colour of its graphic;
/// - "emoji:🦁": a colour emoji.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name) : name_(std::move(name)) {}
    Sprite(const char* name) : name_(name) {}

    const std::string& Name() const { return name_; }
    /// Whether it has a name at all.
    explicit operator bool() const { return !name_.empty(); }

    /// Whether there is such a picture. Logs nothing.
    bool Exists() const;
    /// Nothing for no sprite, and for a missing one, which is logged the first time.
    std::optional<SpriteInfo> Resolve() const;
    /// Zero when it does not resolve.
    Vector2 NaturalSize() const;

    bool operator==(const Sprite&) const = default;

private:
    std::string name_;
};

}  // namespace Vellamir::Engine
