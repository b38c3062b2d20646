/*
 * Plays the game through a `Journey` and prints what its frames cost. `MeasureGame` replays
 * scripts with a `FrameMeter` attached and keeps the least cost of each frame, for a drag and for
 * a tour of the screens. `MeasureRest` and `WriteSave` both bring a fresh player to a named scene,
 * save, and restart the game from that save; the first then times the parts of each frame itself,
 * the second times the loading screen and copies the save out.
 */
#include "GameRuns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Driver/Journey.h"
#include "Driver/Tour.h"
#include "Engine/Device/Screen.h"
#include "Engine/Scene/Stage.h"
#include "FrameMeter.h"
#include "Platform/Drawing/CpuBackend.h"
#include "Platform/Drawing/Region.h"
#include "WordSearch/Game/UserDatas.h"

namespace Vellamir::Bench {
namespace {

using Frames = std::vector<FrameCost>;
using Testing::Journey;
/// The frames of one play, by the name of each stretch of it.
using Recording = std::map<std::string, Frames>;

// Long enough a wait, in the game's seconds, for a screen's arrival to be kept apart from the
// `RestingSeconds` that follow.
constexpr double SettlingSeconds = 12;
constexpr double RestingSeconds = 3;
/// The first level whose board has a time limit.
constexpr int TimedLevel = 21;

/// Every play of a script has the same frames, so the least that each one took is its cost without the disturbances.
Recording Record(int windowHeight, int repeats, const std::function<Recording(Journey&, FrameMeter&)>& script) {
    // A frame that took 4, 3 and 5 ms in three plays counts as 3. The first play supplies the list
    // and also the draw calls and `awake`, which are not merged. `at` throws if a later play has
    // more frames than the first. `meter` is declared after `journey`, so it goes before the
    // driver it refers to.
    Recording least;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        Journey journey;
        Engine::Screen::SetPixelSize({windowHeight * 9 / 16, windowHeight});
        FrameMeter meter(journey.driver);
        for (const auto& [name, frames] : script(journey, meter)) {
            Frames& best = least.try_emplace(name, frames).first->second;
            for (std::size_t index = 0; index < frames.size(); ++index) {
                best.at(index).work = std::min(best.at(index).work, frames[index].work);
                best.at(index).rasterising = std::min(best.at(index).rasterising, frames[index].rasterising);
            }
        }
    }
    return least;
}

// Sorts its own copy and takes the nearest rank: of 1000 frames, a share of 0.99 gives index 989
// and a share of 1 the last. The frames must not be empty, or `size() - 1` wraps round.
template <class Measure>
double Percentile(Frames frames, double share, Measure measure) {
    std::ranges::sort(frames, {}, measure);
    return std::invoke(measure, frames.at(std::lround(share * static_cast<double>(frames.size() - 1))));
}

template <class Measure>
double Worst(const Frames& frames, Measure measure) {
    return Percentile(frames, 1, measure);
}

void OpenLargestBoard(Journey& journey) {
    Testing::Tour().front().reach(journey);
    journey.Tap("Play");
    journey.WaitForScreen("GameScreen");
}

/// With all words but one found, swings a selection around the middle of the grid.
Recording Drag(Journey& journey, FrameMeter& meter) {
    OpenLargestBoard(journey);
    auto words = Testing::GameState::Board().value().words;
    // Unlisted words go first, so that the one `pop_back` leaves unfound is a listed word.
    std::erase_if(words, [](const auto& word) { return word.type == "NonListed"; });
    words.pop_back();
    for (const auto& word : words) journey.FindWord(word.word);
    journey.Wait(3);

    const Driving::Point middle{540, 1100};
    journey.driver.Down(middle);
    // Throws away the frames of the way here, so that only the drag is reported.
    meter.Take();
    for (int frame = 0; frame < 1000; ++frame) {
        // A twentieth of a radian a frame: a turn takes about 126 frames, and the 1000 frames make
        // nearly eight.
        const float angle = static_cast<float>(frame) / 20;
        journey.driver.Move({middle.x + 380 * std::cos(angle), middle.y + 380 * std::sin(angle)});
    }
    return {{"Drag", meter.Take()}};
}

// One journey visits the stops in turn, each reached from where the last one left off. The way to
// a stop and its settling are recorded under its name, and the rest after it under the name with "
// at rest", the keys that `MeasureGame` looks up.
Recording TakeTour(Journey& journey, FrameMeter& meter) {
    Recording recording;
    for (const Testing::TourStop& stop : Testing::Tour()) {
        stop.reach(journey);
        journey.Wait(SettlingSeconds);
        recording[stop.name] = meter.Take();
        journey.Wait(RestingSeconds);
        recording[stop.name + " at rest"] = meter.Take();
    }
    return recording;
}

}  // namespace

