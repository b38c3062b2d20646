#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Vellamir::Testing {

class Journey;

struct TourStop {
    std::string name;
    /// Goes there from the stop before.
    std::function<void(Journey&)> reach;
};

/// The last configured level: 11 x 12 letters and the longest word list.
inline constexpr int LargestLevel = 120;

/// From the launch through every screen and the main popups, at `LargestLevel`. For a journey that has not started.
std::vector<TourStop> Tour();

}  // namespace Vellamir::Testing
