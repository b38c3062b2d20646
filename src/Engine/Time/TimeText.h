#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// What the text forms of `TimeSpan` and `DateTime` share.
namespace Vellamir::Engine::TimeText {

/// Copies `pattern`, handing each run of one of `letters` to `write` instead, unless it is escaped or quoted. A "%"
/// marks the one character after it as a pattern of its own, so "%d" is a lone "d"; "%" is not written.
std::string Expand(std::string_view pattern, std::string_view letters,
                   const std::function<void(std::string& text, char letter, std::size_t count)>& write);

/// With leading zeros, up to `width`.
std::string Padded(std::int64_t number, std::size_t width);
/// The first `count` of the seven digits that follow the seconds.
std::string Fraction(std::int64_t ticks, std::size_t count);

/// Reads a text from left to right. A read that does not match gives 0 and fails the whole scan.
class Scanner {
public:
    explicit Scanner(std::string_view text);

    /// Consumes `expected` if it comes next.
    bool Accept(std::string_view expected);
    void Expect(std::string_view expected);
    int Number(std::size_t minDigits, std::size_t maxDigits);
    /// The digits after a decimal point, as ticks.
    std::int64_t FractionTicks();
    void Require(bool condition) { failed_ = failed_ || !condition; }

    /// Everything matched, and nothing is left.
    bool Succeeded() const { return !failed_ && rest_.empty(); }

private:
    std::string_view Digits(std::size_t maxDigits);

    std::string_view rest_;
    bool failed_ = false;
};

}  // namespace Vellamir::Engine::TimeText
