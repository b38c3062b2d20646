/*
 * Turns the hand-written forms of recipe fields into typed values and refuses malformed ones with
 * an error. `ReadFieldWith` calls these converters for keys that it finds, and the word clean-up
 * also serves lists that are forced in code.
 */
#include "WordSearch/Datas/JsonConverters.h"

#include <cstdint>
#include <utility>

#include "Common/System/InsertionOrderedSet.h"
#include "Common/System/StringExtension.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::WordSearch {

Vector2Short Vector2ShortAsYxXConverter(const Engine::Json& json) {
    const auto text = json.get<std::string>();
    const std::vector<std::string> sides = Engine::Strings::Split(text, 'x');
    // The check for two sides comes before the indexing, so "12" or "1x2x3" throws instead of
    // reading past the end. A number beyond 16 bits, such as 40000, throws as well.
    const auto side = [&](std::size_t index) {
        const auto number = sides.size() == 2 ? Engine::Strings::ParseInt(sides[index]) : std::nullopt;
        if (number && std::in_range<std::int16_t>(*number)) return static_cast<std::int16_t>(*number);
        throw Engine::JsonError("Expected rows and columns such as 12x11 but found \"" + text + "\"");
    };
    // Columns are the second number, so "12x11" becomes x = 11 and y = 12.
    return {side(1), side(0)};
}

std::vector<std::string> RemoveDiacriticsAndDeduplicateStringArrayConverter(const Engine::Json& json) {
    if (!json.is_array()) throw Engine::JsonError("Expected array of strings");
    return RemoveDiacriticsAndDeduplicate(json.get<std::vector<std::string>>());
}

std::optional<std::vector<WordPosition>> WordPositionAsStringConverter(const Engine::Json& json) {
    const auto text = json.get<std::string>();
    if (text.empty()) return std::nullopt;
    // The field is JSON inside a JSON string, hence this second parse.
    return Engine::FromJson<std::optional<std::vector<WordPosition>>>(text);
}

std::vector<std::string> RemoveDiacriticsAndDeduplicate(const std::vector<std::string>& words) {
    Common::InsertionOrderedSet<std::string> distinct;
    // Diacritics go first, so "pâte" and "pate" meet as one entry.
    for (const std::string& word : words) distinct.Add(Common::StringExtension::RemoveDiacritics(word));
    return distinct.Items();
}

}  // namespace Vellamir::WordSearch
