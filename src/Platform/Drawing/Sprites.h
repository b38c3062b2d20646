#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Engine/Graphics/Sprite.h"
#include "Platform/Drawing/Typeface.h"

namespace Vellamir::Platform {

/// Our SVG pictures, the icon font and the emoji font.
class Sprites final : public Engine::ISprites {
public:
    /// Throws when the system's icon or emoji font is missing.
    explicit Sprites(std::filesystem::path artFolder);

    std::optional<Engine::SpriteInfo> Find(std::string_view name) override;

private:
    std::optional<Engine::SpriteInfo> Load(std::string_view name);
    std::optional<Engine::SpriteInfo> LoadSvg(const std::string& name) const;
    std::optional<Engine::SpriteInfo> LoadIcon(const std::string& name);
    std::optional<Engine::SpriteInfo> LoadEmoji(const std::string& text);

    std::filesystem::path artFolder_;
    Typeface icons_;
    Typeface emoji_;
    std::map<std::string, std::optional<Engine::SpriteInfo>, std::less<>> known_;
};

}  // namespace Vellamir::Platform
