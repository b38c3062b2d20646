/*
 * Asks the container for its link on each click and has the device open it. A container set by
 * code goes before the assigned one. The subscription calls a virtual method, so a derived class
 * changes the reaction by overriding it.
 */
#include "Common/UI/Buttons/OpenLinkButton.h"

#include <utility>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Device.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

Engine::Handle<IUrlContainer> OpenLinkButton::UrlContainer() const {
    // The cast is made at each call, so a wrong assignment shows on use and not at the start.
    return urlContainer_ ? urlContainer_ : CastAssigned<IUrlContainer>(urlContainerObj);
}

void OpenLinkButton::SetUrlContainer(Engine::Handle<IUrlContainer> container) {
    if (!container) throw Engine::ArgumentNullError("UrlContainer");
    urlContainer_ = std::move(container);
}

void OpenLinkButton::Button_OnClick() {
    Engine::Service<Engine::Device>().OpenUrl(Url());
}

void OpenLinkButton::OnStarted() {
    Get<Engine::Button>()->Clicked.Subscribe(this, &OpenLinkButton::Button_OnClick);
}

}  // namespace Vellamir::Common
