#pragma once

#include <string>
#include <vector>

namespace Vellamir::Platform {

/// The first of the user's languages that is among `offered` (two-letter codes); failing that, the first on offer.
std::string SystemLanguage(const std::vector<std::string>& offered);

}  // namespace Vellamir::Platform
