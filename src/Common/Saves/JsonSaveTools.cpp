/*
 * Supplies the path, salt and hash helpers that the header's templates build on. The salt is
 * per-run state shared by all records, so a custom one has to be set before the first save or
 * load. `WithHash` lets a record be serialized once and have its hash put in afterwards; when it
 * returns nothing, `Save` serializes again instead.
 */
#include "Common/Saves/JsonSaveTools.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "Common/System/CryptographyTools.h"
#include "Common/System/PathTools.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common::JsonSaveTools {
namespace {

struct Settings {
    std::string salt = "q7m2xk9vb4ne6rt1w";
};

}  // namespace

const std::string& Salt() {
    return Engine::PerRun<Settings>().salt;
}

void SetSalt(std::string salt) {
    Engine::PerRun<Settings>().salt = std::move(salt);
}

std::string RootFolderPath() {
    return std::filesystem::absolute(Engine::Application::Info().persistentDataFolder);
}

std::string ToFullPersistantPath(const std::string& path) {
    // The path operator drops its left side when the right one is absolute.
    return std::filesystem::path(RootFolderPath()) / path;
}

bool IsJsonPath(std::string_view path) {
    return path.ends_with(JSON_EXTENSION);
}

void ThrowIfNotJsonPath(std::string_view path) {
    if (IsJsonPath(path)) return;
    throw Engine::ArgumentError("Your path must be complete (with .json at the end), given path : " +
                                std::string(path));
}

std::string ToFullJsonPath(const std::string& path) {
    ThrowIfNotJsonPath(path);
    return PathTools::IsPathFullyQualified(path) ? path : ToFullPersistantPath(path);
}

std::string HashText(std::string text) {
    std::string digits;
    // Neither padded nor separated: bytes 7 and 255 give "7255". Stored hashes have this form, so
    // another one would make existing files fail their check.
    for (const int byte : CryptographyTools::Sha256(text.append(Salt()))) digits += std::to_string(byte);
    return digits;
}

std::optional<std::string> WithHash(const std::string& textWithMarker, const std::string& hash) {
    // Dumped as JSON to get the quotes and escapes with which it stands in the text.
    const std::string marker = Engine::Json(std::string(HashMarker)).dump();
    // A record's text is full of quotes, with which the marker begins, so a plain search compares at each of them.
    const std::boyer_moore_horspool_searcher searcher(marker.begin(), marker.end());
    const auto at = std::search(textWithMarker.begin(), textWithMarker.end(), searcher);
    // A second match means that some other value holds the marker too, so the hash's place is
    // ambiguous.
    if (at == textWithMarker.end() || std::search(at + 1, textWithMarker.end(), searcher) != textWithMarker.end()) {
        return std::nullopt;
    }
    std::string text = textWithMarker;
    // The quotes are part of what is replaced, so the hash is dumped with its own.
    return text.replace(at - textWithMarker.begin(), marker.size(), Engine::Json(hash).dump());
}

}  // namespace Vellamir::Common::JsonSaveTools
