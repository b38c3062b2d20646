/*
 * Small text helpers that do not depend on the locale; the two number parsers share one template,
 * which trims its input first.
 */
#include "Engine/Text/Strings.h"

#include <charconv>
#include <memory>

namespace Vellamir::Engine::Strings {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` refuses a leading plus, so it is taken off here; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* begin = std::to_address(text.begin());
    const char* end = std::to_address(text.end());
    const auto result = std::from_chars(begin, end, number);
    // The number must fill the whole text: "12a", an empty text and a value out of range all give
    // nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(Blanks));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    // Empty fields are kept: "a,,b" gives three, and an empty text gives one. After the last field
    // `end` is `npos`, so `end + 1` wraps to 0 and removes nothing.
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        fields.emplace_back(text.substr(0, end));
    }
    return fields;
}

// Goes on behind each replacement, so a `from` inside `to` is not replaced again. An empty `from`
// changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

}  // namespace Vellamir::Engine::Strings
