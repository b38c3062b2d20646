// Comma-separated text: the reader with each separator or the one it detects, the row callbacks, and the import of
// the game's texts. The first byte chooses the separator. What reads as a table reads back the same once written.

#include <exception>
#include <optional>
#include <string>

#include "Common/System/CSVTools.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Csv.h"
#include "Engine/Text/Localization.h"
#include "fuzz/FuzzEngine.h"

namespace Vellamir::Fuzzing {
namespace {

using Engine::CsvTable;

/// The table as the reader must read it back: every field quoted, rows on lines of their own.
std::string Written(const CsvTable& table) {
    std::string text;
    const auto writeRow = [&](const std::vector<std::string>& row) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) text += ',';
            text += '"';
            for (const char character : row[column])
                text += character == '"' ? std::string("\"\"") : std::string(1, character);
            text += '"';
        }
        text += '\n';
    };
    if (table.header.empty() && table.rows.empty()) return text;
    writeRow(table.header);
    for (const auto& row : table.rows) writeRow(row);
    return text;
}

std::optional<CsvTable> TryParse(std::string_view text, std::optional<char> separator) {
    try {
        return Engine::ParseCsv(text, separator);
    } catch (const Engine::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace
}  // namespace Vellamir::Fuzzing

using namespace Vellamir::Fuzzing;
namespace Engine = Vellamir::Engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEngine engine;
    if (size == 0) return 0;
    constexpr std::optional<char> Separators[] = {std::nullopt, ',', ';', '\t', '|'};
    const std::optional<char> separator = Separators[data[0] % std::size(Separators)];
    const std::string text(AsText(data + 1, size - 1));

    if (const auto table = TryParse(text, separator)) {
        const auto again = TryParse(Written(*table), ',');
        if (!again || again->header != table->header || again->rows != table->rows)
            Broken("a table did not read back as it was written");

        // The callbacks see the rows of the separator that the reader detects.
        if (!separator) {
            std::size_t counted = 0;
            Vellamir::Common::CSVTools::ForEachLine(text,
                                                    [&](const Engine::CsvReader&, int) { return ++counted, true; });
            if (counted != table->rows.size()) Broken("the callbacks missed rows");
        }
    }

    try {
        Engine::Localization::ImportCsv(text, separator.value_or(','));
        for (const std::string& term : Engine::Localization::Terms()) {
            if (!Engine::Localization::HasTerm(term)) Broken("a listed term is missing");
            Engine::Localization::Translate(term);
        }
    } catch (const Engine::FormatError&) {
        // Not a table of texts; the old terms stay.
    }
    return 0;
}
