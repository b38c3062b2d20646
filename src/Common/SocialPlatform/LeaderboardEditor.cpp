/*
 * Fills a leaderboard with the scores that SocialPlatformEditor holds for its id, and answers
 * queries from that list.
 */
#include "Common/SocialPlatform/LeaderboardEditor.h"

#include <algorithm>

#include "Common/SocialPlatform/SocialPlatformEditor.h"

namespace Vellamir::Common::SocialPlatform {

void LeaderboardEditor::SetRange(ScoreRange range) {
    _fromRange = range.from;
    _countRange = range.count;
}

void LeaderboardEditor::LoadScores(const Callback& callback) {
    // Calls back before it returns, so the scores are in place when the caller hears of success.
    SocialPlatformEditor::Instance().LoadScores(_id, [this](const Scores& scores) { allScores_ = scores; });
    callback(true);
}

Scores LeaderboardEditor::GetScores() const {
    // Copies the list, not the records, which stay shared.
    Scores scores = allScores_;
    if (userIDsFilter_) {
        std::erase_if(scores,
                      [&](const auto& score) { return std::ranges::count(*userIDsFilter_, score->UserID()) == 0; });
    }
    return scores;
}

// Searches all loaded scores, whatever the user filter says, and returns the first match.
std::shared_ptr<ScoreEditor> LeaderboardEditor::LocalUserScore() const {
    const std::string& user = SocialPlatformEditor::Instance().LocalUser().Id();
    const auto score = std::ranges::find(allScores_, user, &ScoreEditor::UserID);
    return score == allScores_.end() ? nullptr : *score;
}

}  // namespace Vellamir::Common::SocialPlatform
