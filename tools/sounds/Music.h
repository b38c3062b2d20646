#pragma once

#include "sounds/Track.h"

/// The two music loops.
namespace Vellamir::Synthesis {

Track MainMusic();
/// Slower, and in the relative minor.
Track ExtraTrack();

}  // namespace Vellamir::Synthesis
