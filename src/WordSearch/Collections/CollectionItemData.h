#pragma once

#include <string>

namespace Vellamir::WordSearch {

struct CollectionItemData {
    /// The collection type, "_" and a name: "color_green".
    std::string id;
    int nStarToUnlock = 0;

    bool operator==(const CollectionItemData&) const = default;
};

}  // namespace Vellamir::WordSearch
