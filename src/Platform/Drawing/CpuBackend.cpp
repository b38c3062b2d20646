/*
 * Rasterises textured triangles into a frame held in memory and copies the changed rectangles to a
 * window's surface. The `Begin` methods choose a target bitmap and the rectangles to stay within,
 * and `Draw` uses that pair until the next choice. Blackening the frame is put off: `Begin` lists
 * the rectangles, `Draw` fills those it is about to draw in, `BeginOver` strikes off those that
 * the layer covers, and `Present` fills what is left. So `Begin` opens a frame and `Present`
 * closes it.
 */
#include "Platform/Drawing/CpuBackend.h"

#include <algorithm>
#include <utility>

#include <SDL.h>

#include "Platform/Drawing/Triangles.h"

namespace Vellamir::Platform {
namespace {

constexpr std::uint32_t Black = 0xFF000000;

void Fill(Bitmap& bitmap, const PixelRect& rect, std::uint32_t color) {
    for (int row = rect.min.y; row < rect.end.y; ++row) {
        std::fill_n(&bitmap.At(rect.min.x, row), rect.end.x - rect.min.x, color);
    }
}

struct CpuTexture final : Backend::Texture {
    explicit CpuTexture(Engine::Vector2Int size) : texels(size) {}

    // Nothing is clipped here, so the bitmap must fit into the texture at that place.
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

void CpuBackend::Begin(Engine::Vector2Int size, const Region& changed) {
    const bool isNew = frame_.Size() != size;
    if (isNew) frame_ = Bitmap(size);
    // A new bitmap has none of the last frame's pixels, so `changed` is then ignored and the whole
    // frame is drawn.
    Target(frame_, (isNew ? Region() : changed).Within(size));
    black_ = rects_;
    changed_ = rects_;
}

// Rectangles are matched whole. Those given to `BeginOver` or `BeginBare` must therefore be ones
// that `Begin` listed: a mere part of one would stay in `black_`, and `Present` would paint over
// what was drawn there.
void CpuBackend::Blacken() {
    std::erase_if(black_, [&](const PixelRect& rect) {
        if (std::ranges::find(rects_, rect) == rects_.end()) return false;
        Fill(frame_, rect, Black);
        return true;
    });
}

void CpuBackend::BeginUnder(std::span<const PixelRect> rects) {
    // At an unchanged size the layer keeps its pixels, so tiles filled in earlier frames stay
    // usable.
    if (layer_.Size() != frame_.Size()) layer_ = Bitmap(frame_.Size());
    Target(layer_, rects);
    for (const PixelRect& rect : rects_) Fill(layer_, rect, Black);
}

void CpuBackend::BeginOver(std::span<const PixelRect> rects) {
    Target(frame_, rects);
    std::erase_if(black_, [&](const PixelRect& rect) { return std::ranges::find(rects_, rect) != rects_.end(); });
    for (const PixelRect& rect : rects_) {
        for (int row = rect.min.y; row < rect.end.y; ++row) {
            std::copy_n(&layer_.At(rect.min.x, row), rect.end.x - rect.min.x, &frame_.At(rect.min.x, row));
        }
    }
}

// Fills nothing itself: the first `Draw` blackens these rectangles, or `Present` does if nothing
// is drawn.
void CpuBackend::BeginBare(std::span<const PixelRect> rects) {
    Target(frame_, rects);
}

void CpuBackend::Target(Bitmap& bitmap, std::span<const PixelRect> rects) {
    target_ = &bitmap;
    rects_.clear();
    for (const PixelRect& rect : rects) {
        if (const PixelRect inside = rect.Within(bitmap.Size()); !inside.IsEmpty()) rects_.push_back(inside);
    }
}

void CpuBackend::Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (target_ == &frame_) Blacken();
    const Bitmap& texels = static_cast<CpuTexture&>(texture).texels;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        // Only a pixel whose centre is inside is covered, so these bounds are wide enough.
        const float left = std::min({a.x, b.x, c.x});
        const float right = std::max({a.x, b.x, c.x});
        const float top = std::min({a.y, b.y, c.y});
        const float bottom = std::max({a.y, b.y, c.y});
        // A triangle is drawn once for each rectangle it meets, so the rectangles must not
        // overlap, or it would be blended twice where they do.
        for (const PixelRect& rect : rects_) {
            const auto misses = [](float low, float high, int first, int end) {
                return !(high > static_cast<float>(first) && low < static_cast<float>(end));
            };
            if (misses(left, right, rect.min.x, rect.end.x) || misses(top, bottom, rect.min.y, rect.end.y)) continue;
            DrawTriangle(*target_, rect, texels, a, b, c);
        }
    }
}

void CpuBackend::Present() {
    // Rectangles in which nothing was drawn still hold the last frame and must turn black before
    // they are shown.
    for (const PixelRect& rect : std::exchange(black_, {})) Fill(frame_, rect, Black);
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface) return;
    const int bytesPerPixel = surface->format->BytesPerPixel;
    std::vector<SDL_Rect> updated;
    for (const PixelRect& drawn : changed_) {
        // The window's surface may be smaller than the frame, so each rectangle is clipped again.
        const PixelRect rect = drawn.Within({surface->w, surface->h});
        if (rect.IsEmpty()) continue;
        const Engine::Vector2Int size = rect.end - rect.min;
        // This source format ignores the top byte, so the frame's alpha plays no part.
        SDL_ConvertPixels(
            size.x, size.y, SDL_PIXELFORMAT_RGB888, &frame_.At(rect.min.x, rect.min.y), frame_.Pitch(),
            surface->format->format,
            static_cast<std::uint8_t*>(surface->pixels) + (rect.min.y * surface->pitch) + (rect.min.x * bytesPerPixel),
            surface->pitch);
        updated.push_back({rect.min.x, rect.min.y, size.x, size.y});
    }
    if (!updated.empty()) SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size()));
}

}  // namespace Vellamir::Platform
