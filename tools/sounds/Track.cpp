/*
 * Synthesizes notes into sample buffers, one per channel, then finishes them and writes them as a
 * 16-bit WAV file. Play splits a phrase into notes and Strike adds each note's partials to what is
 * already there, growing the track when needed. The finishing methods change the whole track in
 * place, so they belong after the last Play. Resize keeps the channels equally long, which the
 * loops over frames rely on.
 */
#include "sounds/Track.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Vellamir::Synthesis {
namespace {

constexpr double Pi = std::numbers::pi;
/// A partial is followed for this many times its decay, by when it is 78 dB down.
constexpr float DecaysHeard = 9;
constexpr double BendSeconds = 0.02;
/// A sliding note is retuned once in this many frames.
constexpr std::size_t RetuneFrames = 16;

float FrequencyOf(const std::string& note) {
    // The position in the string is the number of semitones above C, with the blanks standing for
    // the black keys: E is 4 and F is 5.
    const std::size_t semitone = std::string_view("C D EF G A B").find(note.front());
    if (note.size() != 2 || semitone == std::string_view::npos) throw std::invalid_argument("Not a note: " + note);
    // A is 9, so A4 gives 0 and 440 Hz, and C4 gives -9 and about 261.6 Hz.
    const int aboveA4 = static_cast<int>(semitone) - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(aboveA4) / 12);
}

/// Rises smoothly from 0 to 1 as `position` goes from 0 to `length`.
float Swell(std::size_t position, std::size_t length) {
    // Also covers a length of 0, which would divide by zero below.
    if (position >= length) return 1;
    const float ratio = static_cast<float>(position) / static_cast<float>(length);
    return ratio * ratio * (3 - 2 * ratio);
}

/// Adds to `out` the ever duller echoes of `in`, `delay` frames apart.
void AddEchoes(const std::vector<float>& in, std::vector<float>& out, std::size_t delay, float feedback) {
    constexpr float Brightness = 0.55F;
    std::vector<float> line(delay);
    float dulled = 0;
    // The line is a ring: the slot read now was written one delay ago and is overwritten right
    // after. The delay must be at least one frame.
    for (std::size_t frame = 0, at = 0; frame < in.size(); ++frame, at = at + 1 == delay ? 0 : at + 1) {
        out[frame] += line[at];
        // A low-pass filter: it moves 55% of the way to each new sample, so each further echo has
        // fewer highs.
        dulled += (line[at] - dulled) * Brightness;
        line[at] = in[frame] + dulled * feedback;
    }
}

/// An all-pass filter, which smears separate echoes into a wash.
void Diffuse(std::vector<float>& signal, std::size_t delay) {
    constexpr float Feedback = 0.6F;
    std::vector<float> line(delay);
    for (std::size_t frame = 0, at = 0; frame < signal.size(); ++frame, at = at + 1 == delay ? 0 : at + 1) {
        const float stored = signal[frame] + line[at] * Feedback;
        signal[frame] = line[at] - stored * Feedback;
        line[at] = stored;
    }
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    // The lowest byte goes first and bits above the size are dropped. A negative sample keeps its
    // two's complement bytes, so -2 in two bytes is FE FF.
    for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> (8 * index));
}

}  // namespace

void Track::Play(const Phrase& phrase) {
    std::istringstream notes{std::string(phrase.notes)};
    float time = phrase.start;
    // A rest strikes nothing but still moves the time on, and a step of 0 makes all the notes
    // sound together.
    for (std::string note; notes >> note; time += phrase.step) {
        if (note != "-") Strike(phrase, FrequencyOf(note), time);
    }
}

void Track::Strike(const Phrase& phrase, float frequency, float time) {
    const Instrument& instrument = phrase.instrument;
    std::vector<float> note;
    for (const Partial& partial : instrument.partials) {
        const double turn = 2 * Pi * frequency * partial.ratio / rate_;
        // Instruments with fewer than four partials leave the others with a gain of 0. Half the
        // frame rate is a turn of Pi, and sines beyond it would come out as false lower tones.
        if (partial.gain == 0 || turn >= 0.9 * Pi) continue;
        const std::size_t length = FramesIn(partial.decay * DecaysHeard);
        note.resize(std::max(note.size(), length));

        // A decaying sine is a point that spirals inwards.
        const double shrink = std::exp(-1 / (double{partial.decay} * rate_));
        // The imaginary part is what is heard, so starting on the real axis starts the sine at
        // zero.
        std::complex<double> point = partial.gain;
        std::complex<double> step = std::polar(shrink, turn);
        for (std::size_t frame = 0; frame < length; ++frame, point *= step) {
            if (instrument.bend != 0 && frame % RetuneFrames == 0) {
                // The offset dies away with a time constant of 0.02 seconds. A bend of -0.5 starts
                // at half the frequency, an octave low, and rises.
                const double bend = instrument.bend * std::exp(-static_cast<double>(frame) / (BendSeconds * rate_));
                step = std::polar(shrink, turn * (1 + bend));
            }
            note[frame] += static_cast<float>(point.imag());
        }
    }

    const std::size_t first = FramesIn(time);
    const std::size_t attack = FramesIn(instrument.attack);
    Resize(std::max(Frames(), first + note.size()));
    float side = -1;
    for (auto& channel : channels_) {
        // The first channel has side -1 and the next has 1, so a pan of 0.3 gives factors of 0.7
        // and 1: one side gets weaker and neither gets louder.
        const float gain = phrase.gain * std::min(1.0F, 1 + side * phrase.pan);
        for (std::size_t frame = 0; frame < note.size(); ++frame) {
            channel[first + frame] += note[frame] * Swell(frame, attack) * gain;
        }
        side = 1;
    }
}

