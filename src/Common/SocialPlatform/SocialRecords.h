/*
 * Keeps the records that the social store reads from and writes to JSON, each with its defaults as
 * member initializers and its stored members in a JSON_FIELDS list. Users, achievements and
 * descriptions start with a fresh GUID, so a new one has an id before anything sets it. Requests
 * made on a record answer at once with success and, apart from loading friends, change nothing.
 * Scores are held through shared pointers, which is why they have JSON converters of their own.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Guid.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Json/Json.h"
#include "Engine/Json/JsonTime.h"

// The records of the store file. Fields are named as its keys, hence the leading underscores.
namespace Vellamir::Common::SocialPlatform {

/// Every request calls back before it returns.
using Callback = std::function<void(bool success)>;
using AuthenticationCallback = std::function<void(bool success, const std::string& userId)>;

enum class UserState { Online = 0, OnlineAndAway = 1, OnlineAndBusy = 2, Offline = 3, Playing = 4 };

/// Throws `NotImplementedError`: the store holds no pictures.
[[noreturn]] void ThrowNoImage();

// Has no setters: its values come from the initializers below or from JSON.
class UserProfileEditor {
public:
    const std::string& Id() const { return _id; }
    const std::string& UserName() const { return _userName; }
    bool IsFriend() const { return _isFriend; }
    UserState State() const { return _state; }
    Engine::Sprite Image() const { ThrowNoImage(); }

    JSON_FIELDS(UserProfileEditor, _userName, _id, _isFriend, _state)

private:
    // Six characters of one GUID. `_id` draws another, so the name is not cut from the id.
    std::string _userName = Engine::NewGuid().substr(0, 6);
    std::string _id = Engine::NewGuid();
    bool _isFriend = false;
    UserState _state = UserState::Online;
};

// Sign-in, age and presence are fixed answers here. The state that is stored is the name and the
// id.
class LocalUserEditor {
public:
    const std::string& Id() const { return _id; }
    const std::string& UserName() const { return _userName; }
    /// Empty until `LoadFriends`.
    const std::vector<UserProfileEditor>& Friends() const { return friends_; }
    bool Authenticated() const { return true; }
    bool Underage() const { return false; }
    bool IsFriend() const { return true; }
    UserState State() const { return UserState::Playing; }
    Engine::Sprite Image() const { ThrowNoImage(); }

    void Authenticate(const Callback& callback) const { callback(true); }
    void Authenticate(const AuthenticationCallback& callback) const { callback(true, _id); }
    // Replaces the earlier list with copies of the store's profiles that are marked as friends, so
    // later changes to the store show after another call.
    void LoadFriends(const Callback& callback);

    // `friends_` is left out because it is derived from the store's profiles. A user read from the
    // file has to load it again.
    JSON_FIELDS(LocalUserEditor, _userName, _id)

private:
    std::string _userName = Engine::NewGuid().substr(0, 6);
    std::string _id = Engine::NewGuid();
    std::vector<UserProfileEditor> friends_;
};

class AchievementEditor {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    double PercentCompleted() const { return _percentCompleted; }
    // Sets the number alone and without a range check: 100 leaves `_completed` and the date as
    // they were.
    void SetPercentCompleted(double percent) { _percentCompleted = percent; }
    bool Completed() const { return _completed; }
    bool Hidden() const { return _hidden; }
    Engine::DateTime LastReportedDate() const { return _lastReportedDate; }

    // Confirms without recording anything. The percentage stays as it was last set.
    void ReportProgress(const Callback& callback) const { callback(true); }

    JSON_FIELDS(AchievementEditor, _id, _percentCompleted, _completed, _hidden, _lastReportedDate)

private:
    std::string _id = Engine::NewGuid();
    double _percentCompleted = 0;
    bool _completed = false;
    bool _hidden = false;
    Engine::DateTime _lastReportedDate;
};

// Holds the texts and points, while progress is in `AchievementEditor`. Each draws its own default
// id, so a pair that should share one needs `SetId` or the file.
class AchievementDescriptionEditor {
public:
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    const std::string& Title() const { return _title; }
    const std::string& AchievedDescription() const { return _achievedDescription; }
    const std::string& UnachievedDescription() const { return _unachievedDescription; }
    bool Hidden() const { return _hidden; }
    int Points() const { return _points; }
    Engine::Sprite Image() const { ThrowNoImage(); }

    JSON_FIELDS(AchievementDescriptionEditor, _id, _title, _achievedDescription, _unachievedDescription, _hidden,
                _points)

private:
    std::string _id = Engine::NewGuid();
    std::string _title;
    std::string _achievedDescription;
    std::string _unachievedDescription;
    bool _hidden = false;
    int _points = 0;
};

class ScoreEditor {
public:
    // The default argument makes this the default constructor too, so a score can exist before its
    // fields are read.
    explicit ScoreEditor(std::string leaderboardID = {}) : _leaderboardID(std::move(leaderboardID)) {}

    const std::string& LeaderboardID() const { return _leaderboardID; }
    void SetLeaderboardID(std::string id) { _leaderboardID = std::move(id); }
    std::int64_t Value() const { return _value; }
    // `_formattedValue` and `_rank` are not recomputed from the new value.
    void SetValue(std::int64_t value) { _value = value; }
    Engine::DateTime Date() const { return _date; }
    const std::string& FormattedValue() const { return _formattedValue; }
    const std::string& UserID() const { return _userID; }
    int Rank() const { return _rank; }

    void ReportScore(const Callback& callback) const { callback(true); }

    JSON_FIELDS(ScoreEditor, _leaderboardID, _value, _date, _formattedValue, _userID, _rank)

private:
    std::string _leaderboardID;
    std::int64_t _value = 0;
    Engine::DateTime _date;
    std::string _formattedValue;
    std::string _userID;
    int _rank = 0;
};

/// The store and the leaderboards that have loaded a score share it. No entry is null.
using Scores = std::vector<std::shared_ptr<ScoreEditor>>;

// Declared beside `ScoreEditor` because argument-dependent lookup also searches the namespaces of
// a template's arguments, and so finds these for the shared pointer.
void to_json(Engine::Json& json, const std::shared_ptr<ScoreEditor>& score);
void from_json(const Engine::Json& json, std::shared_ptr<ScoreEditor>& score);

}  // namespace Vellamir::Common::SocialPlatform
