#include "Engine/Time/TimeText.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"
#include "Engine/Time/TimeSpan.h"

namespace Vellamir::Engine::TimeText {
namespace {

constexpr std::size_t FractionDigits = 7;

}  // namespace

std::string Expand(std::string_view pattern, std::string_view letters,
                   const std::function<void(std::string&, char, std::size_t)>& write) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const char first = rest.front();
        std::size_t length = 1;
        if (first == '\\') {
            if (rest.size() < 2) throw FormatError(fmt::format("The pattern \"{}\" ends in a backslash", pattern));
            text += rest[length++];
        } else if (first == '\'' || first == '"') {
            const std::size_t close = rest.find(first, 1);
            if (close == rest.npos) throw FormatError(fmt::format("The pattern \"{}\" leaves a quote open", pattern));
            text += rest.substr(1, close - 1);
            length = close + 1;
        } else if (letters.find(first) != letters.npos) {
            length = std::min(rest.find_first_not_of(first), rest.size());
            write(text, first, length);
        } else {
            text += first;
        }
        rest.remove_prefix(length);
    }
    return text;
}

std::string Padded(std::int64_t number, std::size_t width) {
    return fmt::format("{:0{}}", number, width);
}

std::string Fraction(std::int64_t ticks, std::size_t count) {
    return Padded(std::abs(ticks % TimeSpan::TicksPerSecond), FractionDigits).substr(0, count);
}

Scanner::Scanner(std::string_view text) : rest_(Strings::Trim(text)) {}

bool Scanner::Accept(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
}

void Scanner::Expect(std::string_view expected) {
    Require(Accept(expected));
}

int Scanner::Number(std::size_t minDigits, std::size_t maxDigits) {
    const std::string_view digits = Digits(maxDigits);
    Require(digits.size() >= minDigits);
    return Strings::ParseInt(digits).value_or(0);
}

std::int64_t Scanner::FractionTicks() {
    std::string digits(Digits(rest_.size()));
    Require(!digits.empty());
    digits.resize(FractionDigits, '0');
    return Strings::ParseInt(digits).value_or(0);
}

std::string_view Scanner::Digits(std::size_t maxDigits) {
    const std::string_view digits = rest_.substr(0, std::min(rest_.find_first_not_of("0123456789"), maxDigits));
    rest_.remove_prefix(digits.size());
    return digits;
}

}  // namespace Vellamir::Engine::TimeText
