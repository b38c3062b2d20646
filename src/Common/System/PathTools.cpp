/*
 * Looks only at the first three characters, never at the disk: "C:" is too short and "C:saves"
 * lacks the slash.
 */
#include "Common/System/PathTools.h"

namespace Vellamir::Common {

bool PathTools::IsPathFullyQualified(std::string_view path) {
    if (path.size() < 3) return false;
    const bool isLetter = (path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z');
    return isLetter && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

}  // namespace Vellamir::Common
