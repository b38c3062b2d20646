#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Saves/ISaveable.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {

struct HackException : Engine::Error {
    HackException() : Engine::Error("HackException: the saved contents do not match their hash") {}
};

/// Writes, reads and hashes one record in one file.
namespace JsonSaveTools {

inline constexpr std::string_view JSON_EXTENSION = ".json";

/// Mixed into every hash. Changing it makes every earlier save fail its check.
const std::string& Salt();
void SetSalt(std::string salt);

std::string RootFolderPath();
/// An absolute path comes back unchanged.
std::string ToFullPersistantPath(const std::string& path);
bool IsJsonPath(std::string_view path);
void ThrowIfNotJsonPath(std::string_view path);
/// Checks the extension, and places a relative path under the persistent-data folder.
std::string ToFullJsonPath(const std::string& path);

/// The bytes of the salted text's SHA-256 digest, each in decimal.
std::string HashText(std::string text);

template <ISaveable T>
bool IsOlderVersion(const T& data) {
    return data.FileSaveVersion() >= 0 && data.FileSaveVersion() < data.CurrentSaveVersion();
}

template <ISaveable T>
std::string GetDefaultPath() {
    return ToFullPersistantPath(Engine::TypeName<T>().append(JSON_EXTENSION));
}

template <ISaveable T>
std::string GetDefaultOrFullPath(const std::optional<std::string>& path) {
    return path ? ToFullJsonPath(*path) : GetDefaultPath<T>();
}

/// Hashes the record as it would be written with an empty hash, so the layout of a file does not matter.
template <ISaveable T>
std::string GetHash(T data) {
    data.SetHashOfContents("");
    return HashText(Engine::ToJson(data));
}

template <ISaveable T>
void ThrowHackIfNecessary(const T& data, bool hashCheck, bool hashCheckOnOldVersion) {
    if (!hashCheck || (IsOlderVersion(data) && !hashCheckOnOldVersion)) return;
    if (data.HashOfContents() != GetHash(data)) throw HackException();
}

/// The record's text with the given hash, or nothing where the hash cannot be told apart from the rest of the text.
std::optional<std::string> WithHash(const std::string& textWithMarker, const std::string& hash);

/// A hash that no record holds, whose place in a record's text `WithHash` finds.
inline constexpr std::string_view HashMarker = "\x01hash-to-come\x01";

/// Stamps the record with its version and hash, and writes it as `Engine::FileSystem::Replace` does.
template <ISaveable T>
void Save(T& data, const std::optional<std::string>& path = {},
          std::optional<Engine::FileSystem::Time> laterThan = {}) {
    data.SetFileSaveVersion(data.CurrentSaveVersion());
    // Written out once: the hash goes into the text where the marker stood, which is what writing it again would give.
    data.SetHashOfContents(std::string(HashMarker));
    const std::string marked = Engine::ToJson(data);
    std::optional<std::string> text = WithHash(marked, "");
    if (text) {
        data.SetHashOfContents(HashText(*text));
        text = WithHash(marked, data.HashOfContents());
    }
    if (!text) {
        data.SetHashOfContents(GetHash(data));
        text = Engine::ToJson(data);
    }
    Engine::FileSystem::Current().Replace(GetDefaultOrFullPath<T>(path), *text, laterThan);
}

template <ISaveable T>
T Load(const std::optional<std::string>& path = {}, bool hashCheck = true, bool hashCheckOnOldVersion = false) {
    T data = Engine::FromJson<T>(Engine::FileSystem::Current().Read(GetDefaultOrFullPath<T>(path)));
    ThrowHackIfNecessary(data, hashCheck, hashCheckOnOldVersion);
    return data;
}

/// Overwrites the fields of `target` that the file holds, once the file has passed every check.
template <ISaveable T>
void Load(T& target, const std::optional<std::string>& path = {}, bool hashCheck = true,
          bool hashCheckOnOldVersion = false) {
    const Engine::Json file = Engine::ParseJson(Engine::FileSystem::Current().Read(GetDefaultOrFullPath<T>(path)));
    T trial;
    Engine::Json(std::as_const(target)).get_to(trial);
    file.get_to(trial);
    ThrowHackIfNecessary(trial, hashCheck, hashCheckOnOldVersion);
    file.get_to(target);
}

}  // namespace JsonSaveTools
}  // namespace Vellamir::Common
