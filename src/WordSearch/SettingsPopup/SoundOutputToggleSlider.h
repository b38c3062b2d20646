#pragma once

#include "Common/Sounds/SoundOutputToggle.h"

namespace Vellamir::WordSearch {

/// Binds a sliding switch to one sound output. The switch is a toggle like any other, so the library's binding serves.
using SoundOutputToggleSlider = Common::SoundOutputToggle;

}  // namespace Vellamir::WordSearch
