#pragma once

#include <span>

namespace Vellamir::Bench {

/// `tessaly-bench generator WORD_FILE COLUMNS ROWS MAX_WORDS BUDGET_MS RUNS`: generates boards from a file of words on
/// the real clock, and prints how much searching the budget bought. Gives the program's exit code.
int RunGenerator(std::span<char* const> arguments);

}  // namespace Vellamir::Bench
