/*
 * Describes one leaderboard: its settings, which go to and from JSON, and the scores loaded for
 * it, which do not. Callers set the id, call LoadScores and then read the results, with an
 * optional filter by user applied at reading time.
 */
#pragma once

#include <optional>

#include "Common/SocialPlatform/SocialRecords.h"

namespace Vellamir::Common::SocialPlatform {

enum class UserScope { Global = 0, FriendsOnly = 1 };
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

struct ScoreRange {
    int from = 0;
    int count = 0;
};

/// It has no scores until `LoadScores`.
class LeaderboardEditor {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& Title() const { return _title; }
    UserScope GetUserScope() const { return _userScope; }
    void SetUserScope(UserScope scope) { _userScope = scope; }
    TimeScope GetTimeScope() const { return _timeScope; }
    void SetTimeScope(TimeScope scope) { _timeScope = scope; }
    ScoreRange Range() const { return {_fromRange, _countRange}; }
    void SetRange(ScoreRange range);

    // Loading finishes within the call to LoadScores, so there is no state in between to report.
    bool Loading() const { return false; }
    void LoadScores(const Callback& callback);
    /// Nothing removes the filter.
    void SetUserFilter(std::optional<std::vector<std::string>> userIDs) { userIDsFilter_ = std::move(userIDs); }

    /// Those that pass the filter.
    Scores GetScores() const;
    /// Null when none is loaded.
    std::shared_ptr<ScoreEditor> LocalUserScore() const;
    // Counts all loaded scores, including those the filter hides: with 5 loaded and 2 passing, it
    // gives 5.
    std::uint32_t MaxRange() const { return static_cast<std::uint32_t>(allScores_.size()); }

    // Leaves out the filter and the scores, which belong to the running session.
    JSON_FIELDS(LeaderboardEditor, _id, _userScope, _fromRange, _countRange, _timeScope, localUserScoreID, _title)

private:
    std::string _id;
    UserScope _userScope = UserScope::Global;
    int _fromRange = 0;
    int _countRange = 0;
    TimeScope _timeScope = TimeScope::Today;
    std::string localUserScoreID;
    std::string _title;

    // No value lets all scores through, while an empty list lets none through.
    std::optional<std::vector<std::string>> userIDsFilter_;
    // Shares its records with the platform's own list, so a value changed through one is seen
    // through the other.
    Scores allScores_;
};

}  // namespace Vellamir::Common::SocialPlatform
