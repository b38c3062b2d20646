/*
 * Reads CSV files into rows whose cells are looked up by the column names of the header. ReadTable
 * checks each record's width and gives each row a place, which the row's own accessors later put
 * into their errors. Cells stay text until Integer or Integers converts them, so a malformed
 * number shows only when its column is read.
 */
#include "content/Table.h"

#include <sstream>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Csv.h"
#include "content/Files.h"

namespace Vellamir::Content {
namespace {

Engine::CsvTable ReadCsv(const std::filesystem::path& file) try {
    return Engine::ParseCsv(ReadText(file), ',');
} catch (const Engine::FormatError& error) {
    // Ties the message to the file, which the parser is never given.
    throw AssetError(file, error.what());
}

}  // namespace

const std::string& Row::Text(const std::string& column) const {
    const auto cell = cells.find(column);
    if (cell == cells.end()) throw AssetError(place, fmt::format("there is no column \"{}\"", column));
    return cell->second;
}

int Row::Integer(const std::string& column) const {
    const auto numbers = Integers(column);
    if (numbers.size() > 1) throw AssetError(place, fmt::format("\"{}\" takes a single number", column));
    return numbers.empty() ? 0 : numbers.front();
}

std::vector<int> Row::Integers(const std::string& column) const {
    std::istringstream stream(Text(column));
    std::vector<int> numbers;
    for (int number = 0; stream >> number;) numbers.push_back(number);
    // Reading stops at the end of the cell or at the first thing that is not a number. "3 5"
    // reaches the end, whereas "1.5" yields 1 and stops at the point.
    if (!stream.eof()) throw AssetError(place, fmt::format("\"{}\" takes whole numbers", column));
    return numbers;
}

std::vector<Row> ReadTable(const std::filesystem::path& file) {
    const auto [header, records] = ReadCsv(file);
    std::vector<Row> rows;
    for (const auto& record : records) {
        Row row{.place = fmt::format("{}, entry {}", file.string(), record.front())};
        if (record.size() != header.size()) {
            throw AssetError(row.place, fmt::format("has {} cells instead of {}; a cell with a comma needs quotes",
                                                    record.size(), header.size()));
        }
        for (std::size_t column = 0; column < header.size(); ++column) row.cells[header[column]] = record[column];
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Vellamir::Content
