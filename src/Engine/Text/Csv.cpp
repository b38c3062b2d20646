/*
 * Walks one position through a text that the reader owns. The constructor passes the byte order
 * mark, finds the first row, settles the separator and reads the header with the same `Read` that
 * later serves the data rows. `Read` skips to a row and collects fields until one ends at a line
 * break or at the end of the text. `ParseCsv` drives a reader to the end and copies its rows into
 * a table.
 */
#include "Engine/Text/Csv.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Engine {
namespace {

constexpr char Quote = '"';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view LineBreaks = "\r\n";

bool IsLineBreak(char character) {
    return LineBreaks.find(character) != LineBreaks.npos;
}

// `before` is the text ahead of the faulty field, so the line named is the one where that field
// starts.
[[noreturn]] void ThrowMalformed(std::string_view before, std::string_view fault) {
    throw FormatError(fmt::format("CSV line {}: {}", std::ranges::count(before, '\n') + 1, fault));
}

}  // namespace

CsvReader::CsvReader(std::string text, std::optional<char> separator) : text_(std::move(text)) {
    if (text_.starts_with(ByteOrderMark)) position_ = ByteOrderMark.size();
    // Leading comments and empty lines must be behind us before the separator is counted, or their
    // commas would count too.
    SkipToRow();
    separator_ = separator ? *separator : DetectSeparator();
    Read();
    // Leaves `fields_` empty, so there is no current row until the next `Read`.
    header_ = std::exchange(fields_, {});
}

bool CsvReader::Read() {
    fields_.clear();
    if (!SkipToRow()) return false;
    fields_.push_back(ReadField());
    // A separator at the end of a row still opens a field: "a," gives "a" and "".
    while (position_ < text_.size() && text_[position_] == separator_) {
        ++position_;
        fields_.push_back(ReadField());
    }
    return true;
}

const std::string& CsvReader::operator[](std::size_t column) const {
    if (column >= fields_.size()) throw OutOfRangeError(fmt::format("The CSV row has no field {}", column));
    return fields_[column];
}

const std::string& CsvReader::operator[](std::string_view columnName) const {
    const auto column = std::ranges::find(header_, columnName);
    if (column == header_.end()) throw KeyNotFoundError(fmt::format("The CSV header has no column \"{}\"", columnName));
    return (*this)[static_cast<std::size_t>(column - header_.begin())];
}

bool CsvReader::SkipToRow() {
    for (;;) {
        position_ = std::min(text_.find_first_not_of(LineBreaks, position_), text_.size());
        if (position_ == text_.size()) return false;
        if (text_[position_] != '#') return true;
        // For a comment on the last line this is `npos`, which the next round clamps to the size
        // of the text.
        position_ = text_.find_first_of(LineBreaks, position_);
    }
}

// Counts over the first row only, outside quotes; a doubled quote flips the state twice and so
// changes nothing. "a;b;c,d" gives ";" by two to one. On a tie the earlier candidate wins, hence a
// comma for a single column.
char CsvReader::DetectSeparator() const {
    std::string unquoted;
    bool quoted = false;
    for (const char character : std::string_view(text_).substr(position_)) {
        if (character == Quote) quoted = !quoted;
        if (quoted) continue;
        if (IsLineBreak(character)) break;
        unquoted += character;
    }
    return std::ranges::max({',', ';', '\t', '|'}, {}, [&](char each) { return std::ranges::count(unquoted, each); });
}

std::string CsvReader::ReadField() {
    if (position_ < text_.size() && text_[position_] == Quote) return ReadQuotedField();
    const std::size_t start = position_;
    while (!IsAtFieldEnd()) ++position_;
    return text_.substr(start, position_ - start);
}

// Starts on the opening quote. For "a""b" in quotes, the first round takes a, finds a second quote
// right behind the closing one, adds one quote and goes on after the pair; the next round adds b.
std::string CsvReader::ReadQuotedField() {
    const std::string_view before = std::string_view(text_).substr(0, position_);
    std::string field;
    for (;;) {
        const std::size_t start = position_ + 1;
        const std::size_t close = text_.find(Quote, start);
        if (close == text_.npos) ThrowMalformed(before, "a quote is never closed");
        field.append(text_, start, close - start);
        position_ = close + 1;
        if (IsAtFieldEnd()) return field;
        if (text_[position_] != Quote) ThrowMalformed(before, "text follows a closing quote");
        field += Quote;
    }
}

bool CsvReader::IsAtFieldEnd() const {
    return position_ == text_.size() || text_[position_] == separator_ || IsLineBreak(text_[position_]);
}

CsvTable ParseCsv(std::string_view text, std::optional<char> separator) {
    CsvReader reader(std::string(text), separator);
    CsvTable table{reader.Header()};
    while (reader.Read()) table.rows.push_back(reader.Fields());
    return table;
}

}  // namespace Vellamir::Engine
