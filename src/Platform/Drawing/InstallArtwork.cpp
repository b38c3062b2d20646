#include "Platform/Drawing/InstallArtwork.h"

#include "Engine/Core/PerRun.h"
#include "Platform/Drawing/Fonts.h"
#include "Platform/Drawing/Sprites.h"

namespace Vellamir::Platform {

void InstallArtwork(const std::filesystem::path& dataFolder) {
    // The pictures named so far are painted by the fonts and sprites that named them, so those must stay.
    if (Engine::FindService<Engine::IFonts>()) return;
    Engine::Provide<Engine::ISprites>(std::make_shared<Sprites>(dataFolder / "art"));
    Engine::Provide<Engine::IFonts>(std::make_shared<Fonts>());
}

}  // namespace Vellamir::Platform
