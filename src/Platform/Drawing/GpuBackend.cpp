/*
 * Draws batches of textured triangles through an accelerated SDL renderer. A frame runs from Begin
 * through the Draw calls to Present, with textures that came from NewTexture. The backend must
 * outlive those textures, since SDL frees them along with their renderer.
 */
#include "Platform/Drawing/GpuBackend.h"

#include <cstddef>

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Platform {
namespace {

// Draw hands the vertices to SDL by a cast, without converting them, so both layouts must agree.
static_assert(sizeof(Backend::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Backend::Vertex, r) == offsetof(SDL_Vertex, color) &&
              offsetof(Backend::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

// The result is source + target * (1 - alpha). Half-transparent white is stored as 128 in all four
// channels and adds 128; SDL's usual blending would multiply by alpha again and add about 64.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

struct GpuTexture final : Backend::Texture {
    void Write(Engine::Vector2Int at, const Bitmap& bitmap) override {
        const SDL_Rect area{at.x, at.y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.Pitch());
    }

    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
};

}  // namespace

std::unique_ptr<GpuBackend> GpuBackend::TryCreate(SDL_Window* window) {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && SDL_strcasecmp(driver, "software") == 0) return nullptr;
    SdlRenderer renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // SDL refuses a custom blend mode that the driver cannot do, so that shows here, while the
    // caller can still choose another backend.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), Premultiplied()) != 0) return nullptr;
    return std::make_unique<GpuBackend>(std::move(renderer));
}

std::unique_ptr<Backend::Texture> GpuBackend::NewTexture(Engine::Vector2Int size) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    if (!texture) throw Engine::Error(fmt::format("Cannot create a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(texture, Premultiplied());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    auto result = std::make_unique<GpuTexture>();
    result->texture.reset(texture);
    return result;
}

// After a present SDL does not promise to keep the old contents, so the changed region is ignored
// and the whole frame must be drawn again.
void GpuBackend::Begin(Engine::Vector2Int /*size*/, const Region& /*changed*/) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
}

void GpuBackend::Draw(Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    SDL_RenderGeometry(renderer_.get(), static_cast<GpuTexture&>(texture).texture.get(),
                       reinterpret_cast<const SDL_Vertex*>(vertices.data()), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void GpuBackend::Present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace Vellamir::Platform
