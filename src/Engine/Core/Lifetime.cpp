/*
 * Shares one flag with its tokens and has pending work give up once that flag turns false.
 */
#include "Engine/Core/Lifetime.h"

#include <utility>

namespace Vellamir::Engine {

Lifetime::~Lifetime() {
    EndLife();
}

void Lifetime::Own(const std::shared_ptr<Abandonable>& work) const {
    if (!IsAlive()) return work->Abandon();
    std::erase_if(owned_, [](const auto& entry) { return entry.expired(); });
    owned_.push_back(work);
}

void Lifetime::EndLife() {
    *alive_ = false;
    // The list is emptied first, so an `Abandon` that ends this lifetime again finds nothing left.
    for (const auto& entry : std::exchange(owned_, {})) {
        if (const auto work = entry.lock()) work->Abandon();
    }
}

}  // namespace Vellamir::Engine
