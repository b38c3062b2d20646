#pragma once

#include <string_view>

namespace Vellamir::Common::PathTools {

/// True for a drive path such as "C:\saves" or "c:/saves" only: "/saves" does not count.
bool IsPathFullyQualified(std::string_view path);

}  // namespace Vellamir::Common::PathTools
