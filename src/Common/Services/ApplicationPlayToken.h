#pragma once

#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common::ApplicationPlayToken {

/// The token that delays and background work take. It lasts as long as the application, and is never cancelled.
Engine::CancellationToken Token();

}  // namespace Vellamir::Common::ApplicationPlayToken
