#include "Platform/Drawing/CpuBackend.h"

#include <SDL.h>

#include "Platform/Drawing/Triangles.h"

namespace Vellamir::Platform {
namespace {

constexpr std::uint32_t Black = 0xFF000000;

struct CpuTexture final : Backend::Texture {
    explicit CpuTexture(Engine::Vector2Int size) : texels(size) {}

    void Write(Engine::Vector2Int at, const Bitmap& bitmap) override {
        for (int y = 0; y < bitmap.height; ++y) {
            std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width, &texels.At(at.x, at.y + y));
        }
    }

    Bitmap texels;
};

}  // namespace

std::unique_ptr<Backend::Texture> CpuBackend::NewTexture(Engine::Vector2Int size) {
    return std::make_unique<CpuTexture>(size);
}

void CpuBackend::Begin(Engine::Vector2Int size, Rows changed) {
    if (frame_.Size() != size) frame_ = Bitmap(size);
    rows_ = {std::min(changed.first, size.y), std::min(changed.end, size.y)};
    const auto startOf = [this](std::ptrdiff_t row) { return frame_.pixels.begin() + row * frame_.width; };
    std::fill(startOf(rows_.first), startOf(rows_.end), Black);
}

void CpuBackend::Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    const Bitmap& texels = static_cast<CpuTexture&>(texture).texels;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        DrawTriangle(frame_, rows_, texels, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
    }
}

void CpuBackend::Present() {
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface) return;
    SDL_ConvertPixels(std::min(frame_.width, surface->w), std::min(frame_.height, surface->h), SDL_PIXELFORMAT_RGB888,
                      frame_.pixels.data(), frame_.Pitch(), surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace Vellamir::Platform
