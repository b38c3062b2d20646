/*
 * Measures what the running game holds: components from the stage's own total, objects by walking
 * the scene tree from its roots, and heap bytes from the allocator. Pooled sound sources are kept
 * out of both counts, so that two measurements can be compared.
 */
#include "soak/Footprint.h"

#include <malloc.h>

#include "Engine/Scene/Stage.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Vellamir::Soak {
namespace {

/// The sound system keeps as many sources as ever played at once, for reuse: a peak, not a leak.
bool IsPooledSound(const Engine::SceneObject& object) {
    return object.Name() == "SoundsManager::AudioSource Instance";
}

void CountFrom(const Engine::SceneObject& object, Footprint& footprint) {
    if (IsPooledSound(object)) {
        // The stage's total already includes these components, so they are taken off again; the
        // object itself is simply never added.
        footprint.components -= std::ssize(object.Components());
        return;
    }
    ++footprint.objects;
    for (const auto& child : object.Children()) CountFrom(*child, footprint);
}

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Large blocks are mapped outside the arenas and appear only in hblkhd, so both figures are
    // needed.
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

Footprint Footprint::Measure() {
    const Engine::Stage& stage = Engine::Stage::Current();
    Footprint footprint{.components = static_cast<std::int64_t>(stage.LiveComponentCount()),
                        .heapBytes = static_cast<std::int64_t>(HeapBytes())};
    for (const auto& root : stage.Roots()) CountFrom(*root, footprint);
    return footprint;
}

}  // namespace Vellamir::Soak
