#pragma once

#include <optional>
#include <string>

#include "Common/UI/Screens/BasePopup.h"
#include "WordSearch/GameOver/GameOverUserChoice.h"

namespace Vellamir::Engine {
class Button;
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class GameOverWatchAdsButton;

/// Shows how far the player got, and offers more time for an advert, or a fresh start.
class GameOverPopup final : public Common::BasePopup {
public:
    Engine::Handle<GameOverWatchAdsButton> continueBuyButton;
    Engine::Handle<Engine::Button> retryButton;
    Engine::Handle<Engine::Label> completionText;
    /// Filled to the share of the words that were found.
    Engine::Handle<Engine::Image> completion;

    Engine::Task<GameOverUserChoice> OpenAndWaitClose(bool continueAllowed);
    /// Throws.
    Engine::Task<> OpenAndWaitClose() override;
    /// Closes the popup; only the first choice counts.
    void SetResult(GameOverUserChoice choice);
    /// The label's text as designed, with places for the words found and all words.
    const std::string& CompletionTextTemplate();

private:
    void OnStarted() override;

    std::optional<std::string> completionTextTemplate_;
    Engine::CompletionSource<GameOverUserChoice> currentTaskCompletionSource_{this};
};

void GameOverPopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
