#pragma once

#include <optional>

#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The banner that announces coins won in play, and flies them into the top bar. There is one, outside the screens,
/// and it never locks input. The coins themselves are the caller's business.
class CurrencyRewardAnim final : public Common::AnimatedUIElement {
public:
    Engine::Handle<Engine::SceneObject> container;
    Engine::Handle<Engine::Label> currencyRewardAmountText;
    Engine::Handle<Engine::SceneObject> currencyStart;
    int maxCoinsDisplayed = 100;
    /// Seconds from being open to the flight, and from there to closing.
    float delayBeforeStart = 2;
    float delayBeforeHide = 2;

    /// Empty until the game scene is up.
    static Engine::Handle<CurrencyRewardAnim> Instance();

    /// Completes as the banner starts to close. A request made before then shares it, and its amount is not shown.
    Engine::Task<> OpenThenAnimAddingCurrencyThenClose(int currencyAmount);
    Engine::Routine TestOpen();

private:
    void OnCreated() override;
    void OnTargetedStateUpdated() override {}
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override {}
    void OnClosed() override;

    Engine::Routine PlayFeedback();
    void End();

    int currencyAmount_ = 0;
    Engine::Routine feedback_;
    std::optional<Engine::CompletionSource<>> pending_;
};

void CurrencyRewardAnimTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
