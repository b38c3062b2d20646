/*
 * Reads, writes and lists files for the content tools, and reports a file that cannot be read,
 * parsed or written as an AssetError that names it.
 */
#include "content/Files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace Vellamir::Content {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(file, "cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

Json ReadJson(const std::filesystem::path& file) {
    try {
        return Json::parse(ReadText(file));
    } catch (const Json::exception& error) {
        throw AssetError(file, error.what());
    }
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream stream(file, std::ios::binary);
    // Without the flush, a failed write could first show in the destructor, which reports nothing.
    // A failed opening is caught here too.
    if (!(stream << text << std::flush)) throw AssetError(file, "cannot be written");
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(files);
    return files;
}

}  // namespace Vellamir::Content
