/*
 * Keeps the window's place between launches as JSON, and fits a stored place to the displays of
 * today. `Load` takes the file whole or gives nothing, and `Save` writes the same keys. `PlacedOn`
 * leaves its own object alone and returns an adjusted copy. The reader checks only that the
 * numbers fit an `int`, not that they make sense as a window, so `PlacedOn` has to cope with any
 * of them.
 */
#include "Platform/Desktop/WindowGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/FileSystem.h"

namespace Vellamir::Platform {

using Json = nlohmann::json;

namespace {

/// A whole number of the file that an `int` holds. The reader keeps those that cannot be negative apart.
int Coordinate(const Json& stored, const char* key) {
    const Json& value = stored.at(key);
    constexpr std::int64_t Lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t Highest = std::numeric_limits<int>::max();
    // 1200 is taken here and -8 by the branch below. 3000000000 is unsigned and too large, so it
    // passes both by and throws, as do 12.5 and text.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Highest))
        return value.get<int>();
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= Lowest && number <= Highest) return static_cast<int>(number);
    }
    throw Engine::ArgumentError(fmt::format("{} is not a whole number of pixels", key));
}

/// How many pixels of the display lie between `start` and `end`.
std::int64_t Overlap(const ScreenArea& display, glm::i64vec2 start, glm::i64vec2 end) {
    const glm::i64vec2 displayStart(display.position);
    // A gap between the two makes a side negative. Both sides have to be positive, or two negative
    // ones would multiply to a positive area. A window from (1820, 100) to (2620, 700) on a 1920
    // by 1080 display at the origin shares 100 by 600, so 60000.
    const auto shared = glm::min(end, displayStart + glm::i64vec2(display.size)) - glm::max(start, displayStart);
    return glm::all(glm::greaterThan(shared, glm::i64vec2(0))) ? shared.x * shared.y : 0;
}

}  // namespace

std::optional<WindowGeometry> WindowGeometry::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Engine::FileSystem::Current().Read(file);
    } catch (const Engine::IoError&) {
        // A file that cannot be read passes without a warning, unlike one with damaged contents.
        return std::nullopt;
    }
    try {
        const Json stored = Json::parse(text);
        // `at` throws on a missing key, so no half-filled geometry gets out. One frame key without
        // the other counts as damage too.
        return WindowGeometry{
            .area = {.position = {Coordinate(stored, "x"), Coordinate(stored, "y")},
                     .size = {Coordinate(stored, "width"), Coordinate(stored, "height")}},
            .maximised = stored.at("maximised").get<bool>(),
            // Files from before the frame was kept.
            .frame = stored.contains("frameWidth") || stored.contains("frameHeight")
                         ? Engine::Vector2Int{Coordinate(stored, "frameWidth"), Coordinate(stored, "frameHeight")}
                         : Engine::Vector2Int{}};
    } catch (const std::exception& error) {
        Engine::EngineLog::Warning(fmt::format("Cannot read {}: {}", file.string(), error.what()));
        return std::nullopt;
    }
}

void WindowGeometry::Save(const std::filesystem::path& file) const {
    const Json stored{{"x", area.position.x},  {"y", area.position.y},   {"width", area.size.x},
                      {"height", area.size.y}, {"maximised", maximised}, {"frameWidth", frame.x},
                      {"frameHeight", frame.y}};
    Engine::FileSystem::Current().Replace(file, stored.dump(2) + '\n');
}

std::optional<WindowGeometry> WindowGeometry::PlacedOn(std::span<const ScreenArea> displays,
                                                       Engine::Vector2Int minimumSize) const {
    // The frame counts, so that the title bar is in sight too. The sums are wide, as the file may hold any number.
    const Engine::Vector2Int border = glm::max(frame, 0);
    const glm::i64vec2 start(area.position);
    const glm::i64vec2 end = start + glm::i64vec2(area.size) + glm::i64vec2(border);
    const auto overlap = [&](const ScreenArea& display) { return Overlap(display, start, end); };
    // The first of equals, so the main display wins a tie.
    const auto most = std::ranges::max_element(displays, {}, overlap);
    // With no displays there is no element to look at, so that test comes first.
    if (most == displays.end() || overlap(*most) == 0) return std::nullopt;

    // The minimum applies to the inside, before the frame is added. The display's size caps the
    // sum afterwards, so a small display wins over the minimum.
    const glm::i64vec2 wanted = glm::i64vec2(glm::max(area.size, minimumSize)) + glm::i64vec2(border);
    const auto outsideSize = Engine::Vector2Int(glm::min(wanted, glm::i64vec2(most->size)));
    WindowGeometry placed = *this;
    placed.area.size = outsideSize - border;
    // The outside is no larger than the display, so the upper bound never falls below the lower.
    // On a display 1920 wide at 0, an inside of 800 with a border of 10 takes 810, and a position
    // of 1500 becomes 1110.
    placed.area.position = glm::clamp(area.position, most->position, most->position + most->size - outsideSize);
    return placed;
}

}  // namespace Vellamir::Platform
