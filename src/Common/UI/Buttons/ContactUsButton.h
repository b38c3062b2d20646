#pragma once

#include "Common/UI/Buttons/OpenLinkButton.h"

namespace Vellamir::Common {

/// Opens a mail to the support address, which its container holds as a mailto link, with a subject and a body.
class ContactUsButton final : public OpenLinkButton {
public:
    void Button_OnClick() override;
};

}  // namespace Vellamir::Common
