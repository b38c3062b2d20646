#pragma once

#include <array>

namespace Vellamir::Synthesis {

/// One sine of a note.
struct Partial {
    /// Of the note's frequency.
    float ratio = 0;
    float gain = 0;
    /// The seconds it takes to fall to a third.
    float decay = 0;
};

struct Instrument {
    /// Seconds. Never zero, which would click.
    float attack;
    std::array<Partial, 4> partials;
    /// How far off its frequency a note starts, as a ratio, before it slides home.
    float bend = 0;
};

inline constexpr Instrument Marimba{0.003F, {{{1, 1, 0.11F}, {4, 0.22F, 0.03F}, {9.2F, 0.04F, 0.012F}}}};
inline constexpr Instrument Bell{0.003F,
                                 {{{1, 1, 0.26F}, {2, 0.28F, 0.16F}, {3.01F, 0.1F, 0.09F}, {4.2F, 0.05F, 0.05F}}}};
inline constexpr Instrument Chime{0.002F, {{{1, 1, 0.1F}, {2.76F, 0.16F, 0.04F}, {5.4F, 0.04F, 0.02F}}}};
inline constexpr Instrument Wood{0.002F, {{{1, 1, 0.018F}, {2.4F, 0.3F, 0.008F}}}};
inline constexpr Instrument Bubble{0.003F, {{{1, 1, 0.032F}, {2, 0.1F, 0.015F}}}, -0.5F};
inline constexpr Instrument Thud{0.006F, {{{1, 1, 0.075F}, {2, 0.4F, 0.05F}, {3, 0.15F, 0.03F}}}, 0.12F};
inline constexpr Instrument Keys{0.008F, {{{1, 1, 0.6F}, {2, 0.24F, 0.3F}, {3, 0.06F, 0.16F}}}};
inline constexpr Instrument Celesta{0.006F, {{{1, 1, 0.8F}, {2, 0.1F, 0.3F}, {4, 0.07F, 0.09F}}}};
inline constexpr Instrument Bass{0.03F, {{{1, 1, 1.1F}, {2, 0.3F, 0.7F}}}};
/// Its two slightly detuned partials make it shimmer.
inline constexpr Instrument Pad{1.3F, {{{0.998F, 1, 1.7F}, {1.003F, 0.6F, 1.7F}, {2, 0.14F, 1.2F}}}};

}  // namespace Vellamir::Synthesis
