#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Vellamir::Content {

using Json = nlohmann::ordered_json;

/// A mistake in the assets. Reads "<place>: <problem>", where the place is a file and, if known, a row of it.
class AssetError : public std::runtime_error {
public:
    AssetError(const std::string& place, const std::string& problem) : runtime_error(place + ": " + problem) {}
};

std::string ReadText(const std::filesystem::path& file);
Json ReadJson(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, std::string_view text);

/// The files of a folder that have the extension (dot included), sorted by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);

}  // namespace Vellamir::Content
