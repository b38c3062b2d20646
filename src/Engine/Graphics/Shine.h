#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {

/// A band of light that crosses the graphic of its object.
class Shine final : public Component {
public:
    /// As a ratio of the graphic's extent along the way.
    float width = 0.35F;
    /// The direction of travel, in degrees anticlockwise from the right.
    float rotation = -25;
    float brightness = 0.6F;
    /// Seconds.
    float duration = 0.8F;
    bool loop = false;
    float loopDelay = 2;

    /// From 0 to 1; at both ends the band is out of sight.
    float Position() const { return position_; }
    void SetPosition(float position) { position_ = Clamp01(position); }

    /// Starts a crossing from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    /// Adds the light that falls on `lit`, a mesh that fills `rect`.
    void Light(Mesh& mesh, const Mesh& lit, const Rect& rect) const;

private:
    void OnFrame() override;

    float position_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace Vellamir::Engine
