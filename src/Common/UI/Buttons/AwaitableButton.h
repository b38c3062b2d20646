#pragma once

#include "Engine/Tasks/Waits.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

class AwaitableButton final : public Engine::Button {
public:
    /// Completes when the button is not held down, or `token` is cancelled.
    Engine::Task<> AwaitInput(Engine::CancellationToken token = {});
};

}  // namespace Vellamir::Common
