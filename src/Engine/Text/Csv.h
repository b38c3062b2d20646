#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellamir::Engine {

/// Reads comma-separated values row by row; the first row is the header.
///
/// A field in double quotes may hold separators, line breaks and doubled quotes. Empty lines, lines that start with
/// "#" and a byte order mark are skipped. A quote that is never closed, or is followed by text, throws `FormatError`.
class CsvReader {
public:
    /// With no separator, it is whichever of , ; tab and | the header holds most of.
    explicit CsvReader(std::string text, std::optional<char> separator = {});

    char Separator() const { return separator_; }
    /// Empty when the text has no rows at all.
    const std::vector<std::string>& Header() const { return header_; }

    /// Moves to the next row; false at the end.
    bool Read();

    /// The current row, which may be shorter or longer than the header.
    const std::vector<std::string>& Fields() const { return fields_; }
    /// Throws `OutOfRangeError` when the row has no such field.
    const std::string& operator[](std::size_t column) const;
    /// Throws `KeyNotFoundError` when the header has no such name.
    const std::string& operator[](std::string_view columnName) const;

private:
    bool SkipToRow();
    char DetectSeparator() const;
    std::string ReadField();
    std::string ReadQuotedField();
    bool IsAtFieldEnd() const;

    std::string text_;
    std::size_t position_ = 0;
    char separator_ = ',';
    std::vector<std::string> header_;
    std::vector<std::string> fields_;
};

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

/// The whole text at once, or `FormatError`.
CsvTable ParseCsv(std::string_view text, std::optional<char> separator = {});

}  // namespace Vellamir::Engine
