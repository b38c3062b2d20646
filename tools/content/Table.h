#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Vellamir::Content {

/// One row of a CSV file, read by column name. A missing column or a malformed number throws an AssetError.
struct Row {
    std::string place;  ///< The file and the row's first cell, for messages.
    std::map<std::string, std::string> cells;

    const std::string& Text(const std::string& column) const;
    /// An empty cell is 0.
    int Integer(const std::string& column) const;
    /// The whole numbers of a cell, separated by spaces.
    std::vector<int> Integers(const std::string& column) const;
};

/// The rows under the header of a CSV file. Every row must be as wide as the header.
std::vector<Row> ReadTable(const std::filesystem::path& file);

}  // namespace Vellamir::Content
