/*
 * Lends copies of a template and takes them back, marking each entry as lent or free. A copy keeps
 * its entry while on loan, so `Return` can recognise it by address. Entries of destroyed copies
 * are cleared out at the next `Take`, which makes a new copy when none is free.
 */
#include "Engine/Scene/ObjectPool.h"

#include <algorithm>

namespace Vellamir::Engine {

ObjectPool::ObjectPool(Template source, int initialCount, Handle<SceneObject> parent)
    : source_(std::move(source)), parent_(std::move(parent)) {
    for (int count = 0; count < initialCount; ++count) {
        SceneObject& object = source_.Instantiate(parent_);
        object.SetActive(false);
        entries_.push_back({object});
    }
}

SceneObject& ObjectPool::Take(Handle<SceneObject> parent) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.object || entry.object->IsBeingDestroyed(); });
    auto entry = std::ranges::find(entries_, false, &Entry::lent);
    if (entry == entries_.end()) {
        SceneObject& added = source_.Instantiate(parent_);
        entry = entries_.insert(entries_.end(), {added});
    }
    entry->lent = true;

    SceneObject& object = *entry->object;
    // The parent is set before activation, so that `OnActivated` already sees the new place.
    if (parent) object.SetParent(std::move(parent));
    object.SetActive(true);
    return object;
}

void ObjectPool::Return(const SceneObject& object) {
    const auto entry = std::ranges::find(entries_, &object, [](const Entry& each) { return each.object.Get(); });
    if (entry == entries_.end() || !entry->lent) return;
    entry->lent = false;

    // From here on only the object is used, not `entry`: a hook called by `SetActive` may use the
    // pool and move its entries.
    SceneObject& returned = *entry->object;
    returned.SetActive(false);
    if (returned.Parent() != parent_) returned.SetParent(parent_);
}

void ObjectPool::ReturnAll() {
    // A copy: being deactivated, an object may use the pool.
    for (const Entry& entry : std::vector(entries_)) {
        if (entry.object) Return(*entry.object);
    }
}

}  // namespace Vellamir::Engine
