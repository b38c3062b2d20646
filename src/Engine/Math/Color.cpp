/*
 * Reads a colour from hexadecimal text and gives nothing when the text is malformed.
 */
#include "Engine/Math/Color.h"

#include <charconv>

namespace Vellamir::Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so "#12G456" falls short of the end.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

}  // namespace Vellamir::Engine
