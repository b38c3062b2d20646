#pragma once

#include <vector>

#include "Engine/Graphics/CutOut.h"
#include "Engine/Graphics/Image.h"

namespace Vellamir::Common {

/// An overlay that takes every touch except over what is highlighted, where it has a hole. With no hole it is unseen
/// and lets all touches through. It switches its own colour between white and clear, so darken it by tint or sprite.
class Highlighter final : public Engine::Image {
public:
    /// The hole that follows `target`, new or not; none for none.
    Engine::Handle<Engine::CutOut> Highlight(const Engine::Handle<Engine::SceneObject>& target);
    void Unhighlight(const Engine::Handle<Engine::SceneObject>& target);
    /// Destroys the holes at once.
    void UnhighlightAll();

    bool Raycast(Engine::Vector2 worldPoint) const override;

private:
    void OnCreated() override;

    /// Without those that are being destroyed.
    std::vector<Engine::Handle<Engine::CutOut>> Holes() const;
    Engine::Handle<Engine::CutOut> HoleOf(const Engine::Handle<Engine::SceneObject>& target) const;
    void SetShown(bool shown);
};

}  // namespace Vellamir::Common
