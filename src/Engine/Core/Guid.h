#pragma once

#include <string>

namespace Vellamir::Engine {

/// A random (version 4) GUID as 36 lower-case characters with hyphens, drawn from the run's source. Not for secrets.
std::string NewGuid();

}  // namespace Vellamir::Engine
