#pragma once

#include <string>

#include "Common/UI/AssignedObject.h"
#include "Common/UI/Buttons/IUrlContainer.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Makes the button of its object open a link.
class OpenLinkButton : public Engine::Component {
public:
    /// An `IUrlContainer`, used unless one has been set.
    AssignedObject urlContainerObj;

    /// Throws `CastError` when the assigned object is of another kind.
    Engine::Handle<IUrlContainer> UrlContainer() const;
    /// Throws when it is empty.
    void SetUrlContainer(Engine::Handle<IUrlContainer> container);
    std::string Url() const { return UrlContainer()->Url(); }

    virtual void Button_OnClick();

private:
    void OnStarted() override;

    Engine::Handle<IUrlContainer> urlContainer_;
};

}  // namespace Vellamir::Common
