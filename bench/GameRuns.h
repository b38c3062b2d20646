#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "Engine/Math/Math.h"

/// Measurements of the whole game, played through the driver. They print their results.
namespace Vellamir::Bench {

/// `tessaly-bench game [HEIGHT [REPEATS]]`: the frames of a drag on the largest board, and of the way to every screen.
void MeasureGame(int windowHeight, int repeats);

/// `tessaly-bench save FOLDER [SCENE]`: writes the save of a player in the menu, and prints the seconds that the
/// start-up spends in its waits and animations, up to the end of the loading screen. The player has just left the
/// largest board
/// (`board`, the default), or has also taken the free coins and waits for the next (`countdown`), or is at the first
/// timed board (`timed`), or has every mode open and none shown yet (`pointer`). False for another scene.
/// `tessaly-bench rest SCENE WIDTHxHEIGHT [FRAMES [PAUSE]]`: the main thread's processor time in each part of a frame,
/// on a screen of one of the scenes of `WriteSave` at rest, drawn as a window without a graphics card draws it. The
/// boards are opened from the menu. With a pause of some milliseconds before each frame, as a window's loop sleeps
/// between frames, a frame finds less of its memory in the caches, and costs what it costs in the real game. False for
/// another scene.
bool MeasureRest(std::string_view scene, Engine::Vector2Int windowSize, int frames, std::chrono::milliseconds pause);

bool WriteSave(const std::filesystem::path& folder, std::string_view scene);

}  // namespace Vellamir::Bench
