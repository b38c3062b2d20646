/*
 * Brings an older save up to the running version. The version text stored under `SAVE_KEY` decides
 * whether there is work: a save older than 1.41.5 gets its level from a JSON file, written through
 * `UserDatas`. Recording the running version is the last step, so an error on the way leaves the
 * old version in place and the next call tries again.
 */
#include <cstdint>
#include <filesystem>
#include <limits>

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Json/Json.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Startup/Starter.h"

namespace Vellamir::WordSearch {
namespace {

using Common::SaveManager;
namespace Log = Common::Log;

/// The first version that keeps the level in the save store.
Version SaveStoreVersion() {
    return {{1, 41, 5}};
}

std::optional<Version> CurrentVersion() {
    return Version::TryParse(Engine::Application::Info().version);
}

/// Earlier versions kept, for each pack of levels, the index of the last one completed.
std::optional<int> ReadEarlierLevel() {
    const auto file = Engine::Application::Info().persistentDataFolder / "game_manager.json";
    if (!exists(file)) return std::nullopt;

    const Engine::Json record = Engine::ParseJson(Engine::FileSystem::Current().Read(file));
    std::int64_t level = 0;
    for (const Engine::Json& pack : record.at("last_completed_levels").get_ref<const Engine::Json::array_t&>()) {
        // Indexes count from 0, so last completed indexes of 4 and 9 add up to 5 + 10 = 15 levels.
        // The sum is 64 bits wide so that it can pass the range of `int` without wrapping and be
        // caught by the check below.
        level += std::int64_t{pack.at("index").get<int>()} + 1;
    }
    if (level < 0 || level > std::numeric_limits<int>::max()) {
        throw Engine::OutOfRangeError(fmt::format("The earlier save adds up to level {}", level));
    }
    return static_cast<int>(level);
}

}  // namespace

bool Starter::TryGetSavedVersion(std::optional<Version>& version) {
    const std::string text = SaveManager::GetString(SAVE_KEY);
    // Assigned before the return for a missing text, so no path leaves the caller's former value
    // in `version`.
    version = Version::TryParse(text);
    if (text.empty()) return false;
    if (!version) {
        Log::Exception(
            Engine::Error(fmt::format("Fail to parse \"{}\" to version obj. Action: ensure you used semver", text)));
    }
    return true;
}

void Starter::SaveCurrentVersion() {
    if (const auto current = CurrentVersion()) SaveManager::SetString(SAVE_KEY, current->ToString());
}

void Starter::UpdatePreviousSave() {
    std::optional<Version> saved;
    // Without a running version that parses, `SaveCurrentVersion` would record nothing and the
    // update would run again at each call.
    if (!TryGetSavedVersion(saved) || !CurrentVersion()) return;
    if (!saved) throw Engine::InvalidOperationError("The save's version is unknown");

    // Numbers are compared from left to right, so 1.9 is older than 1.41.5, because 9 < 41.
    if (*saved < SaveStoreVersion()) {
        UserDatas::SetAllBackgroundsAreUnlocked(false);
        // With no file the level stays as it is, yet the running version is still recorded.
        if (const auto level = ReadEarlierLevel()) {
            Log::Info(fmt::format("Save System update, set level to {}", *level));
            UserDatas::SetLevel(*level);
        }
    }
    SaveCurrentVersion();
}

}  // namespace Vellamir::WordSearch
