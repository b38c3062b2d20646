#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "Engine/Math/Color.h"
#include "Platform/Drawing/Bitmap.h"

namespace Vellamir::Testing {

/// The scene as it looks at the moment of construction, at `Screen::PixelSize()`.
class Screenshot {
public:
    Screenshot();

    /// Throws for a point outside the window.
    Engine::Color At(Engine::Vector2 worldPoint) const;
    /// Whether the pixel at the point has that colour, give or take rounding.
    testing::AssertionResult Shows(Engine::Vector2 worldPoint, Engine::Color color) const;

    const Platform::Bitmap& Pixels() const { return pixels_; }
    void Save(const std::filesystem::path& file) const { pixels_.SavePng(file); }

private:
    Platform::Bitmap pixels_;
};

}  // namespace Vellamir::Testing
