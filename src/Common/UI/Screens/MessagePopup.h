#pragma once

#include <functional>
#include <string>

#include "Common/UI/Screens/BasePopup.h"

namespace Vellamir::Engine {
class Button;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

/// A text with one button, which closes it.
class MessagePopup : public BasePopup {
public:
    // Each may be absent.
    Engine::Handle<Engine::Button> closeButton;
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> content;
    Engine::Handle<Engine::Label> buttonLabel;

    /// `callback` runs when the button is pressed.
    MessagePopup& Init(const std::string& titleText, const std::string& contentText, const std::string& buttonText,
                       std::function<void()> callback);
    MessagePopup& Init(const std::string& contentText, const std::string& buttonText, std::function<void()> callback);
    MessagePopup& Init(const std::string& contentText);

protected:
    void OnStarted() override;
    virtual void RemoveListeners();

private:
    void CloseButton_OnClick();

    std::function<void()> callback_;
};

void MessagePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
