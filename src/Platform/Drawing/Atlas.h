#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Graphics/Picture.h"
#include "Engine/Math/Rect.h"
#include "Platform/Drawing/Backend.h"

namespace Vellamir::Platform {

/// A large SVG takes several frames' time to rasterise. In the background, another size stands in for it meanwhile.
enum class LargePictures { AtOnce, InBackground };

/// Keeps rasterised pictures in textures: the small ones side by side on a shared page, the large ones each in its own.
///
/// Sizes come from a ladder with two rungs to a doubling, so a picture that grows or shrinks is rasterised only a few
/// times. A small one is kept at 1.4 to 2 times the size it is shown at: the linear filter then averages just about one
/// pixel's worth, which keeps it sharp at any position and angle.
class Atlas {
public:
    struct Region {
        Backend::Texture* texture = nullptr;
        /// From the top left.
        Engine::Rect uv;
    };

    Atlas(Backend& backend, LargePictures large);

    /// `shownSize` is in pixels. Nothing when the page has no room left for it; after `ClearPage` there is.
    std::optional<Region> Find(const Engine::Picture& picture, Engine::Vector2 shownSize);
    /// Takes in a large picture that is ready; false when none is.
    bool Collect();
    /// Forgets the small pictures. What uses them must have been drawn.
    void ClearPage();
    /// Frees the large pictures that have been unused for longest, as far as they exceed their budget.
    void EndFrame();

private:
    using Key = std::pair<Engine::Picture, int>;

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct Large {
        std::unique_ptr<Backend::Texture> texture;
        std::size_t pixels = 0;
        std::uint64_t lastUsed = 0;
    };

    std::optional<Engine::Vector2Int> Allocate(Engine::Vector2Int size);
    std::optional<Region> AddToPage(const Bitmap& bitmap);
    std::optional<Region> FindSmall(const Key& key);
    std::optional<Region> FindLarge(const Key& key);
    /// False when it has to be rasterised at once.
    bool Order(const Key& key);
    std::map<Key, Large>::iterator AddLarge(const Key& key, Bitmap bitmap);

    Backend& backend_;
    LargePictures largePictures_;
    std::unique_ptr<Backend::Texture> page_;
    std::vector<Shelf> shelves_;
    Region white_;
    std::map<Key, Region> small_;
    std::map<Key, Large> large_;
    std::map<Key, std::future<Bitmap>> ordered_;
    std::uint64_t frame_ = 0;
};

}  // namespace Vellamir::Platform
