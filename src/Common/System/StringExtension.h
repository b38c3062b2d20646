#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Text/Format.h"

namespace Vellamir::Common::StringExtension {

/// These four give the whole text when `cutter` does not occur.
std::string StringAfterFirst(std::string_view text, std::string_view cutter);
std::string StringAfterLast(std::string_view text, std::string_view cutter);
std::string StringBeforeFirst(std::string_view text, std::string_view cutter);
std::string StringBeforeLast(std::string_view text, std::string_view cutter);

/// Throws unless the text is an int.
std::string WithSpaceSeparator(std::string_view text);

/// É becomes E; letters that are not a base and a mark, such as ø and œ, stay.
std::string RemoveDiacritics(std::string_view text);

struct TemplateProperty {
    template <class T>
    TemplateProperty(std::string propertyName, const T& value)
        : name(std::move(propertyName)), text(Engine::FormatValue(value)) {}

    std::string name;
    std::string text;
};

/// Fills named placeholders: `FormatWithTemplate("{Coins} coins", {{"Coins", 5}})`. Doubled braces around a name stand
/// for single ones. Throws on unbalanced braces and on a name that is not given.
std::string FormatWithTemplate(std::string_view text, const std::vector<TemplateProperty>& properties);

}  // namespace Vellamir::Common::StringExtension
