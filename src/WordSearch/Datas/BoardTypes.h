#pragma once

#include <cstdint>

namespace Vellamir::WordSearch {

// Saves and configuration files hold these numbers and names: never change them.

/// Clockwise from the top. `Random` has no step.
enum class WordDirection : std::uint8_t {
    Up = 0,
    UpRight = 1,
    Right = 2,
    DownRight = 3,
    Down = 4,
    DownLeft = 5,
    Left = 6,
    UpLeft = 7,
    Random = 8,
};

/// A `NonListed` word is on the grid alone, and the board can be completed without it. The list shows only some letters
/// of `Secret` and `Mystery` words. A `Star` word carries a collection star.
enum class WordType : std::uint8_t { Normal = 0, NonListed = 1, Secret = 2, Mystery = 3, Star = 4 };

enum class BoardMode { Normal = 0, UniqueWord = 1, MysteryWords = 2, OneWordAtATime = 3 };
enum class BoardCombinaisonMode { None = 0, BlocksOnTheGrid = 1, TimeLimitedGlobal = 2, TimeLimitedWord = 3 };
enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };
enum class LevelMode { Adventure = 0, Challenge = 1, Themes = 2, Genius = 3 };
enum class RewardType { COIN = 0, FAN = 1, HINT = 2, BACKGROUND = 3, MODE = 4, FEATURE = 5, EMPTY = 6 };
enum class RewardProgressionType { Normal = 0, Intermediate = 1, Major = 2 };

}  // namespace Vellamir::WordSearch
