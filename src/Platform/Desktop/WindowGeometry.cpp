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
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Highest))
        return value.get<int>();
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const auto number = value.get<std::int64_t>();
        if (number >= Lowest && number <= Highest) return static_cast<int>(number);
    }
    throw Engine::ArgumentError(fmt::format("{} is not a whole number of pixels", key));
}

}  // namespace

bool ScreenArea::Contains(const ScreenArea& other) const {
    const auto end = glm::i64vec2(position) + glm::i64vec2(size);
    const auto otherEnd = glm::i64vec2(other.position) + glm::i64vec2(other.size);
    return glm::all(glm::greaterThanEqual(other.position, position)) && glm::all(glm::lessThanEqual(otherEnd, end));
}

std::optional<WindowGeometry> WindowGeometry::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = Engine::FileSystem::Current().Read(file);
    } catch (const Engine::IoError&) {
        return std::nullopt;
    }
    try {
        const Json stored = Json::parse(text);
        return WindowGeometry{.area = {.position = {Coordinate(stored, "x"), Coordinate(stored, "y")},
                                       .size = {Coordinate(stored, "width"), Coordinate(stored, "height")}},
                              .maximised = stored.at("maximised").get<bool>()};
    } catch (const std::exception& error) {
        Engine::EngineLog::Warning(fmt::format("Cannot read {}: {}", file.string(), error.what()));
        return std::nullopt;
    }
}

void WindowGeometry::Save(const std::filesystem::path& file) const {
    const Json stored{{"x", area.position.x},
                      {"y", area.position.y},
                      {"width", area.size.x},
                      {"height", area.size.y},
                      {"maximised", maximised}};
    Engine::FileSystem::Current().Replace(file, stored.dump(2) + '\n');
}

bool WindowGeometry::Fits(std::span<const ScreenArea> displays, Engine::Vector2Int minimumSize) const {
    if (!glm::all(glm::greaterThanEqual(area.size, minimumSize))) return false;
    return std::ranges::any_of(displays, [this](const ScreenArea& display) { return display.Contains(area); });
}

}  // namespace Vellamir::Platform
