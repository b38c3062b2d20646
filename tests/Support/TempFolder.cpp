/*
 * Creates a uniquely named folder and deletes it on destruction.
 */
#include "Support/TempFolder.h"

#include <cstdlib>

#include "Engine/Core/Error.h"

namespace Vellamir::Testing {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tessaly-XXXXXX";
    // Writes the chosen name over the X's, so the string must be writable.
    if (!mkdtemp(pattern.data())) throw Engine::IoError("Cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // This overload reports errors without throwing, as a destructor must.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Vellamir::Testing