void MeasureGame(int windowHeight, int repeats) {
    const Frames drag = Record(windowHeight, repeats, Drag).at("Drag");
    fmt::print("Drag: own work {:.2f} ms (median), {:.2f} ms (99th percentile), at most {} draw calls\n\n",
               Percentile(drag, 0.5, &FrameCost::work), Percentile(drag, 0.99, &FrameCost::work),
               Worst(drag, &FrameCost::drawCalls));

    const Recording tour = Record(windowHeight, repeats, TakeTour);
    // The widths 10, 13, 8 and 12 add up to the 43 of the heading above them, so they have to
    // change together.
    constexpr auto Row = "{:<16}{:>10.1f}{:>13.1f}{:>8.1f}{:>12}{:>9}{:>7}\n";
    fmt::print("{:<16}{:<43}   of {} s at rest\n", "", "  worst frame, ms", RestingSeconds);
    fmt::print("{:<16}  own work  rasterising    both  draw calls    drawn  awake\n", "");
    for (const Testing::TourStop& stop : Testing::Tour()) {
        const Frames& frames = tour.at(stop.name);
        const Frames& rest = tour.at(stop.name + " at rest");
        // Each column finds its own worst frame, so "both" can be less than the sum of the two
        // before it: frames of 5 + 0 and 2 + 9 ms give 5, 9 and 11. At rest, a frame counts as
        // drawn if it has any draw calls.
        fmt::print(Row, stop.name, Worst(frames, &FrameCost::work), Worst(frames, &FrameCost::rasterising),
                   Worst(frames, [](const FrameCost& frame) { return frame.work + frame.rasterising; }),
                   Worst(frames, &FrameCost::drawCalls), std::ranges::count_if(rest, &FrameCost::drawCalls),
                   std::ranges::count_if(rest, &FrameCost::awake));
    }
}

namespace {

/// Leaves the player in the menu of a game that a launch brings back to it.
void ReachRestingMenu(Journey& journey, std::string_view scene) {
    using namespace WordSearch;
    if (scene == "pointer") {
        // Every mode is open, and none has been shown yet: the menu points at the daily challenge.
        journey.StartAtLevel(30);
        for (const auto set :
             {&UserDatas::SetDailyFTUEState, &UserDatas::SetThemesFTUEState, &UserDatas::SetGeniusFTUEState}) {
            set(GameModesFTUEState::TODO);
        }
    } else if (scene == "timed") {
        // Or the board would open on the stars' explanation.
        Common::SaveManager::SetInt("star", 1);
        journey.StartAtLevel(TimedLevel);
    } else if (scene == "countdown") {
        // The free coins button counts down to its next offer.
        Testing::Tour().front().reach(journey);
        journey.Tap("FreeCoins");
        journey.WatchAdvert();
    } else {
        OpenLargestBoard(journey);
    }
    // Both callers restart the game next, and it has to find this state in its save.
    Common::SaveManager::Save();
}

}  // namespace

namespace {

// The names that `ReachRestingMenu` tells apart. It treats any name without a branch of its own as
// "board", so a scene added here needs a branch there.
constexpr std::array<std::string_view, 4> Scenes{"board", "pointer", "timed", "countdown"};

bool IsScene(std::string_view scene) {
    return std::ranges::find(Scenes, scene) != Scenes.end();
}

}  // namespace

