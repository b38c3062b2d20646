#pragma once

#include "Common/UI/Text/ITextView.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// The text of the label on its object.
class TextView : public Engine::Component, public ITextView {
public:
    std::string Text() const override;
    void SetText(std::string text) override;
};

}  // namespace Vellamir::Common
