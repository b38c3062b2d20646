#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "sounds/Instruments.h"

namespace Vellamir::Synthesis {

/// Notes played one after another on one instrument.
struct Phrase {
    Instrument instrument;
    /// As in "C5 E5 - G5": a name and an octave each, with "-" for a rest.
    std::string_view notes;
    /// Seconds from one note to the next; 0 makes a chord.
    float step = 0;
    float start = 0;
    float gain = 1;
    /// From -1, left, to 1, right.
    float pan = 0;
};

/// A recording in the making. It grows to hold whatever is played into it.
class Track {
public:
    Track(int rate, int channels) : rate_(rate), channels_(channels) {}

    void Play(const Phrase& phrase);
    /// Adds a room that rings for about `seconds`, at the level `wet`.
    void Reverberate(float seconds, float wet);
    /// Scales it so that its loudest sample is `peak`.
    void Normalize(float peak);
    /// Cuts off the inaudible end, and fades what is left to rest.
    void TrimTail();
    /// Makes it a seamless loop of that length: what rings on past the end is heard at the start.
    void CloseLoop(float seconds);

    /// As 16-bit PCM.
    void WriteWav(const std::filesystem::path& file) const;

private:
    void Strike(const Phrase& phrase, float frequency, float time);
    std::size_t FramesIn(float seconds) const;
    std::size_t Frames() const { return channels_.front().size(); }
    void Resize(std::size_t frames);

    int rate_;
    std::vector<std::vector<float>> channels_;
};

}  // namespace Vellamir::Synthesis