bool MeasureRest(std::string_view scene, Engine::Vector2Int windowSize, int frames, std::chrono::milliseconds pause) {
    if (!IsScene(scene)) return false;
    Journey journey;
    ReachRestingMenu(journey, scene);
    journey.driver.Restart();
    journey.WaitForScreen("MenuScreen");
    // The pointer and the countdown are in the menu itself; the other two scenes rest on a board.
    if (scene != "pointer" && scene != "countdown") journey.Tap("Play");
    Engine::Screen::SetPixelSize(windowSize);
    journey.Wait(5);

    // As a window without a graphics card draws, step by step.
    Platform::CpuBackend backend;
    Platform::Batcher batcher(backend);
    Engine::DrawList shown;
    Engine::DrawList next;
    struct Costs {
        std::vector<double> update, capture, compare, draw, whole;
    } costs;
    int drawn = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Slept before the first reading, so the pause is in none of the costs.
        std::this_thread::sleep_for(pause);
        const double began = ThreadMilliseconds();
        journey.driver.Step();
        const double stepped = ThreadMilliseconds();
        batcher.CollectPictures();
        next.Capture();
        const double captured = ThreadMilliseconds();
        // `shown` starts out empty, so the first frame differs wherever there is something to
        // draw. Later, an empty region means that nothing is drawn and the drawing costs next to
        // nothing.
        const Platform::Region region = Platform::Region::ThatDiffers(shown, next);
        const double compared = ThreadMilliseconds();
        std::swap(next, shown);
        if (!region.Rects().empty()) {
            batcher.Draw(shown, region);
            ++drawn;
        }
        const double ended = ThreadMilliseconds();
        costs.update.push_back(stepped - began);
        costs.capture.push_back(captured - stepped);
        costs.compare.push_back(compared - captured);
        costs.draw.push_back(ended - compared);
        costs.whole.push_back(ended - began);
    }
    // The median, which leaves out the first frame, drawn whole, and the few that a busy machine disturbs.
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        // Of an even number of values this is the upper of the middle two: index 300 of 600. There
        // must be at least one.
        return values[values.size() / 2];
    };
    fmt::print("The last frame: {} components, {} runs, {} vertices, {} triangles\n",
               Engine::Stage::Current().LiveComponentCount(), shown.mesh.Runs().size(), shown.mesh.Vertices().size(),
               shown.mesh.Indices().size() / 3);
    // A share of a core is ms * 60 / 1000 * 100, hence the 6: 2 ms a frame are 12%. Each median is
    // taken on its own, so the parts need not add up to the whole.
    fmt::print(
        "{} in {}x{}: {} of {} frames drawn; median ms a frame: update {:.3f}, draw list {:.3f}, comparing "
        "{:.3f}, drawing {:.3f}, all {:.3f}, which at 60 frames a second is {:.1f}% of a core\n",
        scene, windowSize.x, windowSize.y, drawn, frames, median(costs.update), median(costs.capture),
        median(costs.compare), median(costs.draw), median(costs.whole), median(costs.whole) * 6);
    return true;
}

bool WriteSave(const std::filesystem::path& folder, std::string_view scene) {
    if (!IsScene(scene)) return false;
    Journey journey;
    // The save is meant for the real game, so the times in it have to come from the real clock.
    journey.driver.Clock().SetUtcNow(Engine::SystemClock().UtcNow());
    ReachRestingMenu(journey, scene);

    // The moment that bench/process.sh finds in the log of the real game: the loading screen has closed.
    constexpr std::string_view Loaded = "destroying the screen: LoadingScreen";
    // Uses up the lines of the first launch, or the wait below would end at once on one of them.
    journey.log.Take(Loaded);
    journey.driver.Restart();
    const Engine::Seconds launch = journey.driver.Clock().Elapsed();
    journey.WaitUntil([&] { return journey.log.Take(Loaded) > 0; });
    fmt::print("{:.2f}\n", (journey.driver.Clock().Elapsed() - launch).count());

    journey.WaitForScreen("MenuScreen");
    journey.driver.End();
    // The journey must still exist here, as its folder is the source. Without an option to
    // overwrite, the copy throws if a file is already in the target.
    std::filesystem::copy(journey.folder.Path(), folder, std::filesystem::copy_options::recursive);
    return true;
}

}  // namespace Vellamir::Bench
