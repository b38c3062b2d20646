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
    void Present() override;

    const Bitmap& Frame() const { return frame_; }

private:
    SDL_Window* window_;
    Bitmap frame_;
    /// Of the frame being drawn.
    std::vector<PixelRect> rects_;
};

}  // namespace Vellamir::Platform
