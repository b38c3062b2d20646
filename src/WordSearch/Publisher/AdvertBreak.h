#pragma once

#include "Engine/Tasks/Task.h"
#include "WordSearch/Publisher/PublisherOverlay.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// What a rewarded advert is on the desktop: a short wait that the player may cut short, and then gets nothing for.
class AdvertBreak final : public PublisherOverlay {
public:
    static constexpr float Duration = 3;

    Engine::Handle<Engine::Image> progress;
    Engine::Handle<Engine::Label> secondsLeft;

    /// Completes when the break has left the screen, with whether it ran to its end.
    static Engine::Task<bool> Show();

private:
    void OnFrame() override;
    void OnRemoved() override;

    Engine::CompletionSource<bool> watched_;
    float elapsed_ = 0;
};

void AdvertBreakTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
