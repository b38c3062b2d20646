/*
 * Stands in for an online social platform with data kept in a local JSON file. Instance reads the
 * file on first use in a run, or creates it, and the other calls work on that object in memory.
 * Requests answer through callbacks that run before the call returns.
 */
#include "Common/SocialPlatform/SocialPlatformEditor.h"

#include <algorithm>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"

namespace Vellamir::Common::SocialPlatform {
namespace {

using namespace Engine;

struct State {
    std::optional<SocialPlatformEditor> instance;
};

// Only a format error is handled here: it is logged, and the unreadable file is then replaced by a
// fresh one. Other errors, such as a failed read, pass to the caller of Instance.
SocialPlatformEditor LoadOrCreate() {
    if (exists(SocialPlatformEditor::SavePath())) {
        try {
            return FromJson<SocialPlatformEditor>(FileSystem::Current().Read(SocialPlatformEditor::SavePath()));
        } catch (const FormatError& error) {
            Log::Error(fmt::format("Error trying to get SocialPlatformEditor from json : {} \n", Describe(error)));
        }
    }
    SocialPlatformEditor fresh;
    // Written at once, so that the file exists from the first use on.
    fresh.Save();
    return fresh;
}

}  // namespace

SocialPlatformEditor& SocialPlatformEditor::Instance() {
    auto& instance = PerRun<State>().instance;
    if (!instance) instance = LoadOrCreate();
    return *instance;
}

std::filesystem::path SocialPlatformEditor::SavePath() {
    return Application::Info().persistentDataFolder / FILE_PATH;
}

// Forgets the object without saving it; references from Instance become invalid, and the next
// Instance reads the file again.
void SocialPlatformEditor::Destroy() {
    PerRun<State>().instance.reset();
}

// Removes the file alone. An object already in memory stays in use, and a later Save writes the
// file anew.
void SocialPlatformEditor::Delete() {
    FileSystem::Current().Remove(SavePath());
}

void SocialPlatformEditor::Save() const {
    FileSystem::Current().Replace(SavePath(), ToJson(*this));
}

// The pointer leads into the platform's own list, so changes through it are kept, and it must not
// outlive that list. Null for an unknown id.
LeaderboardEditor* SocialPlatformEditor::GetLeaderderboardFromID(const std::string& id) {
    const auto found = std::ranges::find(_allLeaderboards, id, &LeaderboardEditor::Id);
    return found == _allLeaderboards.end() ? nullptr : &*found;
}

void SocialPlatformEditor::LoadScores(const std::string& leaderboardID,
                                      const std::function<void(const Scores&)>& callback) const {
    // Filtering works on a copy of the list, but the records in it are the platform's own.
    Scores scores = _allScores;
    std::erase_if(scores, [&](const auto& score) { return score->LeaderboardID() != leaderboardID; });
    callback(scores);
}

void SocialPlatformEditor::LoadUsers(const std::vector<std::string>& userIDs,
                                     const ListCallback<UserProfileEditor>& callback) const {
    // Unlike scores, profiles are held by value, so the callback gets independent copies. Unknown
    // ids are left out without an error.
    auto profiles = _allUserProfiles;
    std::erase_if(profiles, [&](const auto& profile) { return std::ranges::count(userIDs, profile.Id()) == 0; });
    callback(profiles);
}

void SocialPlatformEditor::ReportProgress(const std::string& achievementID, double progress, const Callback& callback) {
    const auto achievement = std::ranges::find(_allAchievements, achievementID, &AchievementEditor::Id);
    // An unknown achievement is reported as false and not created.
    if (achievement == _allAchievements.end()) return callback(false);
    achievement->SetPercentCompleted(progress);
    callback(true);
}

void SocialPlatformEditor::ReportScore(std::int64_t score, const std::string& board, const Callback& callback) {
    const LeaderboardEditor* leaderboard = GetLeaderderboardFromID(board);
    // Looks among the scores the leaderboard has loaded, so before its LoadScores, or when the
    // local user has no entry there, the answer is false.
    const auto own = leaderboard ? leaderboard->LocalUserScore() : nullptr;
    if (!own) return callback(false);
    // Overwrites the existing value even if the new one is lower: 50 replaces 80. The record is
    // shared, so the platform's list shows it too.
    own->SetValue(score);
    own->ReportScore(callback);
}

void SocialPlatformEditor::ShowAchievementsUI() const {
    throw NotImplementedError("There is no achievements screen");
}

void SocialPlatformEditor::ShowLeaderboardUI() const {
    throw NotImplementedError("There is no leaderboard screen");
}

}  // namespace Vellamir::Common::SocialPlatform
