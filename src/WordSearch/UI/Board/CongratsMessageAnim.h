#pragma once

#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Label;
class Shine;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// A word of praise that pops up over the board and goes again. The `Animator` beside it takes the trigger "tShow".
class CongratsMessageAnim final : public Engine::Component {
public:
    Engine::Handle<Engine::Shine> backgroundShineEffect;
    Engine::Handle<Engine::Label> messageText;

    /// The label's text as the template left it.
    const std::string& DefaultMessage() const { return defaultMessage_; }
    void SetMessage(std::string message);
    void Play();
    /// For the animation.
    void OpeningFeedback_OnComplete();

private:
    void OnStarted() override;

    std::string defaultMessage_;
};

/// A golden pill, centred in `box` and as wide as its message.
CongratsMessageAnim& AddCongratsMessageAnim(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
