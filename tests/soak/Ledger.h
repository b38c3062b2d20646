#pragma once

/// Writes down what every reward was paid for, and logs an error when one is paid again or for nothing.
///
/// The entries are keys of the game's own save store, so a kill takes back exactly those whose payments it takes back.
namespace Vellamir::Soak::Ledger {

/// Before the first frame of each run.
void Open();
/// Notes a daily board that has been solved. Call it at least once a second.
void WatchForWins();

}  // namespace Vellamir::Soak::Ledger
