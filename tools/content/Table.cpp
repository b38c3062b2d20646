#include "content/Table.h"

#include <sstream>

#include <fmt/format.h>

#include "content/Files.h"

namespace Vellamir::Content {
namespace {

std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records{{""}};
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' && quoted && text[i + 1] == '"') {
            records.back().back() += text[++i];
        } else if (c == '"' && (quoted || records.back().back().empty())) {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            records.back().emplace_back();
        } else if (c == '\n' && !quoted) {
            records.push_back({""});
        } else if (c != '\r') {
            records.back().back() += c;
        }
    }
    return records;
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
    if (!stream.eof()) throw AssetError(place, fmt::format("\"{}\" takes whole numbers", column));
    return numbers;
}

std::vector<Row> ReadTable(const std::filesystem::path& file) {
    const auto records = ParseCsv(ReadText(file));
    std::vector<Row> rows;
    for (std::size_t i = 1; i < records.size(); ++i) {
        const auto& header = records.front();
        const auto& record = records[i];
        if (record.size() == 1 && record.front().empty()) continue;

        Row row{.place = fmt::format("{}, row {} ({})", file.string(), i + 1, record.front())};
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
