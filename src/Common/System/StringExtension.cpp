/*
 * Cuts, regroups and cleans text, and fills named placeholders in templates. The cutting functions
 * return the whole text when the cutter does not occur. Template filling scans from left to right
 * and hands each run of braces, with the name inside, to a helper that decides between a
 * placeholder and escaped braces.
 */
#include "Common/System/StringExtension.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/System/IntExtension.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Unicode.h"

namespace Vellamir::Common::StringExtension {
namespace {

std::string After(std::string_view text, std::size_t at, std::string_view cutter) {
    return std::string(at == text.npos ? text : text.substr(at + cutter.size()));
}

// Takes the number of braces on each side. Each pair stands for one literal brace, and an odd one
// left over marks a placeholder: "{{name}}" gives "{name}", while "{{{name}}}" gives the
// property's text in single braces.
std::string Substitute(std::size_t opening, std::string_view name, std::size_t closing,
                       const std::vector<TemplateProperty>& properties) {
    // Only odd against even is compared, so three opening braces and one closing brace pass.
    if (opening % 2 != closing % 2) throw Engine::InvalidOperationError("Unbalanced braces");
    std::string middle(name);
    if (opening % 2 == 1) {
        const auto property = std::ranges::find(properties, name, &TemplateProperty::name);
        if (property == properties.end()) throw Engine::ArgumentError("Not found: " + middle);
        middle = property->text;
    }
    return std::string(opening / 2, '{') + middle + std::string(closing / 2, '}');
}

}  // namespace

std::string StringAfterFirst(std::string_view text, std::string_view cutter) {
    return After(text, text.find(cutter), cutter);
}
std::string StringAfterLast(std::string_view text, std::string_view cutter) {
    return After(text, text.rfind(cutter), cutter);
}
std::string StringBeforeFirst(std::string_view text, std::string_view cutter) {
    // Without a match, `find` gives `npos`, and `substr` then takes everything.
    return std::string(text.substr(0, text.find(cutter)));
}
std::string StringBeforeLast(std::string_view text, std::string_view cutter) {
    return std::string(text.substr(0, text.rfind(cutter)));
}

std::string WithSpaceSeparator(std::string_view text) {
    if (const auto number = Engine::Strings::ParseInt(text)) return IntExtension::WithSpaceSeparator(*number);
    throw Engine::ArgumentError(
        fmt::format("WithSpaceSeparator can only be used on string parsable as int. {} is not parsable as int.", text));
}

std::string RemoveDiacritics(std::string_view text) {
    using namespace Engine::Unicode;
    // Form D splits "é" into "e" and a combining accent, which can then be erased alone. Form C
    // joins again what remains.
    std::u32string codePoints = Decode(Normalize(text, Form::D));
    std::erase_if(codePoints, IsNonSpacingMark);
    return Normalize(Encode(codePoints), Form::C);
}

std::string FormatWithTemplate(std::string_view text, const std::vector<TemplateProperty>& properties) {
    std::string result;
    for (;;) {
        const std::size_t open = text.find('{');
        // Searching from `open` skips closing braces that come earlier, and they are copied as
        // they are. Without an opening brace this finds nothing, and the rest is appended.
        const std::size_t close = text.find('}', open);
        if (close == text.npos) return result.append(text);

        // In "a {{x}} b", `open` is 2, `close` 5, `end` 7 and `name` 4, so two braces on each side
        // enclose "x".
        const std::size_t end = std::min(text.find_first_not_of('}', close), text.size());
        // A name has at least one character, even if that has to be the last of the opening braces.
        const std::size_t name = std::min(text.find_first_not_of('{', open), close - 1);
        // Happens for "{}", which has no name and is copied unchanged.
        if (name == open) {
            result += text.substr(0, end);
        } else {
            result += text.substr(0, open);
            result += Substitute(name - open, text.substr(name, close - name), end - close, properties);
        }
        // Continues behind the closing braces, so braces inside a property's text are not expanded
        // again.
        text.remove_prefix(end);
    }
}

}  // namespace Vellamir::Common::StringExtension
