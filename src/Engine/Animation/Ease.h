#pragma once

namespace Vellamir::Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to a `ratio` of 0, and exactly 1 from 1 on.
float Eased(Ease ease, float ratio);

}  // namespace Vellamir::Engine
