/*
 * Finds a texture region for a picture at a given size, rasterising it when it is first asked for.
 * The size is rounded to a rung, which decides between the shared page and a texture of its own.
 * The page fills shelf by shelf and is only emptied as a whole, while large textures go one by one
 * in `EndFrame`. Pictures ordered in the background are found only after `Collect` has taken them
 * in, and `EndFrame` has to close each frame for the ages to mean anything.
 */
#include "Platform/Drawing/Atlas.h"

#include "Engine/Core/PerRun.h"
#include "Platform/Drawing/Filters.h"
#include "Platform/Drawing/Pictures.h"

namespace Vellamir::Platform {

using namespace Engine;

namespace {

constexpr int PageSize = 2048;
constexpr int LargestOnPage = 400;
constexpr int StandInSide = 160;
constexpr float SmallestSide = 8;
constexpr float LargestSide = 2048;
/// Above this, an edge is too small a part of the picture to be worth four times the memory.
constexpr float LargestOversampled = 256;
/// In pixels: two backgrounds.
constexpr std::size_t LargeBudget = 5'000'000;

int RungFor(float side) {
    // Counts in half doublings. Up to 256 it takes the rung at or below the side and goes two up:
    // 100 gives 13.29, then 15, so 181 pixels. Above that it takes the next rung without
    // oversampling: 300 gives 16.46, then 17, so 362.
    const float rung = 2 * std::log2(side > SmallestSide ? std::min(side, LargestSide) : SmallestSide);
    return RoundToInt(std::exp2((side > LargestOversampled ? std::ceil(rung) : std::floor(rung) + 2) / 2));
}

}  // namespace

Atlas::Atlas(Backend& backend, LargePictures large)
    : backend_(backend), largePictures_(large), page_(backend.NewTexture(Vector2Int(PageSize))) {
    ClearPage();
}

void Atlas::ClearPage() {
    shelves_.clear();
    small_.clear();
    Bitmap white({2, 2});
    std::ranges::fill(white.pixels, 0xFFFFFFFF);
    // The shelves were just emptied, so there is room and the result can be used unchecked. The
    // region is the single point in the middle, where the filter meets only white.
    const Vector2 middle = AddToPage(white)->uv.Center();
    white_ = {page_.get(), {middle, middle}};
}

std::optional<Atlas::Region> Atlas::Find(const Picture& picture, Vector2 shownSize) {
    if (picture.id == PictureId::None) return white_;
    const Key key{picture, RungFor(PerRun<Pictures>().LongerSide(picture, shownSize))};
    // 362 is the last rung that goes on the page, 512 the first with its own texture.
    return key.second > LargestOnPage ? FindLarge(key) : FindSmall(key);
}

std::optional<Atlas::Region> Atlas::FindSmall(const Key& key) {
    if (const auto found = small_.find(key); found != small_.end()) return found->second;

    // A lack of room is not remembered, so the next call rasterises the picture again.
    const auto region = AddToPage(PerRun<Pictures>().Rasterise(key.first, key.second));
    if (region) small_.emplace(key, *region);
    return region;
}

std::optional<Atlas::Region> Atlas::AddToPage(const Bitmap& bitmap) {
    const Bitmap padded = Filters::Padded(bitmap);
    const auto corner = Allocate(padded.Size());
    if (!corner) return std::nullopt;
    page_->Write(*corner, padded);
    constexpr float Texel = 1.0F / PageSize;
    // Steps over the padding, which keeps the linear filter from reaching into the neighbours.
    return Region{page_.get(), Rect::FromSize(Vector2(*corner + 1) * Texel, Vector2(bitmap.Size()) * Texel)};
}

std::optional<Vector2Int> Atlas::Allocate(Vector2Int size) {
    auto shelf = std::ranges::find_if(shelves_, [size](const Shelf& candidate) {
        // A height of 60 goes on shelves from 60 to 90; a taller one would waste too much of the
        // page.
        const bool suits = size.y <= candidate.height && candidate.height <= size.y * 3 / 2;
        return suits && candidate.used + size.x <= PageSize;
    });
    if (shelf == shelves_.end()) {
        // Shelves keep their height once made, so the last one's lower edge is where free space
        // begins.
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + size.y > PageSize) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {top, size.y});
    }
    return Vector2Int(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

std::optional<Atlas::Region> Atlas::FindLarge(const Key& key) {
    auto found = large_.find(key);
    if (found == large_.end() && Order(key)) {
        // Keys sort by picture and then by size, so this is the smallest large size at hand.
        // Without one, a small copy on the page stands in, which can fail for lack of room.
        found = std::ranges::find(large_, key.first, [](const auto& entry) { return entry.first.first; });
        if (found == large_.end()) return FindSmall({key.first, StandInSide});
    }
    if (found == large_.end()) found = AddLarge(key, PerRun<Pictures>().Rasterise(key.first, key.second));
    found->second.lastUsed = frame_;
    return Region{found->second.texture.get(), {{0, 0}, {1, 1}}};
}

bool Atlas::Order(const Key& key) {
    if (largePictures_ == LargePictures::AtOnce) return false;
    if (ordered_.contains(key)) return true;
    // An invalid future means that no background work was started, and the caller rasterises at
    // once.
    auto bitmap = PerRun<Pictures>().RasteriseInBackground(key.first, key.second);
    return bitmap.valid() && ordered_.emplace(key, std::move(bitmap)).second;
}

bool Atlas::Collect() {
    const auto ready = std::ranges::find_if(ordered_, [](const auto& entry) {
        // A wait of zero only asks and never blocks the frame.
        return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready == ordered_.end()) return false;
    // Taken out before `get`, which rethrows an error from the background: the failed order is
    // then gone and can be placed anew.
    const auto order = ordered_.extract(ready);
    AddLarge(order.key(), order.mapped().get());
    return true;
}

std::map<Atlas::Key, Atlas::Large>::iterator Atlas::AddLarge(const Key& key, Bitmap bitmap) {
    if (bitmap.width < 2 || bitmap.height < 2) bitmap = Filters::Padded(bitmap);
    auto texture = backend_.NewTexture(bitmap.Size());
    texture->Write({}, bitmap);
    // Starts out as used in this frame, so that it is not freed before it could be shown.
    return large_.emplace(key, Large{std::move(texture), bitmap.pixels.size(), frame_}).first;
}

void Atlas::EndFrame() {
    std::size_t total = 0;
    for (const auto& entry : large_) total += entry.second.pixels;
    while (total > LargeBudget) {
        const auto oldest = std::ranges::min_element(large_, {}, [](auto& entry) { return entry.second.lastUsed; });
        // When even the oldest was used in this frame, all of them were, and they stay despite the
        // budget. Of three with 2 million pixels each, the oldest goes and 4 million remain,
        // unless all three were just used.
        if (oldest->second.lastUsed == frame_) break;
        total -= oldest->second.pixels;
        large_.erase(oldest);
    }
    ++frame_;
}

}  // namespace Vellamir::Platform
