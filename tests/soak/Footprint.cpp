#include "soak/Footprint.h"

#include <malloc.h>

#include "Engine/Scene/Stage.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace Vellamir::Soak {
namespace {

std::int64_t CountFrom(const Engine::SceneObject& object) {
    std::int64_t count = 1;
    for (const auto& child : object.Children()) count += CountFrom(*child);
    return count;
}

std::size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

Footprint Footprint::Measure() {
    const Engine::Stage& stage = Engine::Stage::Current();
    Footprint footprint{.components = static_cast<std::int64_t>(stage.LiveComponentCount()),
                        .heapBytes = static_cast<std::int64_t>(HeapBytes())};
    for (const auto& root : stage.Roots()) footprint.objects += CountFrom(*root);
    return footprint;
}

}  // namespace Vellamir::Soak
