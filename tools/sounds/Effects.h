#pragma once

#include <string>
#include <vector>

#include "sounds/Track.h"

namespace Vellamir::Synthesis {

struct Effect {
    std::string name;
    /// Its loudest sample: the more often a sound is heard, the softer it is.
    float peak;
    std::vector<Phrase> phrases;

    Track Render() const;
};

/// Every effect of the game's catalogue. They are all in C major, like the music, so nothing ever clashes.
std::vector<Effect> Effects();

}  // namespace Vellamir::Synthesis
