#pragma once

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
    /// Leaves out its triangles when they lie outside `rects_`.
    void Add(const Engine::Mesh& mesh, std::size_t index);
    void Flush();

    Backend& backend_;
    Atlas atlas_;
    Backend::Texture* texture_ = nullptr;
    std::vector<Backend::Vertex> vertices_;
    std::vector<int> indices_;
    /// Of the frame being drawn.
    std::vector<PixelRect> rects_;
    int drawCalls_ = 0;
};

}  // namespace Vellamir::Platform
