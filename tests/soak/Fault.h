#pragma once

#include <stdexcept>

namespace Vellamir::Soak {

/// What a soak run has found wrong with the game. It ends the run.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Vellamir::Soak
