#include "Engine/Tasks/Routine.h"

#include "Engine/Core/EngineLog.h"

namespace Vellamir::Engine {

// Handles are kept for long and seldom awaited, so the error is logged now.
void Routine::promise_type::unhandled_exception() {
    EngineLog::Exception(std::current_exception());
}

void Routine::Stop() const {
    if (const auto state = state_) state->Abandon();
}

}  // namespace Vellamir::Engine
