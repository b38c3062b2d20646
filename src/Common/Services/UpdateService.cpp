/*
 * Passes the frame call of one persistent component on to registered objects. Add creates that
 * component when needed, while Remove only looks for it.
 */
#include "Common/Services/UpdateService.h"

#include <algorithm>

#include "Common/Services/PersistentComponent.h"

namespace Vellamir::Common {

bool UpdateService::Add(Engine::Handle<IUpdatable> updatable) {
    UpdateService& service = PersistentComponent::GetOrCreate<UpdateService>();
    // Compares addresses, so the handle must not be empty.
    if (service.Contains(&*updatable)) return false;
    service.allUpdatables_.push_back(std::move(updatable));
    return true;
}

bool UpdateService::Remove(const IUpdatable* updatable) {
    const auto service = PersistentComponent::Find<UpdateService>();
    return service &&
           std::erase_if(service->allUpdatables_, [&](const auto& each) { return each.Get() == updatable; }) > 0;
}

void UpdateService::OnFrame() {
    std::erase_if(allUpdatables_, [](const auto& updatable) { return !updatable; });
    // A copy: an update may add or remove others.
    for (const auto& updatable : std::vector(allUpdatables_)) {
        // Checked again for each one, since an earlier update in this frame may have ended or
        // removed it. One added during the loop waits for the next frame.
        if (updatable && Contains(updatable.Get())) updatable->Update();
    }
}

bool UpdateService::Contains(const IUpdatable* updatable) const {
    return std::ranges::count(allUpdatables_, updatable, &Engine::Handle<IUpdatable>::Get) > 0;
}

}  // namespace Vellamir::Common
