/*
 * Lists the strings that tell missions apart. They are compared exactly, case included, with the
 * type in a mission's configuration, so the text of each is a contract and must keep its spelling.
 * Types about words and boards are settled by `MissionRules`, those that span several boards by
 * `PlayHistory`, and those about hints and fans by events that `WordSearchMissionController`
 * subscribes to.
 */
#pragma once

#include <string_view>

/// The values of `MissionConfig::type`. X stands for the mission's goal.
namespace Vellamir::WordSearch::MissionType {

// Gains 1 for a found word of whatever length or kind, hidden ones included.
inline constexpr std::string_view FindXWords = "FindXWords";
// Gains 1 for each A, E, I, O, U or Y of the word, repeats included: "BANANA" gives 3, "HAPPY"
// gives 2. The spelling "Voyels" is part of the value.
inline constexpr std::string_view FindXVoyels = "FindXVoyels";
// Gains the word's length less its vowels, so "HAPPY" gives 5 - 2 = 3.
inline constexpr std::string_view FindXConsonants = "FindXConsonants";
// Gains 1 when the word's type is `Secret` or `Mystery`, and 0 for other words.
inline constexpr std::string_view FindXHiddenWords = "FindXHiddenWords";

// The length must be exact, not a minimum: "TIGER" advances the type for 5 and no other of this
// family. `MissionRules` finds the type by building its name from the length of the word, so the
// values must follow one pattern, with a small "c" in "characters".
inline constexpr std::string_view FindXWordsWith3characters = "FindXWordsWith3characters";
inline constexpr std::string_view FindXWordsWith4characters = "FindXWordsWith4characters";
inline constexpr std::string_view FindXWordsWith5characters = "FindXWordsWith5characters";
inline constexpr std::string_view FindXWordsWith6characters = "FindXWordsWith6characters";
inline constexpr std::string_view FindXWordsWith7characters = "FindXWordsWith7characters";
inline constexpr std::string_view FindXWordsWith8characters = "FindXWordsWith8characters";
inline constexpr std::string_view FindXWordsWith9characters = "FindXWordsWith9characters";
// The longest length that `NamesLength` accepts. A further member of the family also needs that
// limit raised, or it would stay at 0.
inline constexpr std::string_view FindXWordsWith10characters = "FindXWordsWith10characters";

// Matched by a name built from the word's first letter after upper-casing, so "star" counts for S.
// Letters outside A to Z match no member.
inline constexpr std::string_view FindXWordsStartingWithA = "FindXWordsStartingWithA";
inline constexpr std::string_view FindXWordsStartingWithB = "FindXWordsStartingWithB";
inline constexpr std::string_view FindXWordsStartingWithC = "FindXWordsStartingWithC";
inline constexpr std::string_view FindXWordsStartingWithD = "FindXWordsStartingWithD";
inline constexpr std::string_view FindXWordsStartingWithE = "FindXWordsStartingWithE";
inline constexpr std::string_view FindXWordsStartingWithF = "FindXWordsStartingWithF";
inline constexpr std::string_view FindXWordsStartingWithG = "FindXWordsStartingWithG";
inline constexpr std::string_view FindXWordsStartingWithH = "FindXWordsStartingWithH";
inline constexpr std::string_view FindXWordsStartingWithI = "FindXWordsStartingWithI";
inline constexpr std::string_view FindXWordsStartingWithJ = "FindXWordsStartingWithJ";
inline constexpr std::string_view FindXWordsStartingWithK = "FindXWordsStartingWithK";
inline constexpr std::string_view FindXWordsStartingWithL = "FindXWordsStartingWithL";
inline constexpr std::string_view FindXWordsStartingWithM = "FindXWordsStartingWithM";
inline constexpr std::string_view FindXWordsStartingWithN = "FindXWordsStartingWithN";
inline constexpr std::string_view FindXWordsStartingWithO = "FindXWordsStartingWithO";
inline constexpr std::string_view FindXWordsStartingWithP = "FindXWordsStartingWithP";
inline constexpr std::string_view FindXWordsStartingWithQ = "FindXWordsStartingWithQ";
inline constexpr std::string_view FindXWordsStartingWithR = "FindXWordsStartingWithR";
inline constexpr std::string_view FindXWordsStartingWithS = "FindXWordsStartingWithS";
inline constexpr std::string_view FindXWordsStartingWithT = "FindXWordsStartingWithT";
inline constexpr std::string_view FindXWordsStartingWithU = "FindXWordsStartingWithU";
inline constexpr std::string_view FindXWordsStartingWithV = "FindXWordsStartingWithV";
inline constexpr std::string_view FindXWordsStartingWithW = "FindXWordsStartingWithW";
inline constexpr std::string_view FindXWordsStartingWithX = "FindXWordsStartingWithX";
inline constexpr std::string_view FindXWordsStartingWithY = "FindXWordsStartingWithY";
inline constexpr std::string_view FindXWordsStartingWithZ = "FindXWordsStartingWithZ";

// The same for the last letter. The families do not exclude each other: "STARS" gives 1 to a
// mission for words starting with S, 1 to one for words ending in S and 1 to one for 5 characters.
inline constexpr std::string_view FindXWordsEndingInA = "FindXWordsEndingInA";
inline constexpr std::string_view FindXWordsEndingInB = "FindXWordsEndingInB";
inline constexpr std::string_view FindXWordsEndingInC = "FindXWordsEndingInC";
inline constexpr std::string_view FindXWordsEndingInD = "FindXWordsEndingInD";
inline constexpr std::string_view FindXWordsEndingInE = "FindXWordsEndingInE";
inline constexpr std::string_view FindXWordsEndingInF = "FindXWordsEndingInF";
inline constexpr std::string_view FindXWordsEndingInG = "FindXWordsEndingInG";
inline constexpr std::string_view FindXWordsEndingInH = "FindXWordsEndingInH";
inline constexpr std::string_view FindXWordsEndingInI = "FindXWordsEndingInI";
inline constexpr std::string_view FindXWordsEndingInJ = "FindXWordsEndingInJ";
inline constexpr std::string_view FindXWordsEndingInK = "FindXWordsEndingInK";
inline constexpr std::string_view FindXWordsEndingInL = "FindXWordsEndingInL";
inline constexpr std::string_view FindXWordsEndingInM = "FindXWordsEndingInM";
inline constexpr std::string_view FindXWordsEndingInN = "FindXWordsEndingInN";
inline constexpr std::string_view FindXWordsEndingInO = "FindXWordsEndingInO";
inline constexpr std::string_view FindXWordsEndingInP = "FindXWordsEndingInP";
inline constexpr std::string_view FindXWordsEndingInQ = "FindXWordsEndingInQ";
inline constexpr std::string_view FindXWordsEndingInR = "FindXWordsEndingInR";
inline constexpr std::string_view FindXWordsEndingInS = "FindXWordsEndingInS";
inline constexpr std::string_view FindXWordsEndingInT = "FindXWordsEndingInT";
inline constexpr std::string_view FindXWordsEndingInU = "FindXWordsEndingInU";
inline constexpr std::string_view FindXWordsEndingInV = "FindXWordsEndingInV";
inline constexpr std::string_view FindXWordsEndingInW = "FindXWordsEndingInW";
inline constexpr std::string_view FindXWordsEndingInX = "FindXWordsEndingInX";
inline constexpr std::string_view FindXWordsEndingInY = "FindXWordsEndingInY";
inline constexpr std::string_view FindXWordsEndingInZ = "FindXWordsEndingInZ";

// Gains 1 for a completed board in whichever mode.
inline constexpr std::string_view FinishXGames = "FinishXGames";
// Gains 1 for a completed board whose mode is `LevelMode::Challenge`.
inline constexpr std::string_view FinishXDailyChallenges = "FinishXDailyChallenges";
// This and the next two need both the themes mode and the very difficulty named: a hard board does
// nothing for the easy mission.
inline constexpr std::string_view FinishXThemesLevelsInEasy = "FinishXThemesLevelsInEasy";
inline constexpr std::string_view FinishXThemesLevelsInMedium = "FinishXThemesLevelsInMedium";
inline constexpr std::string_view FinishXThemesLevelsInHard = "FinishXThemesLevelsInHard";
// Scores add up over the boards of the genius mode: 300 and then 450 make 750.
inline constexpr std::string_view ReachXPointsInGenius = "ReachXPointsInGenius";
// The controller sets this value instead of adding to it, so it can also drop back to 1.
inline constexpr std::string_view PlayTheGameForXConsecutiveDays = "PlayTheGameForXConsecutiveDays";
// Set from the shared total of whole minutes, not increased board by board.
inline constexpr std::string_view PlayForXMinutes = "PlayForXMinutes";
// Advances by 1 on each `HintUsed` event. Words and boards give it 0.
inline constexpr std::string_view UseXHints = "UseXHints";
// Advances by 1 on each `FanUsed` event, in the same way.
inline constexpr std::string_view UseXFans = "UseXFans";

/// Nothing advances it.
inline constexpr std::string_view WatchXVideos = "WatchXVideos";

}  // namespace Vellamir::WordSearch::MissionType
