#pragma once

#include <filesystem>

#include "Common/SocialPlatform/LeaderboardEditor.h"

namespace Vellamir::Common::SocialPlatform {

/// Stands in for a device's social service while developing, and answers from a JSON file that can be edited by hand.
/// What requests change stays in memory until `Save`.
class SocialPlatformEditor {
public:
    static constexpr auto FILE_PATH = "SocialPlatform/social-platform-editor.json";

    template <class T>
    using ListCallback = std::function<void(const std::vector<T>&)>;

    /// Loaded on first use. A missing or unreadable file is replaced by a new one.
    static SocialPlatformEditor& Instance();
    static std::filesystem::path SavePath();
    /// Forgets the instance, and with it every reference into it.
    static void Destroy();
    /// Deletes the file alone.
    static void Delete();
    void Save() const;

    LocalUserEditor& LocalUser() { return _localUser; }
    const Scores& AllScores() const { return _allScores; }
    const std::vector<UserProfileEditor>& AllUserProfiles() const { return _allUserProfiles; }
    /// Null when there is none.
    LeaderboardEditor* GetLeaderderboardFromID(const std::string& id);

    void Authenticate(const LocalUserEditor& /*user*/, const Callback& callback) const { callback(true); }
    void Authenticate(const LocalUserEditor& /*user*/, const AuthenticationCallback& callback) const {
        _localUser.Authenticate(callback);
    }

    /// Neither is added to the store.
    AchievementEditor CreateAchievement() const { return {}; }
    LeaderboardEditor CreateLeaderboard() const { return {}; }
    bool GetLoading(const LeaderboardEditor& leaderboard) const { return leaderboard.Loading(); }

    void LoadAchievementDescriptions(const ListCallback<AchievementDescriptionEditor>& callback) const {
        callback(_allAchievementDescriptions);
    }
    void LoadAchievements(const ListCallback<AchievementEditor>& callback) const { callback(_allAchievements); }
    void LoadFriends(LocalUserEditor& user, const Callback& callback) const { user.LoadFriends(callback); }
    void LoadScores(const std::string& leaderboardID, const std::function<void(const Scores&)>& callback) const;
    void LoadScores(LeaderboardEditor& leaderboard, const Callback& callback) const {
        leaderboard.LoadScores(callback);
    }
    void LoadUsers(const std::vector<std::string>& userIDs, const ListCallback<UserProfileEditor>& callback) const;

    /// Calls back false for an unknown achievement.
    void ReportProgress(const std::string& achievementID, double progress, const Callback& callback);
    /// Calls back false unless that leaderboard exists and has loaded a score of the local user.
    void ReportScore(std::int64_t score, const std::string& board, const Callback& callback);

    /// Both throw `NotImplementedError`.
    void ShowAchievementsUI() const;
    void ShowLeaderboardUI() const;

    JSON_FIELDS(SocialPlatformEditor, _localUser, _allAchievements, _allAchievementDescriptions, _allLeaderboards,
                _allUserProfiles, _allScores)

private:
    LocalUserEditor _localUser;
    std::vector<AchievementEditor> _allAchievements;
    std::vector<AchievementDescriptionEditor> _allAchievementDescriptions;
    std::vector<LeaderboardEditor> _allLeaderboards;
    std::vector<UserProfileEditor> _allUserProfiles;
    Scores _allScores;
};

}  // namespace Vellamir::Common::SocialPlatform
