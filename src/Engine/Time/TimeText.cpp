/*
 * Expand turns a pattern into text through a caller's writer, while Scanner takes a text apart
 * from left to right. They treat bad input differently: Expand throws FormatError on a malformed
 * pattern, whereas Scanner only sets a flag and reads on, so that a caller can run a whole chain
 * of reads and ask Succeeded once at the end.
 */
#include "Engine/Time/TimeText.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Engine::TimeText {
namespace {

// A second holds 10,000,000 ticks, so seven digits show a fraction to the tick.
constexpr std::size_t FractionDigits = 7;

using Writer = std::function<void(std::string&, char, std::size_t)>;

// `whole` stays the full pattern through the recursion for "%", so that an error quotes all of it
// and not just the one letter.
void ExpandInto(std::string& text, std::string_view pattern, std::string_view whole, std::string_view letters,
                const Writer& write) {
    for (std::string_view rest = pattern; !rest.empty();) {
        const char first = rest.front();
        std::size_t length = 1;
        if (first == '\\') {
            if (rest.size() < 2) throw FormatError(fmt::format("The pattern \"{}\" ends in a backslash", whole));
            text += rest[length++];
        } else if (first == '\'' || first == '"') {
            const std::size_t close = rest.find(first, 1);
            if (close == rest.npos) throw FormatError(fmt::format("The pattern \"{}\" leaves a quote open", whole));
            text += rest.substr(1, close - 1);
            length = close + 1;
        } else if (first == '%') {
            // "%d" reads as the lone "d", which is how a pattern of a single letter is written; it ends the run there,
            // so "%dd" is "d" twice.
            if (rest.size() < 2 || rest[1] == '%') {
                throw FormatError(fmt::format("The pattern \"{}\" has a % that marks nothing", whole));
            }
            ExpandInto(text, rest.substr(1, 1), whole, letters, write);
            length = 2;
        } else if (letters.find(first) != letters.npos) {
            // A run that reaches the end of the pattern gives npos, which the minimum turns into
            // the remaining size.
            length = std::min(rest.find_first_not_of(first), rest.size());
            write(text, first, length);
        } else {
            text += first;
        }
        rest.remove_prefix(length);
    }
}

}  // namespace

std::string Expand(std::string_view pattern, std::string_view letters, const Writer& write) {
    std::string text;
    ExpandInto(text, pattern, pattern, letters, write);
    return text;
}

std::string Padded(std::int64_t number, std::size_t width) {
    // The width counts a minus sign, so -5 at width 2 stays "-5"; a longer number is not cut.
    return fmt::format("{:0{}}", number, width);
}

std::string Fraction(std::int64_t ticks, std::size_t count) {
    // Cuts rather than rounds: 12,500,000 ticks leave 2,500,000 past the second, and a count of 2
    // gives "25".
    return Padded(std::abs(ticks % TimeSpan::TicksPerSecond), FractionDigits).substr(0, count);
}

Scanner::Scanner(std::string_view text) : rest_(Strings::Trim(text)) {}

bool Scanner::Accept(std::string_view expected) {
    // A mismatch consumes nothing and does not fail the scan, so optional parts can be probed for.
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
}

void Scanner::Expect(std::string_view expected) {
    Require(Accept(expected));
}

int Scanner::Number(std::size_t minDigits, std::size_t maxDigits) {
    // Digits beyond `maxDigits` stay unread, and fail the scan later unless another read takes
    // them.
    const std::string_view digits = Digits(maxDigits);
    Require(digits.size() >= minDigits);
    return Strings::ParseInt(digits).value_or(0);
}

std::int64_t Scanner::FractionTicks() {
    std::string digits(Digits(rest_.size()));
    Require(!digits.empty());
    // Pads on the right, because the place of a digit counts: "5" becomes "5000000", half a
    // second. Digits after the seventh are dropped.
    digits.resize(FractionDigits, '0');
    return Strings::ParseInt(digits).value_or(0);
}

std::string_view Scanner::Digits(std::size_t maxDigits) {
    const std::string_view digits = rest_.substr(0, std::min(rest_.find_first_not_of("0123456789"), maxDigits));
    rest_.remove_prefix(digits.size());
    return digits;
}

}  // namespace Vellamir::Engine::TimeText
