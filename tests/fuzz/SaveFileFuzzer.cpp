// The save file as the next launch finds it. The input is the newest file of the rotation, and an older file holds a
// good save to fall back on. The first byte chooses whether the input keeps its own hash or gets the right one, so
// that the fuzzer also reaches what lies behind the hash check.

#include <cmath>
#include <cstring>
#include <exception>
#include <optional>

#include "Common/Saves/BackupManager.h"
#include "Common/Saves/BackupedJsonSaveSystem.h"
#include "Common/Saves/JsonSaveTools.h"
#include "Common/Saves/SaveData.h"
#include "Engine/Device/FileSystem.h"
#include "fuzz/FuzzEngine.h"

namespace Vellamir::Fuzzing {
namespace {

using Common::BackupedJsonSaveSystem;
using Common::SaveData;
namespace BackupManager = Common::BackupManager;
namespace JsonSaveTools = Common::JsonSaveTools;

constexpr int OlderLevel = 7;

/// The record that a sound file holds; nothing for one that the loader must pass over.
std::optional<SaveData> Sound(std::string_view text) {
    try {
        auto data = Engine::FromJson<SaveData>(text);
        if (data.FileSaveVersion() != data.CurrentSaveVersion()) return std::nullopt;
        if (data.HashOfContents() != JsonSaveTools::GetHash(data)) return std::nullopt;
        return data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The input with the hash that its contents call for, when it can be read at all.
std::string Rehashed(std::string_view text) {
    try {
        Engine::Json json = Engine::ParseJson(text);
        json["h"] = JsonSaveTools::GetHash(json.get<SaveData>());
        return json.dump();
    } catch (const std::exception&) {
        return std::string(text);
    }
}

bool Same(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

/// Whether `system` reads every entry as the record holds it: the first of each key counts.
bool HoldsAll(const BackupedJsonSaveSystem& system, SaveData data) {
    constexpr int Absent = -12345;
    for (const auto& [key, value] : data.Ints()) {
        if (std::ranges::find(data.Ints(), key, &Common::KeyInt::k)->v != system.GetInt(key, Absent)) return false;
    }
    for (const auto& [key, value] : data.Floats()) {
        if (!Same(std::ranges::find(data.Floats(), key, &Common::KeyFloat::k)->v, system.GetFloat(key, Absent)))
            return false;
    }
    for (const auto& [key, value] : data.Bools()) {
        const bool first = std::ranges::find(data.Bools(), key, &Common::KeyBool::k)->v;
        if (first != system.GetBool(key, !first)) return false;
    }
    // Older builds kept text in two more lists, which come after the others.
    auto strings = data.Strings();
    for (auto* older : {&data.Arrays(), &data.Objects()}) strings.insert(strings.end(), older->begin(), older->end());
    for (const auto& [key, value] : strings) {
        if (std::ranges::find(strings, key, &Common::KeyString::k)->v != system.GetString(key, "\x01-absent"))
            return false;
    }
    return true;
}

}  // namespace
}  // namespace Vellamir::Fuzzing

using namespace Vellamir::Fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzEngine engine;
    if (size == 0) return 0;
    engine.Restart();

    const bool rehash = data[0] & 1;
    const std::string text = rehash ? Rehashed(AsText(data + 1, size - 1)) : std::string(AsText(data + 1, size - 1));

    BackupedJsonSaveSystem older;
    older.SetInt("level", OlderLevel);
    older.Save();
    const std::string pathTemplate = BackupManager::GetDefaultPathTemplate<SaveData>();
    const auto files = BackupManager::ListFiles(pathTemplate);
    Vellamir::Engine::FileSystem::Current().Replace(files.back().path, text, files.front().writeTime);

    BackupedJsonSaveSystem loaded;
    loaded.Load();
    const std::optional<SaveData> sound = Sound(text);
    if (!sound) {
        if (loaded.GetInt("level", 0) != OlderLevel) Broken("a broken newest file hid the older good save");
        return 0;
    }
    if (!HoldsAll(loaded, *sound)) Broken("a sound save was not read as it was written");

    // What was read is written and read back unchanged.
    loaded.Save();
    BackupedJsonSaveSystem reloaded;
    reloaded.Load();
    if (!HoldsAll(reloaded, *sound)) Broken("a save did not survive being written again");
    return 0;
}
