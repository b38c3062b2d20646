/*
 * Expands a run-time format by consuming it from the front: plain characters and doubled braces
 * are copied, and an item goes to `FormatItem`, which picks the argument, lets it write itself
 * under the pattern and pads the result. Faults throw with the whole format in the message.
 */
#include "Engine/Text/Format.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::Engine {
namespace {

constexpr int MaxWidth = 1000;

[[noreturn]] void ThrowMalformed(std::string_view format, std::string_view fault) {
    throw FormatError(fmt::format("The format \"{}\" {}", format, fault));
}

/// Cuts `text` at its first `separator`, and gives what came after.
std::optional<std::string_view> CutTail(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return std::nullopt;
    const std::string_view tail = text.substr(at + 1);
    text = text.substr(0, at);
    return tail;
}

// The pattern is cut off first, since it may hold commas of its own: "0,8:#,0" is argument 0,
// width 8, pattern "#,0".
std::string FormatItem(std::string_view format, std::string_view item, std::span<const FormatArgument> arguments) {
    const std::string_view pattern = CutTail(item, ':').value_or("");
    const auto width = Strings::ParseInt(CutTail(item, ',').value_or("0"));
    const auto index = Strings::ParseInt(item);
    // The width is bounded before it reaches `std::abs` and the padding.
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth) ThrowMalformed(format, "has a malformed item");
    if (*index < 0 || *index >= std::ssize(arguments))
        ThrowMalformed(format, "asks for an argument that it was not given");

    const std::string text = arguments[*index].ToString(pattern);
    // Width 5 puts three spaces before "42", and -5 puts them after it. A longer text is not cut.
    const std::string padding(std::max(std::abs(*width) - static_cast<int>(Unicode::Length(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        std::size_t length = 1;
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[length++];
        } else if (rest.front() == '{' || rest.front() == '}') {
            // An unclosed "{" gives `npos` + 1, which is 0, and a lone "}" gives 1, so both fall
            // under the check below. "{}" passes it and fails as an item without an index.
            length = rest.find('}') + 1;
            if (length < 2) ThrowMalformed(format, "has unbalanced braces");
            text += FormatItem(format, rest.substr(1, length - 2), arguments);
        } else {
            text += rest.front();
        }
        rest.remove_prefix(length);
    }
    return text;
}

}  // namespace Vellamir::Engine
