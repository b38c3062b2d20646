/*
 * Turns dotted version text into a list of numbers and back, and accepts nothing but whole,
 * non-negative parts.
 */
#include "WordSearch/Startup/Version.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Vellamir::WordSearch {

std::optional<Version> Version::TryParse(std::string_view text) {
    Version version;
    // The `<=` gives the part after a final dot its turn: "1.4." has an empty third part, which
    // fails to parse, while "1.41" ends with `start` at 5.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        int number = 0;
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, number);
        if (error != std::errc() || stop != text.data() + end || number < 0) return std::nullopt;
        version.numbers.push_back(number);
        start = end + 1;
    }
    if (version.numbers.size() < 2 || version.numbers.size() > 4) return std::nullopt;
    return version;
}

std::string Version::ToString() const {
    return fmt::to_string(fmt::join(numbers, "."));
}

}  // namespace Vellamir::WordSearch
