#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/Table.h"

namespace Vellamir::Content {

/// Every term's row, by key.
using Texts = std::map<std::string, Row>;

/// Merges the CSV files of a folder. Refuses a key given twice, an empty cell, and a translation whose {placeholders}
/// are not those of the English text.
Texts ReadTexts(const std::filesystem::path& folder);

/// The table as the game imports it: a column of keys, then a column per language.
std::string BuildLocalization(const Texts& texts);

}  // namespace Vellamir::Content
