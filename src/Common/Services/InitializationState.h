/*
 * Stages of an initialisation: not begun or failed, running, finished.
 */
#pragma once

namespace Vellamir::Common {

enum class InitializationState { None = 0, IsInitializing = 1, Initialized = 2 };

}  // namespace Vellamir::Common
