#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "Platform/Drawing/Bitmap.h"
#include "Platform/Drawing/Region.h"

namespace Vellamir::Platform {

/// Draws textured triangles, filtered and blended with premultiplied alpha.
class Backend {
public:
    struct Vertex {
        /// Pixels from the top left.
        float x, y;
        std::uint8_t r, g, b, a;
        /// From 0 to 1, from the top left of the texture.
        float u, v;
    };

    /// Must go before its backend.
    class Texture {
    public:
        virtual ~Texture() = default;
        virtual void Write(Engine::Vector2Int at, const Bitmap& bitmap) = 0;
    };

    virtual ~Backend() = default;

    virtual std::unique_ptr<Texture> NewTexture(Engine::Vector2Int size) = 0;
    /// Starts a black frame. It will look like the last one outside `changed`, so a backend may keep those pixels.
    virtual void Begin(Engine::Vector2Int size, const Region& changed) = 0;
    /// Whether it keeps the last frame outside `changed`, and so needs only the triangles that meet it. Such a
    /// backend also keeps a layer: a copy of what lies under the part of the frame that keeps changing.
    virtual bool KeepsPixels() const { return false; }
    virtual void Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) = 0;

    /// With `KeepsPixels`, after `Begin`, draws into the layer instead, within `rects` made black. They may reach
    /// beyond what changed.
    virtual void BeginUnder(std::span<const PixelRect> /*rects*/) {}
    /// With `KeepsPixels`, draws into the frame again, within `rects` of what changed, which start as the layer there.
    virtual void BeginOver(std::span<const PixelRect> /*rects*/) {}
    /// With `KeepsPixels`, draws into the frame again, within `rects` of what changed, which start black and take no
    /// part of the layer.
    virtual void BeginBare(std::span<const PixelRect> /*rects*/) {}
    virtual void Present() = 0;
};

}  // namespace Vellamir::Platform
