#pragma once

#include "Platform/Drawing/Backend.h"
#include "Platform/Drawing/SdlSurface.h"

namespace Vellamir::Platform {

/// Draws through an accelerated SDL renderer.
class GpuBackend final : public Backend {
public:
    using SdlRenderer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

    /// Null when the window can have no such renderer, or SDL was told to use its software one.
    static std::unique_ptr<GpuBackend> TryCreate(SDL_Window* window);
    explicit GpuBackend(SdlRenderer renderer) : renderer_(std::move(renderer)) {}

    std::unique_ptr<Texture> NewTexture(Engine::Vector2Int size) override;
    void Begin(Engine::Vector2Int size, const Region& changed) override;
    void Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
    void Present() override;

private:
    SdlRenderer renderer_;
};

}  // namespace Vellamir::Platform
