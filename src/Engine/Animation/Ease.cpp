/*
 * Turns a linear ratio into an eased one. Just the "In" curve of a family is stored and `Eased`
 * mirrors it into the other two forms, so `Families` must keep the order of the enum, three forms
 * to a family after `Linear`.
 */
#include "Engine/Animation/Ease.h"

#include <array>

#include "Engine/Math/Math.h"

namespace Vellamir::Engine {
namespace {

float Bounce(float t) {
    // Four parabolas that meet at zero, at u = 1, 2 and 2.5; the highest one at any point is the
    // visible arc.
    const auto arc = [u = 2.75F * (1 - t)](float middle, float reach) {
        return reach * reach - (u - middle) * (u - middle);
    };
    return std::max({arc(0, 1), arc(1.5F, 0.5F), arc(2.25F, 0.25F), arc(2.625F, 0.125F)});
}

/// The "In" form of each family, in the order of `Ease`. The other two forms are mirrored from it.
constexpr std::array<float (*)(float), 7> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.7F * t - 1.7F); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3F); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float ratio) {
    // Settles the ends here because a curve may miss them: the exponential one still gives 2^-10
    // at 0.
    if (ease == Ease::Linear || ratio <= 0 || ratio >= 1) return Clamp01(ratio);
    // `InOutQuad` is 6, so its index is 5: family 1, form 2. A ratio of 0.75 then gives 1 -
    // in(0.5) / 2 = 0.875.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = Families.at(index / 3);
    switch (index % 3) {
        case 0: return in(ratio);
        case 1: return 1 - in(1 - ratio);
        default: return ratio < 0.5F ? in(2 * ratio) / 2 : 1 - in(2 - 2 * ratio) / 2;
    }
}

}  // namespace Vellamir::Engine
