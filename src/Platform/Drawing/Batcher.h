#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/DrawList.h"
#include "Platform/Drawing/Atlas.h"

namespace Vellamir::Platform {

/// Hands draw lists to a backend, in one call for every stretch that uses the same texture.
class Batcher {
public:
    explicit Batcher(Backend& backend, LargePictures large = LargePictures::AtOnce)
        : backend_(backend), atlas_(backend, large) {}

    /// Draws and presents a frame, which outside `changed` must be like the last.
    void Draw(const Engine::DrawList& list, const Region& changed = {});
    /// Takes in what has been rasterised in the background. If true, the next frame must be drawn in full.
    bool CollectPictures() { return atlas_.Collect(); }
    /// Of the last frame.
    int DrawCalls() const { return drawCalls_; }

private:
    /// Leaves out its triangles when they lie outside `rects`.
    void Add(const Engine::Mesh& mesh, std::size_t index, std::span<const PixelRect> rects);
    void Flush();
    /// How many runs the backend's layer holds.
    std::size_t RunsUnder(Engine::Vector2Int size, const Region& changed);
    /// The tiles of the layer under `rects_` that are not filled yet; marks them filled.
    std::vector<PixelRect> TilesToFill();
    /// Marks the tiles under `rects` to be filled again.
    void ForgetTiles(std::span<const PixelRect> rects);
    /// Calls `visit` with whether each tile under `rects` is filled, and its top left corner.
    template <class Visit>
    void ForEachTileUnder(std::span<const PixelRect> rects, Visit visit);

    Backend& backend_;
    Atlas atlas_;
    Backend::Texture* texture_ = nullptr;
    std::vector<Backend::Vertex> vertices_;
    std::vector<int> indices_;
    /// Of the frame being drawn.
    std::vector<PixelRect> rects_;
    Engine::Vector2Int drawnSize_{};
    int drawCalls_ = 0;

    // The layer: the first runs of every frame since it was started, drawn tile by tile where they are needed.
    std::size_t runsUnder_ = 0;
    /// The step of this frame's comparison where the layer's runs end: what changed before it changed among them.
    std::size_t layerStep_ = 0;
    /// How many frames in a row have kept more runs the same than the layer holds.
    int framesAbove_ = 0;
    /// How many frames in a row have changed one of the runs that the layer holds.
    int framesBelow_ = 0;
    Engine::Vector2Int layerSize_{};
    std::vector<bool> filledTiles_;
};

}  // namespace Vellamir::Platform
