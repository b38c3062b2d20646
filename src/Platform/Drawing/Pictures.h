#pragma once

#include <functional>
#include <future>
#include <vector>

#include "Engine/Graphics/Picture.h"
#include "Platform/Drawing/Bitmap.h"

namespace Vellamir::Platform {

/// How to rasterise each picture that the fonts and the sprites have named. There is one per run.
class Pictures {
public:
    /// Draws the picture to fill a bitmap of about the given size.
    using Painter = std::function<Bitmap(Engine::Vector2Int size)>;

    /// Where a painter may be called. Those of the fonts share state.
    enum class Threads { Main, Any };

    /// Only the proportions of `size` matter.
    Engine::PictureId Add(Engine::Vector2 size, Painter painter, Threads threads = Threads::Main);

    /// How many pixels its longer side needs so that it is not enlarged when shown at `shownSize`.
    float LongerSide(const Engine::Picture& picture, Engine::Vector2 shownSize) const;
    /// Never empty.
    Bitmap Rasterise(const Engine::Picture& picture, int longerSide);
    /// The same on a thread of its own. The future is invalid when the picture's painter does not allow that.
    std::future<Bitmap> RasteriseInBackground(const Engine::Picture& picture, int longerSide) const;
    /// How many times `Rasterise` has run.
    int RasterisedCount() const { return rasterisedCount_; }

private:
    struct Source {
        /// The longer side is 1.
        Engine::Vector2 shape{};
        Painter painter;
        Threads threads = Threads::Main;

        Bitmap Rasterise(const Engine::Picture& picture, int longerSide) const;
    };

    const Source& SourceOf(Engine::PictureId id) const { return sources_.at(static_cast<std::size_t>(id) - 1); }

    std::vector<Source> sources_;
    int rasterisedCount_ = 0;
};

}  // namespace Vellamir::Platform
