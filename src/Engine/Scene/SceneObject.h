#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Object.h"
#include "Engine/Math/Affine.h"

namespace Vellamir::Engine {

class Component;

/// Points of a rectangle as ratios of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vector2 TopLeft{0, 1};
inline constexpr Vector2 Top{0.5F, 1};
inline constexpr Vector2 TopRight{1, 1};
inline constexpr Vector2 Left{0, 0.5F};
inline constexpr Vector2 Center{0.5F, 0.5F};
inline constexpr Vector2 Right{1, 0.5F};
inline constexpr Vector2 BottomLeft{0, 0};
inline constexpr Vector2 Bottom{0.5F, 0};
inline constexpr Vector2 BottomRight{1, 0};
}  // namespace Anchor

enum class Axis { Horizontal, Vertical };

/// A node of the scene: a named, anchored rectangle that owns its children and its components. References to either
/// stay valid until the end of the frame; keep a `Handle` beyond that.
class SceneObject final : public Object {
public:
    /// A new, active object at the root of the scene.
    static SceneObject& Create(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Life

    bool IsActive() const { return active_; }
    /// Active, and so are all its ancestors.
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);

    /// Destroys it with its subtree at the end of the frame.
    void Destroy();
    void DestroyImmediate();
    /// True from `Destroy` on, also on an ancestor.
    bool IsBeingDestroyed() const;
    /// Spares it when a scene is loaded, for as long as it is a root.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }

    // Hierarchy. Later children draw over earlier ones.

    SceneObject& AddChild(std::string name);
    Handle<SceneObject> Parent() const { return parent_; }
    /// An empty `parent` makes it a root. It becomes the last child.
    void SetParent(Handle<SceneObject> parent, bool keepWorldPlacement = false);
    /// A live view: copy it before a loop that adds, moves or immediately destroys children.
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return children_; }
    /// The first descendant of that name, depth first.
    Handle<SceneObject> Find(std::string_view name) const;
    bool IsWithin(const SceneObject& ancestorOrSelf) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Components. T may be a base class or an interface; inactive objects are searched too.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Handle<T> Get() const {
        const Lookup& found = LookUp<T>();
        return found.as ? Handle<T>(static_cast<T*>(found.as), *found.life) : Handle<T>();
    }

    /// As `Get`, for loops that keep nothing.
    template <class T>
    T* Peek() const {
        return static_cast<T*>(LookUp<T>().as);
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Peek<T>();
        return existing ? *existing : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Handle<T> GetInParents() const {
        return Peek<T>() || !parent_ ? Get<T>() : parent_->GetInParents<T>();
    }

    /// On this object or below, depth first.
    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAll() const {
        std::vector<Handle<T>> found;
        Collect(found, false);
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> found;
        Collect(found, true);
        return found;
    }

    const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

    // Rectangle. The anchors span a box in the parent (for a root, in the logical screen); the object is `SizeDelta`
    // larger than that box, and its pivot lies `AnchoredPosition` from the box's own pivot point. A new object is
    // 100 x 100 and centred. Reading a size or a position first runs any pending layout.

    /// Gives it a fixed size and puts its point `anchor` at `offset` from the same point of its parent. It still turns
    /// and scales about its pivot.
    SceneObject& Place(Vector2 anchor, Vector2 offset, Vector2 size);
    /// Makes it fill its parent, less the margins.
    SceneObject& Stretch(Margins margins = {});

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const;
    /// Keep the anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);
    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// The pivot in the parent's space.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    Vector2 Scale() const { return scale_; }
    void SetScale(Vector2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = Vector2(scale); }
    /// Degrees, anticlockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    Vector2 WorldPosition() const;
    /// Does nothing under an ancestor of scale 0.
    void SetWorldPosition(Vector2 position);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vector2 WorldScale() const;
    /// The upright box around it.
    Rect WorldBounds() const;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    /// Nothing at scale 0.
    std::optional<Vector2> WorldToLocal(Vector2 point) const;
    bool ContainsWorldPoint(Vector2 point) const;

    /// Has it laid out again before it is next measured or drawn. Changes of size, hierarchy and activation do this
    /// themselves.
    void InvalidateLayout();

private:
    friend class Stage;
    friend class Template;

    struct Lookup {
        const std::type_info* type;
        void* as;
        const Lifetime* life;
    };
    /// The component as the type asked for, or null.
    using Cast = void* (*)(Component&);

    template <class T>
    static void* CastTo(Component& component) {
        return dynamic_cast<T*>(&component);
    }

    template <class T>
    const Lookup& LookUp() const {
        for (const Lookup& lookup : lookups_) {
            if (lookup.type == &typeid(T)) return lookup;
        }
        return Remember(typeid(T), &CastTo<T>);
    }

    template <class T>
    void Collect(std::vector<Handle<T>>& found, bool deep) const {
        for (std::size_t index = 0; index < components_.size(); ++index) {
            const Lookup lookup = CastAt(index, typeid(T), &CastTo<T>);
            if (lookup.as) found.emplace_back(static_cast<T*>(lookup.as), *lookup.life);
        }
        if (!deep) return;
        for (const auto& child : children_) child->Collect(found, true);
    }

    Lookup CastAt(std::size_t index, const std::type_info& type, Cast cast) const;
    const Lookup& Remember(const std::type_info& type, Cast cast) const;
    void Attach(std::shared_ptr<Component> component);
    void Detach(Component& component);
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    std::shared_ptr<SceneObject> Unlink();
    void UpdateActivation();
    /// Ends the construction of a subtree that a template built, and creates its components.
    void Awaken();
    void NotifyRemoved();
    void EndSubtree();
    Rect ParentRect() const;
    Vector2 AnchorPoint() const;

    std::string name_;
    Handle<SceneObject> parent_;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;

    Vector2 anchorMin_ = Anchor::Center;
    Vector2 anchorMax_ = Anchor::Center;
    Vector2 pivot_ = Anchor::Center;
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 scale_{1, 1};
    float rotation_ = 0;

    bool active_ = true;
    bool activeInScene_ = true;
    bool underConstruction_ = false;
    bool doomed_ = false;
    bool removed_ = false;
    bool keptAcrossScenes_ = false;
};

}  // namespace Vellamir::Engine