void Track::Reverberate(float seconds, float wet) {
    constexpr std::array EchoDelays{0.0297F, 0.0371F, 0.0411F, 0.0437F};
    constexpr std::array DiffusionDelays{0.0089F, 0.005F, 0.0017F};
    Resize(Frames() + FramesIn(seconds));
    // Each side gets a room of a slightly different size, which gives width.
    float size = 1;
    for (auto& channel : channels_) {
        std::vector<float> room(channel.size());
        for (const float delay : EchoDelays) {
            // With this feedback an echo falls to a thousandth, or 60 dB, after the given seconds:
            // for 0.5 seconds and a delay of 0.0297 it is about 0.66 per round. The echoes go from
            // the dry channel into a separate room, so the four delays do not feed each other.
            AddEchoes(channel, room, FramesIn(delay * size), std::pow(0.001F, delay * size / seconds));
        }
        for (const float delay : DiffusionDelays) Diffuse(room, FramesIn(delay * size));
        for (std::size_t frame = 0; frame < room.size(); ++frame)
            channel[frame] += room[frame] * wet / EchoDelays.size();
        size *= 1.07F;
    }
}

void Track::Normalize(float peak) {
    float loudest = 0;
    for (const auto& channel : channels_) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (auto& channel : channels_) {
        // One factor for all channels keeps their balance.
        for (float& sample : channel) sample *= peak / loudest;
    }
}

void Track::TrimTail() {
    constexpr float Inaudible = 0.002F;
    std::size_t end = 0;
    for (const auto& channel : channels_) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](float sample) { return sample > Inaudible; });
        // Counts the samples up to and including the one found, or 0 if there is none. The longest
        // channel decides for all.
        end = std::max<std::size_t>(end, channel.rend() - last);
    }
    Resize(end);
    for (auto& channel : channels_) {
        // Fades the last quarter. With 1000 frames, Swell is 1 up to frame 749 and reaches 0 at
        // frame 999.
        for (std::size_t frame = 0; frame < end; ++frame) channel[frame] *= Swell(end - 1 - frame, end / 4);
    }
}

void Track::CloseLoop(float seconds) {
    const std::size_t length = FramesIn(seconds);
    const std::size_t easing = FramesIn(0.1F);
    Resize(std::max(Frames(), length));
    for (auto& channel : channels_) {
        // The remainder lets even a tail longer than the loop fold in, passing over the start more
        // than once.
        for (std::size_t frame = length; frame < channel.size(); ++frame) channel[frame % length] += channel[frame];
        // Leans the wave, too slowly to be heard, so that it crosses zero at the seam: the first play starts at rest.
        const float offset = channel.front();
        for (std::size_t frame = 0; frame < easing; ++frame) {
            // Both ends shift by the same amount, so the join stays continuous, and the first
            // sample becomes exactly 0.
            const float lean = offset * (1 - Swell(frame, easing));
            channel[frame] -= lean;
            channel[length - 1 - frame] -= lean;
        }
    }
    Resize(length);
}

void Track::WriteWav(const std::filesystem::path& file) const {
    const std::size_t frameSize = channels_.size() * sizeof(std::int16_t);
    const std::size_t dataSize = Frames() * frameSize;
    std::string bytes = "RIFF";
    // Besides the samples, this many bytes follow the field: 4 for "WAVE", 24 for the format chunk
    // and 8 for the header of the data.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);  // The size of the format
    AppendLittleEndian(bytes, 1, 2);   // PCM
    AppendLittleEndian(bytes, channels_.size(), 2);
    AppendLittleEndian(bytes, rate_, 4);
    AppendLittleEndian(bytes, rate_ * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);  // Bits in a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (std::size_t frame = 0; frame < Frames(); ++frame) {
        // Channels are interleaved frame by frame. A sample of 0.3 becomes 9830. Samples must stay
        // between -1 and 1, since only two bytes are kept.
        for (const auto& channel : channels_) AppendLittleEndian(bytes, std::lround(channel[frame] * INT16_MAX), 2);
    }

    std::ofstream out(file, std::ios::binary);
    // The flush makes a failed write show up in this test rather than in the destructor, which
    // would not report it.
    if (!(out << bytes << std::flush)) throw std::runtime_error("Cannot write " + file.string());
}

std::size_t Track::FramesIn(float seconds) const {
    return std::lround(double{seconds} * rate_);
}

void Track::Resize(std::size_t frames) {
    for (auto& channel : channels_) channel.resize(frames);
}

}  // namespace Vellamir::Synthesis
