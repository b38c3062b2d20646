/*
 * Maintains the scene tree: who owns whom, which objects are active, and in what order a subtree
 * is created and destroyed. Activation flows downwards, each object combining its own flag with
 * its parent's result and passing changes to its components and children. Removal has two phases:
 * the hooks run first, while the subtree is still linked and alive, and only then is it unlinked
 * and ended. Component lookups by type are cached on each object, and the cache is cleared
 * whenever its component list changes.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Stage.h"

// Callbacks may change the tree, so every loop that makes one walks a copy.
namespace Vellamir::Engine {

SceneObject& SceneObject::Create(std::string name) {
    SceneObject& object = *Stage::Current().roots_.emplace_back(std::make_shared<SceneObject>());
    object.name_ = std::move(name);
    return object;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    InvalidateLayout();
    UpdateActivation();
}

void SceneObject::UpdateActivation() {
    const bool active = active_ && IsAlive() && (!parent_ || parent_->activeInScene_);
    // An unchanged result ends the walk, as nothing below can differ because of it. A child set
    // inactive itself stays so when its parent is activated.
    if (std::exchange(activeInScene_, active) == active) return;
    for (const auto& component : std::vector(components_)) {
        // Routines stop before `OnDeactivated` is called. Disabling a single component through
        // `SetEnabled` does not stop them.
        if (!active) component->StopAllRoutines();
        component->UpdateActivation();
    }
    for (const auto& child : std::vector(children_)) child->UpdateActivation();
}

void SceneObject::Awaken() {
    // The whole subtree is gathered and marked as built before the first `Create`. A component
    // that `OnCreated` adds anywhere in it is therefore created at once by `Attach`, not left
    // waiting. Parents' components come before those of their children.
    std::vector<std::shared_ptr<Component>> components;
    const auto collect = [&](const auto& self, SceneObject& object) -> void {
        object.underConstruction_ = false;
        components.insert(components.end(), object.components_.begin(), object.components_.end());
        for (const auto& child : object.children_) self(self, *child);
    };
    collect(collect, *this);
    InvalidateLayout();
    for (const auto& component : components) component->Create();
}

void SceneObject::Destroy() {
    // The exchange lets only the first call queue the object.
    if (IsAlive() && !std::exchange(doomed_, true)) Stage::Current().DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    // `removed_` stops a hook from destroying the object again while its removal is being
    // announced.
    if (!IsAlive() || removed_) return;
    doomed_ = true;
    NotifyRemoved();
    // A callback may have destroyed an ancestor, and this with it.
    if (!IsAlive()) return;
    Stage::Current().Bury(Unlink());
    EndSubtree();
}

bool SceneObject::IsBeingDestroyed() const {
    return doomed_ || !IsAlive() || (parent_ && parent_->IsBeingDestroyed());
}

void SceneObject::NotifyRemoved() {
    // Set before the hooks, which may call back into this object.
    removed_ = true;
    for (const auto& component : std::vector(components_)) component->NotifyRemoved();
    for (const auto& child : std::vector(children_)) child->NotifyRemoved();
}

void SceneObject::EndSubtree() {
    activeInScene_ = false;
    EndLife();
    // The cache holds bare pointers to components, so it must not outlive the list.
    lookups_.clear();
    for (const auto& component : std::exchange(components_, {})) Stage::Current().End(component);
    for (const auto& child : std::exchange(children_, {})) {
        child->EndSubtree();
        Stage::Current().Bury(child);
    }
}

SceneObject& SceneObject::AddChild(std::string name) {
    SceneObject& child = *children_.emplace_back(std::make_shared<SceneObject>());
    child.name_ = std::move(name);
    child.parent_ = this;
    // Flags are copied without `UpdateActivation`, since a new child has no components to tell.
    // Under construction, its components wait for `Awaken`.
    child.activeInScene_ = activeInScene_;
    child.underConstruction_ = underConstruction_;
    child.InvalidateLayout();
    return child;
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : Stage::Current().roots_;
}

std::shared_ptr<SceneObject> SceneObject::Unlink() {
    // Holds the object while it is out of its owner's list, which may have the last other
    // reference.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    // Must come before `parent_` is cleared, because `Siblings` chooses the list by it.
    std::erase(Siblings(), self);
    if (parent_) parent_->InvalidateLayout();
    parent_ = {};
    return self;
}

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldPlacement) {
    if (!IsAlive()) return;
    // `IsWithin` counts the object itself, so making it its own parent is refused too.
    if (parent && parent->IsWithin(*this)) throw ArgumentError("\"" + name_ + "\" cannot be its own ancestor");

    // The world placement depends on the old parent, so it is read before `Unlink`. The position
    // is read only when wanted, as that runs any pending layout.
    const Vector2 position = keepWorldPlacement ? WorldPosition() : Vector2();
    const float rotation = WorldRotation();
    const Vector2 scale = WorldScale();

    auto self = Unlink();
    parent_ = std::move(parent);
    Siblings().push_back(std::move(self));

    if (keepWorldPlacement) {
        const Vector2 parentScale = parent_ ? parent_->WorldScale() : Vector2(1);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. If the parent's scale
        // is 0 on either axis, the local scale is left as it was.
        if (parentScale.x != 0 && parentScale.y != 0) scale_ = scale / parentScale;
        SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    InvalidateLayout();
    UpdateActivation();
    for (const auto& component : std::vector(components_)) {
        // Components not yet created are passed over, so `OnParentChanged` cannot come before
        // `OnCreated`.
        if (component->created_) Guarded([&] { component->OnParentChanged(); });
    }
}

Handle<SceneObject> SceneObject::Find(std::string_view name) const {
    for (const auto& child : children_) {
        // Each child is followed by its whole subtree before the next sibling, so a deep match
        // under the first child wins over a direct second child.
        if (child->name_ == name) return child.get();
        if (auto found = child->Find(name)) return found;
    }
    return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent_ && parent_->IsWithin(ancestorOrSelf));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    if (std::erase(siblings, self) == 0) return;
    // The index counts after removal: in a, b, c, d, moving a to 2 gives b, c, a, d. Clamping to
    // the shortened size lets a huge index mean the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
    InvalidateLayout();
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    if (!IsAlive()) throw MissingObjectError("\"" + name_ + "\" has been destroyed and takes no component");
    // Set before `Create`, so that `Owner` works in the hooks.
    component->owner_ = this;
    components_.push_back(component);
    // Misses are cached as well, so an earlier "none" could now be wrong.
    lookups_.clear();
    InvalidateLayout();
    if (!underConstruction_) component->Create();
}

void SceneObject::Detach(Component& component) {
    std::erase_if(components_, [&](const auto& entry) { return entry.get() == &component; });
    lookups_.clear();
    InvalidateLayout();
}

SceneObject::Lookup SceneObject::CastAt(std::size_t index, const std::type_info& type, Cast cast) const {
    return {&type, cast(*components_[index]), components_[index].get()};
}

const SceneObject::Lookup& SceneObject::Remember(const std::type_info& type, Cast cast) const {
    Lookup lookup{&type, nullptr, nullptr};
    // The first match in order of adding wins. If none matches, the null result is remembered too,
    // and later queries for that type need no casts.
    for (std::size_t index = 0; !lookup.as && index < components_.size(); ++index) lookup = CastAt(index, type, cast);
    // The reference holds only until the cache next grows or is cleared, so callers use it at
    // once.
    return lookups_.emplace_back(lookup);
}

}  // namespace Vellamir::Engine
