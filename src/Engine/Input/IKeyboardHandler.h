#pragma once

#include <string_view>

#include "Engine/Input/Input.h"

namespace Vellamir::Engine {

/// A component that takes typing. Its object gets the keyboard when it is pressed, and loses it to a press elsewhere.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;

    virtual void OnFocusChanged(bool focused) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;
};

}  // namespace Vellamir::Engine
