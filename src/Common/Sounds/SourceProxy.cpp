#include "Common/Sounds/SourceProxy.h"

#include <utility>

#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {

void SourceProxy::Stop(float fadeOutDuration) {
    FadeOutAndRelease(0, fadeOutDuration);
}

void SourceProxy::FadeTo(float to, float duration, std::function<void()> onEnded) {
    StopFade();
    if (duration > 0) {
        fade_ = Fade(to, duration, std::move(onEnded));
        return;
    }
    SetVolume(to);
    if (onEnded) onEnded();
}

bool SourceProxy::StopFade() {
    const Engine::Routine fade = std::exchange(fade_, {});
    const bool wasRunning = fade.IsRunning();
    fade.Stop();
    return wasRunning;
}

void SourceProxy::Release() {
    StopFade();
    InternalRelease();
    Released.Raise(*this);
}

Engine::SceneObject& SourceProxy::CreateObject() {
    Engine::SceneObject& object = Engine::SceneObject::Create("SoundsManager::AudioSource Instance");
    object.KeepAcrossScenes();
    return object;
}

void SourceProxy::FadeOutAndRelease(float to, float duration) {
    if (duration > 0) {
        FadeTo(to, duration, [this] { Release(); });
    } else {
        Release();
    }
}

Engine::Routine SourceProxy::Fade(float to, float duration, std::function<void()> onEnded) {
    const double start = Engine::Time::UnscaledSinceStart();
    const float from = Volume();
    for (double elapsed = 0; elapsed < duration; elapsed = Engine::Time::UnscaledSinceStart() - start) {
        SetVolume(Engine::Lerp(from, to, static_cast<float>(elapsed / duration)));
        co_await Engine::NextFrame();
    }
    SetVolume(to);
    // Forgotten first: `onEnded` may start the next fade.
    fade_ = {};
    if (onEnded) onEnded();
}

}  // namespace Vellamir::Common
