#pragma once

#include <memory>

#include "Engine/Core/Lifetime.h"

namespace Vellamir::Engine {

/// A lifetime whose memory is shared-owned (make it with `std::make_shared`). Its member coroutines hold a share, so
/// after a wait they can always touch their own fields and ask `IsAlive()`.
class Object : public Lifetime, public std::enable_shared_from_this<Object> {};

}  // namespace Vellamir::Engine
