#pragma once

#include <memory>

namespace Vellamir::WordSearch {

class BoardManager;

/// The two saved facts that all missions of a kind share. The first call for a solved board books that board, and later
/// calls for it get the same answer.
namespace PlayHistory {

inline constexpr auto LastGameKey = "mission:LastGameDateTime";
inline constexpr auto CumulativeTimeKey = "mission:CumulativeTimeInSeconds";

/// Whether the board booked before this one was solved yesterday.
bool FollowsYesterday(const std::shared_ptr<BoardManager>& board);
/// Whole minutes played, this board included. The count starts again once every play-time mission has its goal.
int MinutesPlayed(const std::shared_ptr<BoardManager>& board);

}  // namespace PlayHistory
}  // namespace Vellamir::WordSearch
