/*
 * Formats two numbers from the shared random source as one GUID.
 */
#include "Engine/Core/Guid.h"

#include <fmt/format.h>

#include "Engine/Core/Random.h"

namespace Vellamir::Engine {

std::string NewGuid() {
    const std::uint64_t high = Random::Shared().Next();
    const std::uint64_t low = Random::Shared().Next();
    // The literal 4 is the version. `low >> 50` leaves 14 bits under the variant bits, so the
    // fourth group lies within 8000 to bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Vellamir::Engine
