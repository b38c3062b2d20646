#pragma once

#include <vector>

#include "Platform/Drawing/Backend.h"

struct SDL_Window;

namespace Vellamir::Platform {

/// Draws into memory. It stands in for SDL's software renderer, which snaps vertices to whole pixels and does not
/// filter textures, and so would leave every edge and letter jagged.
class CpuBackend final : public Backend {
public:
    /// Presents to the window, if there is one.
    explicit CpuBackend(SDL_Window* window = nullptr) : window_(window) {}

    std::unique_ptr<Texture> NewTexture(Engine::Vector2Int size) override;
    /// Draws only within `changed`, and presents only that, unless the size is new.
    void Begin(Engine::Vector2Int size, const Region& changed) override;
    void Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    bool KeepsPixels() const override { return true; }
    void BeginUnder(std::span<const PixelRect> rects) override;
    void BeginOver(std::span<const PixelRect> rects) override;
    void BeginBare(std::span<const PixelRect> rects) override;
    void Present() override;

    const Bitmap& Frame() const { return frame_; }

private:
    /// Draws into `bitmap` from now on, within those of `rects` that are in it.
    void Target(Bitmap& bitmap, std::span<const PixelRect> rects);
    /// Makes black what `Begin` left to be made black among the rectangles drawn in now.
    void Blacken();

    SDL_Window* window_;
    Bitmap frame_;
    Bitmap layer_;
    /// The frame or the layer.
    Bitmap* target_ = &frame_;
    /// Where `target_` is drawn.
    std::vector<PixelRect> rects_;
    /// What of the frame is still to be made black, which is left until the frame is drawn on: over a layer, the
    /// layer's copy covers it anyway.
    std::vector<PixelRect> black_;
    /// All that `Begin` asked for, which is presented.
    std::vector<PixelRect> changed_;
};

}  // namespace Vellamir::Platform
