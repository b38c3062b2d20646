/*
 * Shows the scene in a window, redrawing only when it differs from the last frame. DrawScene
 * captures a new draw list, compares it with the one shown, swaps the two and passes the changed
 * region to the batcher. RenderScene takes a separate path, with a processor backend and a list of
 * its own, so it leaves the window's state alone.
 */
#include "Platform/Drawing/Renderer.h"

#include <optional>
#include <utility>

#include <SDL.h>

#include "Platform/Drawing/Batcher.h"
#include "Platform/Drawing/CpuBackend.h"
#include "Platform/Drawing/GpuBackend.h"

namespace Vellamir::Platform {
namespace {

std::unique_ptr<Backend> BackendFor(SDL_Window* window) {
    if (auto gpu = GpuBackend::TryCreate(window)) return gpu;
    // Or SDL would load a graphics driver after all, just to copy the finished frame.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return std::make_unique<CpuBackend>(window);
}

}  // namespace

struct Renderer::State {
    explicit State(SDL_Window* target)
        : window(target), backend(BackendFor(target)), batcher(std::in_place, *backend, LargePictures::InBackground) {}

    SDL_Window* window;
    std::unique_ptr<Backend> backend;
    // Declared after the backend it refers to, so that it is built later and destroyed earlier.
    // Being optional lets ReloadTextures replace it in place.
    std::optional<Batcher> batcher;
    Engine::DrawList shown;
    Engine::DrawList next;
};

Renderer::Renderer(SDL_Window* window) : state_(std::make_unique<State>(window)) {}

Renderer::~Renderer() = default;

Engine::Vector2Int Renderer::PixelSize() const {
    Engine::Vector2Int size{};
    SDL_GetWindowSizeInPixels(state_->window, &size.x, &size.y);
    return size;
}

bool Renderer::DrawScene() {
    // Must come before the comparison: the lists may be equal although the collected pictures call
    // for a new drawing.
    if (state_->batcher->CollectPictures()) Invalidate();
    state_->next.Capture();
    const Region changed = Region::ThatDiffers(state_->shown, state_->next);
    std::swap(state_->next, state_->shown);
    // What changed, if anything, does not show.
    if (changed.Rects().empty()) return false;
    state_->batcher->Draw(state_->shown, changed);
    return true;
}

void Renderer::Invalidate() {
    // A size that differs from the captured one makes ThatDiffers return its default region, the
    // whole frame.
    state_->shown.pixelSize = {};
}

void Renderer::ReloadTextures() {
    // The old batcher is destroyed before the new one is built on the same backend.
    state_->batcher.emplace(*state_->backend, LargePictures::InBackground);
    Invalidate();
}

int Renderer::DrawCalls() const {
    return state_->batcher->DrawCalls();
}

Bitmap RenderScene() {
    Engine::DrawList list;
    list.Capture();
    CpuBackend backend;
    Batcher(backend).Draw(list);
    return backend.Frame();
}

void SaveScreenshot(const std::filesystem::path& file) {
    RenderScene().SavePng(file);
}

}  // namespace Vellamir::Platform
