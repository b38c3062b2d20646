#pragma once

#include <string>

namespace Vellamir::Common::IntExtension {

/// "1 234 567".
std::string WithSpaceSeparator(int number);

}  // namespace Vellamir::Common::IntExtension
