#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::WordSearch {

struct ColorGroup {
    /// That of its collection item.
    std::string id;
    Engine::Color color;

    const std::string& Id() const { return id; }
    Engine::Color Color() const { return color; }
};

/// The colours that the player may give the game screen. Reach it through `GameSettings::CustomInterfaceColorsSO`.
class CustomInterfaceColors final : public Engine::Asset {
public:
    std::string initialInterfaceColorId = "color_default";
    std::vector<ColorGroup> interfaceColorsGroup = std::vector<ColorGroup>(5);
    ColorGroup debugColorGroup;

    const std::string& InitialInterfaceColorId() const { return initialInterfaceColorId; }
    /// Throws when no group has the initial id.
    const ColorGroup& InitialInterfaceColorGroup() const;
    /// An unknown id is logged and gives the initial colour.
    Engine::Color GetColorFromInterfaceColorId(const std::string& id) const;

    /// Saves the choice. It shows at once while a board is played, and otherwise when the next one starts.
    void SetCurrentColorId(const std::string& id);
    void DebugChangeInterfaceColor();
};

/// Sets the colours that the game ships with. White text reads well on each.
void ConfigureCustomInterfaceColors(CustomInterfaceColors& colors);

}  // namespace Vellamir::WordSearch
