/*
 * Writes out two pieces of music as bars and renders them as loops. A bar pairs one of the six
 * harmonies with eight quavers of melody, and Arrange plays it on four instruments before moving
 * on by one bar. MainMusic and ExtraTrack differ just in tempo and bars.
 */
#include "sounds/Music.h"

namespace Vellamir::Synthesis {
namespace {

/// Nothing in the music is bright enough to need more, and it halves the file.
constexpr int Rate = 22050;
constexpr float Peak = 0.11F;

struct Harmony {
    std::string_view bass;
    std::string_view chord;
    /// Eight quavers.
    std::string_view arpeggio;
};

constexpr Harmony C{"C3", "G3 E4 B4", "C4 G4 E4 - D4 G4 E4 -"};
constexpr Harmony Dm{"D3", "A3 F4 C5", "D4 A4 F4 - C4 A4 F4 -"};
constexpr Harmony Em{"E3", "G3 D4 B4", "B3 G4 E4 - D4 G4 E4 -"};
constexpr Harmony F{"F2", "A3 E4 C5", "A3 F4 C4 - E4 A4 F4 -"};
constexpr Harmony G{"G2", "B3 D4 A4", "G3 D4 B3 - D4 G4 D4 -"};
constexpr Harmony Am{"A2", "C4 E4 G4", "A3 E4 C4 - E4 G4 E4 -"};

// A "-" strikes nothing but takes up its quaver, so a melody needs eight entries to fill the bar.
// Earlier notes ring on through it.
struct Bar {
    Harmony harmony;
    /// Eight quavers.
    std::string_view melody;
};

Track Arrange(float beatsPerMinute, const std::vector<Bar>& bars) {
    // Half a beat in seconds: 0.5 at 60 beats per minute, which makes a bar 4 seconds long.
    const float quaver = 30 / beatsPerMinute;
    Track track(Rate, 2);
    float start = 0;
    for (const auto& [harmony, melody] : bars) {
        track.Play({Bass, harmony.bass, 0, start, 0.5F});
        track.Play({Pad, harmony.chord, 0.05F, start, 0.2F, 0.1F});
        // A negative pan weakens the second channel and a positive one the first, which sets the
        // arpeggio apart from the melody.
        track.Play({Keys, harmony.arpeggio, quaver, start, 0.3F, -0.35F});
        track.Play({Celesta, melody, quaver, start, 0.42F, 0.3F});
        start += 8 * quaver;
    }
    track.Reverberate(2.4F, 0.4F);
    // By now the start is the end of the last bar. The reverberation beyond it is folded back onto
    // the beginning, so it must be there already, and the level is set last because folding adds
    // samples together.
    track.CloseLoop(start);
    track.Normalize(Peak);
    return track;
}

}  // namespace

Track MainMusic() {
    const std::vector<Bar> bars{
        {C, "E5 -  -  G5 -  -  D5 -"},  {Am, "C5 -  -  -  -  -  -  -"}, {F, "A4 -  C5 -  E5 -  -  C5"},
        {G, "D5 -  -  -  -  -  -  -"},  {C, "E5 -  -  G5 -  -  C6 -"},  {Em, "B5 -  -  G5 -  -  -  -"},
        {F, "A5 -  G5 -  E5 -  C5 -"},  {G, "D5 -  -  -  -  -  -  -"},  {Am, "-  -  E5 -  A5 -  G5 -"},
        {Em, "E5 -  -  -  -  -  -  -"}, {F, "-  -  C5 -  F5 -  A5 -"},  {C, "G5 -  -  -  E5 -  -  -"},
        {Dm, "F5 -  -  E5 D5 -  A4 -"}, {Am, "C5 -  -  -  E5 -  -  -"}, {F, "-  -  A4 -  C5 -  E5 -"},
        {G, "D5 -  -  -  -  -  -  -"},
    };
    // Sixteen bars of about 3.53 seconds, so the loop lasts about 56 seconds.
    return Arrange(68, bars);
}

Track ExtraTrack() {
    const std::vector<Bar> bars{
        {Am, "E5 -  -  -  A5 -  -  -"}, {F, "G5 -  E5 -  C5 -  -  -"},  {C, "-  -  D5 -  E5 -  G5 -"},
        {G, "D5 -  -  -  -  -  -  -"},  {Am, "C5 -  -  -  E5 -  -  -"}, {Dm, "F5 -  A5 -  D5 -  -  -"},
        {F, "-  -  C5 -  A4 -  C5 -"},  {Em, "B4 -  -  -  -  -  -  -"}, {F, "A5 -  -  G5 -  -  E5 -"},
        {C, "G5 -  -  -  -  -  -  -"},  {Dm, "F5 -  -  E5 -  -  D5 -"}, {Em, "B4 -  -  -  -  -  -  -"},
    };
    return Arrange(60, bars);
}

}  // namespace Vellamir::Synthesis
