/*
 * Turns a number's position between two bounds into a blend of two colours, and copies colours
 * with another alpha.
 */
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace Vellamir::Common::ColorTools {

// With bounds 10 and 20, a value of 15 gives the ratio 0.5, an even mix.
inline Engine::Color RemapClamped(float value, float from, float to, Engine::Color fromColor, Engine::Color toColor) {
    return Engine::Lerp(fromColor, toColor, Engine::InverseLerp(from, to, value));
}

/// The curve may overshoot the two colours.
inline Engine::Color RemapClampedWithCurve(float value, float from, float to, Engine::Color fromColor,
                                           Engine::Color toColor, const Engine::Curve& curve) {
    // The curve reshapes the ratio before the blend. An unclamped blend lets a curve value of 1.2
    // go past `toColor`.
    return Engine::LerpUnclamped(fromColor, toColor, curve.Evaluate(Engine::InverseLerp(from, to, value)));
}

constexpr Engine::Color WithAlpha(Engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}
constexpr Engine::Color Clear(Engine::Color color) {
    return color.WithAlpha(0);
}
constexpr Engine::Color Opaque(Engine::Color color) {
    return color.WithAlpha(1);
}

}  // namespace Vellamir::Common::ColorTools
