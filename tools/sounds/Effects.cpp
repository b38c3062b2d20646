/*
 * Holds the catalogue of sound effects as data and turns an entry into samples. Effects lists
 * them, each with a name, a peak level and phrases that may overlap in time, and lets AddScales
 * append the numbered ones. Nothing is synthesized until Render is called on an entry, which plays
 * its phrases into a fresh track and then finishes that track.
 */
#include "sounds/Effects.h"

namespace Vellamir::Synthesis {
namespace {

// Peaks for Normalize, on a scale where 1 is the loudest sample the WAV file can hold.
constexpr float Soft = 0.3F;
constexpr float Medium = 0.42F;
constexpr float Loud = 0.56F;

// The white keys in rising order. AddScales relies on this order and on C5 standing at index 7.
constexpr std::array<std::string_view, 16> Scale{"C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5",
                                                 "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6"};
// Counted in steps of this scale, not in semitones: seven entries further on is the same note an
// octave higher.
constexpr std::size_t Octave = 7;

/// The three numbered families, each of which climbs the scale.
void AddScales(std::vector<Effect>& effects) {
    // Runs from C5 at index 7 to C6 at index 14, both included, so these two families get eight
    // sounds each. One is numbered from 0 and the other from 1: C5 is "Hightlights0" and
    // "LetterPress1".
    for (std::size_t degree = 0; degree <= Octave; ++degree) {
        const std::string_view note = Scale[Octave + degree];
        effects.push_back({"Hightlights" + std::to_string(degree), Soft, {{Marimba, note}}});
        effects.push_back({"LetterPress" + std::to_string(degree + 1), Soft, {{Bubble, note}}});
    }
    for (std::size_t degree = 0; degree < Scale.size(); ++degree) {
        // Pads to two digits, so the names run from "Highlight00" on C4 to "Highlight15" on D6.
        const std::string number = (degree < 10 ? "0" : "") + std::to_string(degree);
        effects.push_back({"Highlight" + number, Soft, {{Chime, Scale[degree]}}});
    }
}

}  // namespace

// The order matters. The echoes change how loud the track is, so the level is set after them, and
// TrimTail compares samples with a fixed threshold, so it needs that level to be set.
Track Effect::Render() const {
    Track track(44100, 1);
    for (const Phrase& phrase : phrases) track.Play(phrase);
    track.Reverberate(0.5F, 0.16F);
    track.Normalize(peak);
    track.TrimTail();
    return track;
}

// The phrases of an effect share a clock that starts at 0. In "WordFound" the marimba strikes at
// 0, 0.055 and 0.11 seconds, and the bell enters at 0.165 as the fourth step. Gains only balance
// the phrases against each other, since Render scales the result to the peak.
std::vector<Effect> Effects() {
    // A phrase is: instrument, notes, seconds between them, start, gain.
    std::vector<Effect> effects{
        // Controls
        {"ButtonClick", Soft, {{Bubble, "G5"}, {Wood, "G4", 0, 0, 0.5F}}},
        {"BtnClick", Soft, {{Wood, "C6"}}},
        {"ToggleSwitch", Soft, {{Wood, "G5 C6", 0.055F}}},
        {"Pop01", Soft, {{Bubble, "C5"}}},
        {"Pop02", Soft, {{Bubble, "A5"}}},
        {"StoreOpening", Medium, {{Bell, "G5 E5 C6", 0.09F}}},

        // The board
        {"WordFound", Loud, {{Marimba, "C5 E5 G5", 0.055F}, {Bell, "C6", 0, 0.165F, 0.9F}}},
        {"Validate", Soft, {{Chime, "G5 E6", 0.06F}}},
        {"Wrong", Soft, {{Thud, "E4 C4", 0.11F}}},
        {"ErrorSound23", Medium, {{Thud, "A3 A3", 0.13F}}},
        {"HintUsed", Medium, {{Chime, "E5 G5 A5 C6 D6 E6", 0.04F, 0, 0.6F}, {Bell, "G6", 0, 0.26F, 0.7F}}},
        {"StartTimerClick", Medium, {{Marimba, "G4"}, {Wood, "G5", 0, 0, 0.6F}}},
        {"StartTimerDing", Medium, {{Bell, "C6"}, {Marimba, "C5", 0, 0, 0.7F}}},
        {"EndTimer", Medium, {{Bell, "A5 F5 A5 F5", 0.1F}}},
        {"GameOver", Medium, {{Marimba, "E5 D5 C5", 0.19F}, {Bell, "A3 E4 A4", 0.02F, 0.6F, 0.5F}}},
        {"LevelComplete",
         Loud,
         {{Marimba, "G4 C5 E5 G5 - E5 G5", 0.1F},
          {Bell, "C5 E5 G5 C6", 0.015F, 0.72F, 0.55F},
          {Bell, "C4 G4", 0, 0.72F, 0.4F},
          {Chime, "E6 G6 C7", 0.08F, 0.9F, 0.3F}}},

        // Coins and stars
        {"Coin", Soft, {{Chime, "G6 C7", 0.05F}}},
        {"CoinsNew", Medium, {{Chime, "G6 C7 A6 D7 G6 E7", 0.05F}}},
        {"Star", Soft, {{Chime, "E6 A6", 0.04F}, {Marimba, "A5", 0, 0, 0.6F}}},
        {"StarCollect", Medium, {{Chime, "C6 E6 G6", 0.05F}, {Bell, "C7", 0, 0.15F, 0.5F}}},
        {"CollectStar3", Medium, {{Bell, "E6 G6 C7", 0.11F}}},
        {"SFXUIFillupBrightStar2", Medium, {{Chime, "C6 D6 E6 G6 A6 C7 D7 E7", 0.05F}}},

        // Rewards
        {"IncreaseObjectiveBar", Soft, {{Marimba, "C5 D5 E5 G5 A5", 0.06F}}},
        {"ObjectiveRewardEarned", Loud, {{Marimba, "E5 G5", 0.08F}, {Bell, "G5 C6 E6", 0.02F, 0.16F, 0.6F}}},
        {"RewardOpening", Loud, {{Marimba, "C5 D5 E5 G5 A5", 0.05F}, {Bell, "C6 G6", 0.03F, 0.27F, 0.7F}}},
        {"ChestOpening",
         Loud,
         {{Thud, "C3 G3", 0.12F}, {Chime, "G5 C6 E6 G6 C7", 0.06F, 0.26F, 0.5F}, {Bell, "C4 G4 E5", 0, 0.26F, 0.3F}}},
        {"DailyGiftRewardOpen",
         Loud,
         {{Bubble, "C5"}, {Chime, "C6 E6 G6 A6 C7 E7", 0.055F, 0.08F, 0.45F}, {Bell, "C5 G5 E6", 0.02F, 0.08F, 0.4F}}},
        {"CollectionItemUnlock",
         Loud,
         {{Bell, "F5 A5 C6 - G5 B5 D6 -", 0.075F, 0, 0.7F}, {Bell, "C5 G5 E6", 0.01F, 0.6F}}},
        {"LevelUnlocked", Loud, {{Wood, "C5 G5", 0.07F}, {Bell, "G5 C6 G6", 0.1F, 0.18F, 0.7F}}},
        {"InstantWin2021", Loud, {{Marimba, "C5 E5 G5 C6 G5 C6", 0.07F}, {Bell, "E6 G6 C7", 0.02F, 0.42F, 0.5F}}},
        {"Success6", Medium, {{Bell, "C5 G5 E6", 0.1F}}},
        {"PowerupUpgrade8", Medium, {{Bubble, "C5 E5 G5 C6", 0.06F}, {Chime, "E6", 0, 0.24F}}},
        {"PowerupUpgrade19", Medium, {{Marimba, "G4 C5 D5 G5 C6 D6", 0.045F}, {Bell, "G6", 0, 0.27F, 0.6F}}},
    };
    AddScales(effects);
    return effects;
}

}  // namespace Vellamir::Synthesis
