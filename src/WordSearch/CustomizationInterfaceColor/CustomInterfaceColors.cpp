/*
 * Looks up interface colours by id and passes the player's choice on to the marked images. The
 * choice is stored in UserDatas, and ImageWithCustomColor reads it back from there when it paints,
 * so saving has to come before UpdateAll. An unknown id falls back on the initial group, and that
 * group's absence is an error.
 */
#include "WordSearch/CustomizationInterfaceColor/CustomInterfaceColors.h"

#include <algorithm>

#include "Common/Services/Log.h"
#include "Common/UI/Kit/Style.h"
#include "Engine/Core/Error.h"
#include "WordSearch/CustomizationInterfaceColor/ImageWithCustomColor.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::WordSearch {

using Engine::Color;

const ColorGroup& CustomInterfaceColors::InitialInterfaceColorGroup() const {
    const auto group = std::ranges::find(interfaceColorsGroup, initialInterfaceColorId, &ColorGroup::id);
    if (group != interfaceColorsGroup.end()) return *group;
    throw Engine::InvalidOperationError("No interface colour has the initial id " + initialInterfaceColorId);
}

Color CustomInterfaceColors::GetColorFromInterfaceColorId(const std::string& id) const {
    const auto group = std::ranges::find(interfaceColorsGroup, id, &ColorGroup::id);
    if (group != interfaceColorsGroup.end()) return group->color;
    Common::Log::Warning("No color group found for ID " + id + ". Fallback on _initialInterfaceColorGroup.");
    return InitialInterfaceColorGroup().color;
}

void CustomInterfaceColors::SetCurrentColorId(const std::string& id) {
    UserDatas::SetCustomizationInterfaceColorId(id);
    if (GameManager::CurrentGameState() == GameState::Game) ImageWithCustomColor::UpdateAll();
}

void CustomInterfaceColors::DebugChangeInterfaceColor() {
    SetCurrentColorId(debugColorGroup.id);
    // SetCurrentColorId repaints only in GameState::Game. This call shows the debug colour in
    // other states as well.
    ImageWithCustomColor::UpdateAll();
}

void ConfigureCustomInterfaceColors(CustomInterfaceColors& colors) {
    colors.interfaceColorsGroup = {
        {"color_default", Common::Style::Ink},  {"color_green", Color::Hex(0x178A52)},
        {"color_orange", Color::Hex(0xE06A12)}, {"color_red", Color::Hex(0xD2344B)},
        {"color_pink", Color::Hex(0xDB4A9B)},   {"color_purple", Color::Hex(0x7443D9)},
    };
    // This is a copy of "color_green", the entry at index 1. It must follow the assignment above,
    // and reordering the list changes which colour it takes.
    colors.debugColorGroup = colors.interfaceColorsGroup[1];
}

}  // namespace Vellamir::WordSearch
