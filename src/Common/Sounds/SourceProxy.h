#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class AudioClip;
}

namespace Vellamir::Common {

/// A pooled source that plays one sound after another, each under its own id.
class SourceProxy : public Engine::Component {
public:
    using SourceProxyEventHandler = Engine::Event<SourceProxy&>;

    SourceProxyEventHandler Released;

    const std::string& ID() const { return id_; }

    virtual std::shared_ptr<Engine::AudioClip> AudioClip() const = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual float PanStereo() const = 0;
    virtual void SetPanStereo(float pan) = 0;
    virtual bool IsPlaying() const = 0;

    virtual void Play(float targetedVolume, float fadeInDuration) = 0;
    /// Fades out, then releases.
    virtual void Stop(float fadeOutDuration);

    /// Replaces the running fade. It runs on unscaled time.
    void FadeTo(float to, float duration, std::function<void()> onEnded = {});
    /// False when there was none.
    bool StopFade();
    /// Stops at once, and raises `Released`.
    void Release();

protected:
    /// A new object for a proxy, which lasts the whole run.
    static Engine::SceneObject& CreateObject();

    void SetID(std::string id) { id_ = std::move(id); }
    void FadeOutAndRelease(float to, float duration);
    virtual void InternalRelease() = 0;
    void OnRemoved() override { Released.Clear(); }

private:
    Engine::Routine Fade(float to, float duration, std::function<void()> onEnded);

    std::string id_;
    Engine::Routine fade_;
};

}  // namespace Vellamir::Common
