#pragma once

#include "Common/UI/Screens/MessagePopup.h"

namespace Vellamir::Common {

/// A message whose main button accepts an offer, with a second button that closes it without running the callback.
class OfferMessagePopup : public MessagePopup {
public:
    /// May be absent.
    Engine::Handle<Engine::Button> refuseOfferButton;

protected:
    void OnStarted() override;
    void RemoveListeners() override;
    virtual void RefuseOfferButton_OnClick();
};

void OfferMessagePopupTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
