/*
 * Moves text between UTF-8 and code points with utf8proc, and classifies, normalizes and changes
 * the case of what it reads. Reading goes through ForEachCodePoint and writing through EncodeInto,
 * so bad input is treated the same way everywhere. Case mapping, validation and normalization
 * build on a round trip through Decode and Encode. No state is kept between calls.
 */
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <utf8proc.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Engine::Unicode {
namespace {

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

utf8proc_category_t Category(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

/// Invalid bytes each count as one replacement character.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit visit) {
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(Bytes(text), std::ssize(text), &codePoint);
        visit(length > 0 ? static_cast<char32_t>(codePoint) : Replacement);
        // A bad byte is skipped alone, so reading resumes at the very next byte and the loop ends
        // on malformed input too.
        text.remove_prefix(length > 0 ? length : 1);
    }
}

/// Writes the bytes of one code point, or of the replacement character when it is not one, and gives their number.
std::size_t EncodeInto(char32_t codePoint, std::array<char, 4>& bytes) {
    auto value = static_cast<utf8proc_int32_t>(codePoint);
    // Surrogates and values above U+10FFFF are replaced before encoding, so one to four bytes are
    // written, which is what the array holds.
    if (!utf8proc_codepoint_valid(value)) value = Replacement;
    return static_cast<std::size_t>(utf8proc_encode_char(value, reinterpret_cast<utf8proc_uint8_t*>(bytes.data())));
}

std::string Map(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string codePoints = Decode(text);
    std::ranges::transform(codePoints, codePoints.begin(), map);
    return Encode(codePoints);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    codePoints.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t codePoint) { codePoints += codePoint; });
    return codePoints;
}

std::string Encode(char32_t codePoint) {
    std::array<char, 4> bytes{};
    return {bytes.data(), EncodeInto(codePoint, bytes)};
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    text.reserve(codePoints.size());
    std::array<char, 4> bytes{};
    for (const char32_t codePoint : codePoints) text.append(bytes.data(), EncodeInto(codePoint, bytes));
    return text;
}

std::size_t Length(std::string_view text) {
    // The board generator asks this of every word of every attempt, so it counts without building the decoded text.
    std::size_t count = 0;
    ForEachCodePoint(text, [&](char32_t /*codePoint*/) { ++count; });
    return count;
}

// A bad byte comes back as the three bytes of U+FFFD, so the result differs, while a U+FFFD that
// was really in the text encodes to itself and passes.
bool IsValid(std::string_view text) {
    return Encode(Decode(text)) == text;
}

std::string Normalize(std::string_view text, Form form) {
    // utf8proc_map fails on invalid UTF-8, so bad bytes are replaced first.
    const std::string valid = Encode(Decode(text));
    const auto options = UTF8PROC_STABLE | (form == Form::C ? UTF8PROC_COMPOSE : UTF8PROC_DECOMPOSE);
    utf8proc_uint8_t* bytes = nullptr;
    const auto length = utf8proc_map(Bytes(valid), std::ssize(valid), &bytes, static_cast<utf8proc_option_t>(options));
    // The buffer comes from malloc. It gets its owner before the length is checked, so it is freed
    // after a throw as well as after the copy.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(bytes, &std::free);
    if (length < 0) throw Error(utf8proc_errmsg(length));
    return {bytes, bytes + length};
}

bool IsLetter(char32_t codePoint) {
    return Category(codePoint) >= UTF8PROC_CATEGORY_LU && Category(codePoint) <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t codePoint) {
    return Category(codePoint) == UTF8PROC_CATEGORY_ND;
}

bool IsWhiteSpace(char32_t codePoint) {
    // Tab to carriage return and U+0085 have the category of control characters, so the test for
    // separators below would miss them.
    const bool isControl = (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == U'\x85';
    return isControl || (Category(codePoint) >= UTF8PROC_CATEGORY_ZS && Category(codePoint) <= UTF8PROC_CATEGORY_ZP);
}

bool IsNonSpacingMark(char32_t codePoint) {
    return Category(codePoint) == UTF8PROC_CATEGORY_MN;
}

char32_t ToUpper(char32_t codePoint) {
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}
char32_t ToLower(char32_t codePoint) {
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}
std::string ToUpper(std::string_view text) {
    return Map(text, &ToUpper);
}
std::string ToLower(std::string_view text) {
    return Map(text, &ToLower);
}

// Accents are not normalized: a composed letter and the same letter with a combining mark differ.
// Invalid bytes all become U+FFFD and so equal each other.
bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return ToUpper(left) == ToUpper(right);
}

}  // namespace Vellamir::Engine::Unicode
