#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellamir::WordSearch {

/// Two to four numbers with dots between. An absent number ranks below 0: 1.41 is older than 1.41.0.
struct Version {
    std::vector<int> numbers;

    static std::optional<Version> TryParse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace Vellamir::WordSearch
