/*
 * Writes numbers under a pattern, through one template shared by the three overloads. `FormatAny`
 * deals with NaN and infinity, then asks `ReadStandard` whether the pattern is a letter with a
 * precision; if not, `ReadPicture` takes it as a picture. Except for G, R and X, the number
 * becomes plain decimal text, and `Lay` rounds, pads and groups that text as a `Picture` tells it.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::Engine {
namespace {

/// How the digits of a number are to be laid out.
struct Picture {
    // The default of one digit writes a half as "0.5"; the picture "#.#" sets it to zero and gives
    // ".5".
    std::size_t minWhole = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// A letter and its precision: "D2".
struct Standard {
    char32_t letter;
    std::optional<std::size_t> precision;
};

// Nothing means that the pattern is a picture. At most two digits may follow the letter, and
// without them the precision stays empty, so that each letter can choose its own default.
std::optional<Standard> ReadStandard(std::string_view pattern) {
    if (pattern.empty()) return Standard{U'G'};
    const char32_t letter = Unicode::ToUpper(static_cast<char32_t>(static_cast<unsigned char>(pattern.front())));
    const bool digitsFollow = pattern.find_first_not_of("0123456789", 1) == pattern.npos;
    if (letter < U'A' || letter > U'Z' || pattern.size() > 3 || !digitsFollow) return std::nullopt;
    return Standard{letter, Strings::ParseInt(pattern.substr(1))};
}

// "$#,0.0# kg" splits into the prefix "$", the digits "#,0.0#" and the suffix " kg": at least one
// whole digit, one to two decimals, grouped. Without a 0 among the decimals, `rfind` gives `npos`,
// and adding 1 makes the minimum 0.
Picture ReadPicture(std::string_view pattern) {
    const std::size_t start = std::min(pattern.find_first_of("0#."), pattern.size());
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", start), pattern.size());
    const std::string_view digits = pattern.substr(start, end - start);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    return {.minWhole = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .grouped = whole.find(',') != whole.npos,
            .prefix = pattern.substr(0, start),
            .suffix = pattern.substr(end)};
}

// Adds one to a string of digits, carrying from the right: "129" becomes "130", and "99" grows to
// "100".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

/// Rounds the decimal text and not the binary value, so that 2.675 becomes 2.68 as a reader expects.
std::string Lay(std::string_view plain, const Picture& picture) {
    const bool negative = plain.starts_with('-');
    const auto parts = Strings::Split(plain.substr(negative ? 1 : 0), '.');
    std::string decimals = parts.size() > 1 ? parts[1] : "";
    // Keeps one digit beyond the wanted ones, to round by. For 2.675 at two decimals this is
    // "675": the digits are "267", and the final 5 raises them to "268". The sign is already off,
    // so halves move away from zero on both sides.
    decimals.resize(picture.maxDecimals + 1, '0');
    std::string digits = parts[0] + decimals.substr(0, picture.maxDecimals);
    if (decimals.back() >= '5') Increment(digits);
    const bool isZero = digits.find_first_not_of('0') == digits.npos;

    // Counted from the right, because a carry may have added a digit: 9.99 at one decimal becomes
    // "100", which splits into "10" and "0".
    std::string whole = digits.substr(0, digits.size() - picture.maxDecimals);
    decimals = digits.substr(whole.size());
    // Drops trailing zeros down to the minimum. `minDecimals` must not exceed `maxDecimals`, or
    // the resize would add null characters.
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, picture.minDecimals));
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < picture.minWhole) whole.insert(0, picture.minWhole - whole.size(), '0');
    if (picture.grouped) {
        // Goes from right to left, so that an insertion does not shift the places still to come:
        // 1234567 gets a comma at 4, then at 1.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    // The sign goes before the prefix, and a number that rounds to zero loses it: -0.001 at two
    // decimals is "0.00".
    return fmt::format("{}{}{}{}{}{}", negative && !isZero ? "-" : "", picture.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, picture.suffix);
}

/// The shortest digits that read back, without an exponent.
template <class Number>
std::string Plain(Number number) {
    if constexpr (std::integral<Number>) {
        return std::to_string(number);
    } else {
        // Large enough for any double in fixed notation; the smallest ones need over 320 zeros
        // after the point.
        std::array<char, 400> buffer{};
        return {buffer.begin(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
    }
}

template <class Number>
std::string FormatAny(Number number, std::string_view pattern) {
    // These have no digits to lay out, so they come first and ignore the pattern.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";

    const auto standard = ReadStandard(pattern);
    if (!standard) return Lay(Plain(number), ReadPicture(pattern));

    const auto [letter, precision] = *standard;
    if (letter == U'G' || letter == U'R') return fmt::format("{}", number);
    if (letter == U'F' || letter == U'N') {
        const std::size_t decimals = precision.value_or(2);
        return Lay(Plain(number), {.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == U'N'});
    }
    if constexpr (std::integral<Number>) {
        const std::size_t width = std::max<std::size_t>(precision.value_or(1), 1);
        if (letter == U'D') return Lay(Plain(number), {.minWhole = width});
        if (letter == U'X') {
            // A negative number shows its 64-bit two's complement, so -1 is sixteen f's. The case
            // follows the pattern: 255 is "00FF" under X4 and "00ff" under x4.
            const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), width);
            return pattern.front() == 'X' ? Unicode::ToUpper(hex) : hex;
        }
    }
    // Reached by D or X on a floating-point number and by any letter not handled above.
    throw FormatError(fmt::format("The pattern \"{}\" does not suit the number {}", pattern, number));
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view pattern) {
    return FormatAny(number, pattern);
}
std::string FormatNumber(float number, std::string_view pattern) {
    return FormatAny(number, pattern);
}
std::string FormatNumber(double number, std::string_view pattern) {
    return FormatAny(number, pattern);
}

}  // namespace Vellamir::Engine
