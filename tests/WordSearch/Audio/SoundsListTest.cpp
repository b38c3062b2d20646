/*
 * Checks the game's sounds by measuring their samples, and then checks that the music really
 * plays. Measure gives loudness and sharpest turn, Frequency the pitch; the tests hold these
 * against limits or against one another. The fixture adds the game's resources first, since the
 * sounds are looked up through them.
 */
#include <cmath>

#include "Common/Sounds/SoundsManager.h"
#include "Support/AudioTest.h"
#include "WordSearch/Audio/SoundsList.h"
#include "WordSearch/Startup/GameResources.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Samples;

/// Levels are shares of full scale.
struct Measures {
    double peak = 0;
    double rms = 0;
    /// The sharpest change of slope, which is what a click is.
    double sharpestTurn = 0;
};

// Values are interleaved, so the same channel comes round every `channels` values. An empty span
// would give a NaN rms.
Measures Measure(std::span<const std::int16_t> values, std::size_t channels) {
    Measures measures;
    const std::int16_t* at = values.data();
    for (std::size_t index = 0; index < values.size(); ++index) {
        const double value = at[index] / 32768.0;
        measures.peak = std::max(measures.peak, std::abs(value));
        measures.rms += value * value;
        // A turn needs two earlier values of the same channel, so stereo skips its first four.
        if (index < 2 * channels) continue;
        // The second difference: a steady ramp of 100, 200, 300 gives 0, while 0, 0, 1000 gives
        // 1000. A loud but smooth wave therefore stays low.
        const int turn = at[index] - 2 * at[index - channels] + at[index - 2 * channels];
        measures.sharpestTurn = std::max(measures.sharpestTurn, std::abs(turn) / 32768.0);
    }
    measures.rms = std::sqrt(measures.rms / static_cast<double>(values.size()));
    return measures;
}

Measures Measure(const Samples& samples) {
    return Measure(samples.values, samples.channels);
}

/// From the upward zero crossings of its second tenth of a second, when the overtones have died away.
double Frequency(const Samples& samples) {
    // Takes one value as one frame, so the sound must be mono, and at least 0.2 seconds long.
    const auto part = samples.values.subspan(samples.rate / 10, samples.rate / 10);
    std::vector<double> crossings;
    for (std::size_t index = 1; index < part.size(); ++index) {
        if (part[index - 1] < 0 && part[index] >= 0) crossings.push_back(static_cast<double>(index));
    }
    // Crossings enclose one period fewer than their number: 45 of them across 4410 samples at a
    // rate of 44100 give 44 * 44100 / 4410 = 440 Hz. At least two are needed.
    return static_cast<double>(crossings.size() - 1) * samples.rate / (crossings.back() - crossings.front());
}

class SoundsListTest : public Testing::AudioTest {
protected:
    SoundsListTest() { AddGameResources(); }

    static Samples SamplesOf(const Common::SoundRef& sound) {
        const Samples* samples = sound->Settings().clip->Data();
        // Missing data throws with the sound's name, which ends the test with a clear message.
        return samples ? *samples : throw std::runtime_error("No file for " + sound->name);
    }
};

TEST_F(SoundsListTest, EverySoundIsAudibleUnclippedAndStartsAndEndsAtRest) {
    for (const auto& entry : SoundsList::Entries()) {
        SCOPED_TRACE(entry.name);
        const Common::SoundRef& sound = SoundsList::Instance().*entry.sound;
        const Samples samples = SamplesOf(sound);
        const Measures measures = Measure(samples);
        EXPECT_GT(measures.rms, 0.01);
        EXPECT_LT(measures.peak, 0.7);
        // Relative to the peak, so that quiet sounds are judged as strictly as loud ones: a peak
        // of 0.5 allows turns below 0.15.
        EXPECT_LT(measures.sharpestTurn, 0.3 * measures.peak);
        // The first frame alone. Only its peak matters, so one channel will do; the limit lets a
        // raw value reach 32.
        EXPECT_LT(Measure(samples.values.first(samples.channels), 1).peak, 0.001);
        // A loop's last frame is the one before its first.
        const bool loops = sound->Settings().loop;
        EXPECT_LT(Measure(samples.values.last(samples.channels), 1).peak, loops ? 0.01 : 0.001);
        EXPECT_TRUE(loops ? samples.Length() >= 45 : samples.Length() < 3) << samples.Length();
    }
}

TEST_F(SoundsListTest, TheMusicHasNoSeamAndStaysUnderTheEffects) {
    const SoundsList& list = SoundsList::Instance();
    for (const auto& sound : {list.MainMusic, list.ExtraTrack}) {
        SCOPED_TRACE(sound->name);
        const Samples music = SamplesOf(sound);
        const Measures whole = Measure(music);
        // A tenth of a second, counted in values. Multiplying by the channels last keeps to whole
        // frames, so that the seam starts on the first channel.
        const std::size_t reach = music.rate / 10 * music.channels;
        std::vector seam(music.values.end() - reach, music.values.end());
        const double levelBeforeSeam = Measure(seam, music.channels).rms;
        // Joins the end to the beginning, as they meet when the music loops.
        seam.insert(seam.end(), music.values.begin(), music.values.begin() + reach);

        // Leaves out both ends, so the join is held against the sharpest turn in the rest of the
        // music.
        const auto inside = music.values.subspan(reach, music.values.size() - 2 * reach);
        EXPECT_LE(Measure(seam, music.channels).sharpestTurn, Measure(inside, music.channels).sharpestTurn);
        // Music that fades out would pass the seam check but leave a gap in the loop.
        EXPECT_GT(levelBeforeSeam, whole.rms / 5);
        EXPECT_LT(whole.peak, 0.5 * Measure(SamplesOf(list.ButtonClick)).peak);
    }
}

TEST_F(SoundsListTest, ASelectionClimbsAMajorScaleAndStaysAtItsTop) {
    const SoundsList& list = SoundsList::Instance();
    const double root = Frequency(SamplesOf(list.SelectionNote(1)));
    int letters = 0;
    // Steps of a major scale above the first note. The second 12 is a ninth letter, which must
    // stay at the octave.
    for (const int semitones : {0, 2, 4, 5, 7, 9, 11, 12, 12}) {
        // Turns a ratio into semitones: 1.5 gives 7.02, near enough to 7.
        EXPECT_NEAR(12 * std::log2(Frequency(SamplesOf(list.SelectionNote(++letters))) / root), semitones, 0.2);
    }
}

TEST_F(SoundsListTest, StartingUpPlaysTheMainMusicRoundAndRound) {
    Await(Common::SoundsManager::Instance().Initialize());
    const Common::SoundRef music = SoundsList::Instance().MainMusic;
    // One second more than the track lasts, so it must have started again to be playing still.
    RunFor(SamplesOf(music).Length() + 1);
    EXPECT_TRUE(Common::SoundsManager::Instance().IsPlaying(music->Settings().clip));
    // Leaves up to 0.01 seconds for samples that are exactly zero.
    EXPECT_GT(TimeHeard(0.1), 0.09);
}

}  // namespace
}  // namespace Vellamir::WordSearch
