#pragma once

namespace Vellamir::WordSearch {

/// Save keys are made of these names.
enum class BoosterType { ROTATE = 0, HINT = 1, FAN = 2 };

}  // namespace Vellamir::WordSearch
