#pragma once

#include <memory>
#include <string>

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class Background;
class BackgroundReward;

using BackgroundEventHandler = Engine::Event<Background&>;

/// The scenery behind every screen. A change cross-fades.
class Background final : public Engine::Component {
public:
    static constexpr float TRANSITION_DURATION = 1.5F;

    std::shared_ptr<BackgroundReward> defaultBackground;
    Engine::Handle<Engine::Image> background;
    /// Over `background`: shows the previous picture while that fades out.
    Engine::Handle<Engine::Image> foreground;

    BackgroundEventHandler CurrentBackgroundUpdated;

    /// Empty until the game scene is up.
    static Engine::Handle<Background> Instance();

    const std::shared_ptr<BackgroundReward>& DefaultBackground() const { return defaultBackground; }
    const std::shared_ptr<BackgroundReward>& CurrentBackground() const { return currentBackground_; }
    /// Saves its id. Throws for null.
    void SetCurrentBackground(std::shared_ptr<BackgroundReward> value);
    void SetDefault();
    /// Falls back on the default one, whatever goes wrong.
    void SetToLastUnlocked();
    /// That of the newest completed level that grants one, else that of the default one.
    std::string GetLastUnlockedBackgroundID() const;
    void SetBackgroundSprite(Engine::Sprite sprite);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnRemoved() override;
    void FadeOut(Engine::Sprite previous);

    std::shared_ptr<BackgroundReward> currentBackground_;
    Engine::Tween fade_;
};

/// Covers the window, between the gradient and the screens.
void BackgroundTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
