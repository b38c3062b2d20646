/*
 * Holds a colour as four floats, with conversions from hexadecimal and arithmetic by channel.
 * Nothing here clamps, so a result can leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vellamir::Engine {

/// Channels run from 0 to 1; alpha is not premultiplied. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Moves the wanted byte to the bottom and masks the rest: green of 0xFF8000 is 0x80, or
        // 128 / 255, about 0.502.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Replaces the alpha instead of multiplying it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Multiplies red, green and blue.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // These operators include alpha, unlike `Shaded`: opaque white times 0.5 is also half
    // transparent.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    bool operator==(const Color&) const = default;
};

}  // namespace Vellamir::Engine
