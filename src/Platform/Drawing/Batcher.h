#pragma once

#include <vector>

#include "Engine/Graphics/DrawList.h"
#include "Platform/Drawing/Atlas.h"

namespace Vellamir::Platform {

/// Hands draw lists to a backend, in one call for every stretch that uses the same texture.
class Batcher {
public:
    explicit Batcher(Backend& backend) : backend_(backend), atlas_(backend) {}

    /// Draws and presents a frame.
    void Draw(const Engine::DrawList& list);
    /// Of the last frame.
    int DrawCalls() const { return drawCalls_; }

private:
    void Add(const Engine::Mesh& mesh, std::size_t index);
    void Flush();

    Backend& backend_;
    Atlas atlas_;
    Backend::Texture* texture_ = nullptr;
    std::vector<Backend::Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace Vellamir::Platform
