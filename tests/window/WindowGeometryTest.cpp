// Needs an X server, and moves and sizes the window from outside with xdotool, as a window manager would.

#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Platform/Desktop/Window.h"
#include "Platform/Desktop/WindowGeometry.h"
#include "Support/TempFolder.h"
#include "Support/TestLog.h"
#include "window/Desktop.h"

namespace Vellamir::Platform {

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace
// below. Failed comparisons then show an area as, say, "600x800 at 40,30".
void PrintTo(const ScreenArea& area, std::ostream* stream) {
    *stream << area.size.x << 'x' << area.size.y << " at " << area.position.x << ',' << area.position.y;
}

namespace {

using namespace std::chrono_literals;
using Engine::Vector2Int;

// Open gives the window this title and the Desktop helpers are told the same one, so the two must
// agree for xdotool to reach the window.
constexpr auto Title = "WindowGeometryTest";
constexpr Vector2Int MinimumSize{216, 384};

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream replaces any old content and closes at the end of the statement, so a
    // Load on the next line sees the whole text.
    std::ofstream(file) << text;
}

TEST(WindowGeometryTest, ReadsWhatItWroteAndNothingFromADamagedFile) {
    Testing::TestLog log;
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "window.json";
    EXPECT_EQ(WindowGeometry::Load(file), std::nullopt) << "a missing file";

    // The first geometry has a negative position, the maximised flag and a frame. In the second
    // each number fits an int but the right edge, 2147483000 + 2147483647, does not: saving and
    // loading must not depend on that sum.
    for (const WindowGeometry geometry : {WindowGeometry{{{-1920, 30}, {700, 1200}}, true, {2, 25}},
                                          WindowGeometry{{{2147483000, 0}, {2147483647, 1}}, false}}) {
        geometry.Save(file);
        EXPECT_EQ(WindowGeometry::Load(file), geometry);
    }
    // The frame may be left out as a whole, and then equals that of a geometry built from its area
    // alone. The last of the damaged texts below gives only a part of it, which is refused.
    Write(file, "{\"x\": 10, \"y\": 20, \"width\": 600, \"height\": 800, \"maximised\": false}");
    EXPECT_EQ(WindowGeometry::Load(file), (WindowGeometry{{{10, 20}, {600, 800}}})) << "a file without the frame";

    // Each text breaks one rule: complete JSON, an object, no key missing, whole numbers, a real
    // boolean. The two huge values catch a silent cut to 32 bits: 4294967896 is 2^32 + 600 and
    // would pass for a width of 600, and -4294967296 would become 0.
    for (const char* damaged : {
             "",
             "{\"x\": 10, \"y\": 20, \"width\": 600, \"height\": 800, \"maximised\": fal",
             "[10, 20, 600, 800, false]",
             "{\"x\": 10, \"y\": 20, \"width\": 600, \"maximised\": false}",
             "{\"x\": \"10\", \"y\": 20, \"width\": 600, \"height\": 800, \"maximised\": false}",
             "{\"x\": 10, \"y\": 20, \"width\": 600.5, \"height\": 800, \"maximised\": false}",
             "{\"x\": 10, \"y\": 20, \"width\": 4294967896, \"height\": 800, \"maximised\": false}",
             "{\"x\": -4294967296, \"y\": 20, \"width\": 600, \"height\": 800, \"maximised\": false}",
             "{\"x\": 10, \"y\": 20, \"width\": 600, \"height\": 800, \"maximised\": 0}",
             "{\"x\": 10, \"y\": 20, \"width\": 600, \"height\": 800, \"maximised\": false, \"frameWidth\": 2}",
         }) {
        Write(file, damaged);
        EXPECT_EQ(WindowGeometry::Load(file), std::nullopt) << damaged;
        // The same warning is expected exactly once in each round, so Take must not count again
        // what an earlier round has taken.
        EXPECT_EQ(log.Take(Engine::LogLevel::Warning, "Cannot read " + file.string()), 1) << damaged;
    }
}

TEST(WindowGeometryTest, ComesWholeOntoTheDisplayItOverlapsMostOrOntoNone) {
    // A display to the left of the main one, as when a second screen stands there.
    const std::vector<ScreenArea> displays{{{0, 0}, {1280, 1024}}, {{-1920, 0}, {1920, 1080}}};
    // The frame uses up room on the display. With it, a window 800 high on a display of 1024 can
    // start no lower than 1024 - 800 - 25 = 199, and one that is too high is cut to 1024 - 25 =
    // 999.
    const Vector2Int frame{2, 25};
    // The size is first brought between the minimum and the display, then the position moves no
    // further than needed: from x 700 a width of 600 would end at 1300, so x becomes 680. At x
    // -400, 400 columns lie on the left display and 200 on the main one, so the left wins; at -300
    // it is 300 each and the display listed first wins. Starting at 1280 only touches the edge,
    // which is no overlap.
    const struct {
        WindowGeometry saved;
        std::optional<ScreenArea> placed;
    } cases[] = {
        {{{{100, 50}, {600, 800}}}, {{{100, 50}, {600, 800}}}},
        {{{{0, 0}, {1280, 1024}}}, {{{0, 0}, {1280, 1024}}}},
        {{{{-1900, 10}, {700, 1000}}}, {{{-1900, 10}, {700, 1000}}}},
        // Partly off at each edge.
        {{{{700, 50}, {600, 800}}}, {{{680, 50}, {600, 800}}}},
        {{{{-2000, 50}, {600, 800}}}, {{{-1920, 50}, {600, 800}}}},
        {{{{100, -30}, {600, 800}}}, {{{100, 0}, {600, 800}}}},
        {{{{100, 234}, {600, 800}}, true}, {{{100, 224}, {600, 800}}}},
        {{{{100, 234}, {600, 800}}, false, frame}, {{{100, 199}, {600, 800}}}},
        // Across two displays.
        {{{{-400, 50}, {600, 800}}}, {{{-600, 50}, {600, 800}}}},
        {{{{-200, 50}, {600, 800}}}, {{{0, 50}, {600, 800}}}},
        {{{{-300, 50}, {600, 800}}}, {{{0, 50}, {600, 800}}}},
        // Larger than the display, or smaller than the least size.
        {{{{100, 50}, {600, 1100}}}, {{{100, 0}, {600, 1024}}}},
        {{{{100, 50}, {600, 1100}}, false, frame}, {{{100, 0}, {600, 999}}}},
        {{{{-100, -100}, {1500, 1200}}}, {{{0, 0}, {1280, 1024}}}},
        {{{{100, 50}, {200, 800}}}, {{{100, 50}, {216, 800}}}},
        // On no display.
        {{{{3000, 50}, {600, 800}}}, std::nullopt},
        {{{{1280, 50}, {600, 800}}}, std::nullopt},
        {{{{100, 50}, {0, 0}}}, std::nullopt},
        {{{{100, 50}, {-600, 800}}}, std::nullopt},
        {{{{2147483000, 0}, {2147483647, 1024}}}, std::nullopt},
    };
    for (const auto& [saved, placed] : cases) {
        const std::optional<WindowGeometry> got = saved.PlacedOn(displays, MinimumSize);
        const auto what = testing::PrintToString(saved.area);
        // This has to stop the test on a mismatch, because the lines below read through `got`.
        ASSERT_EQ(got.has_value(), placed.has_value()) << what;
        // Both are empty here, as expected, so nothing is left to compare.
        if (!got) continue;
        EXPECT_EQ(got->area, placed) << what;
        EXPECT_EQ(got->maximised, saved.maximised) << what;
        EXPECT_EQ(got->frame, saved.frame) << what;
    }
    // The area is the first display's own, so only the empty list can be the reason for getting
    // nothing.
    EXPECT_EQ(WindowGeometry{displays.front()}.PlacedOn({}, MinimumSize), std::nullopt) << "with no display";
}

// SDL learns of moves, sizes and states only while events are pumped, so each check comes after a
// pump. Pumping leaves the events in the queue, which is why Open can still find SDL_QUIT there.
// On a timeout the answer is false, and the caller has to report it.
bool Eventually(const std::function<bool()>& holds, std::chrono::seconds patience = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (SDL_PumpEvents(); !holds(); SDL_PumpEvents()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

/// Where the inside of the window is, as the player sees it.
ScreenArea AreaOf(const Window& window) {
    ScreenArea area;
    // SDL answers from what it last heard of the window, so a caller that waits for a change must
    // pump events between two readings.
    SDL_GetWindowPosition(window.Native(), &area.position.x, &area.position.y);
    SDL_GetWindowSize(window.Native(), &area.size.x, &area.size.y);
    return area;
}

/// The area once the window manager, if there is one, has had its say: when it has not changed for a while.
ScreenArea Settled(const Window& window) {
    ScreenArea area = AreaOf(window);
    auto since = std::chrono::steady_clock::now();
    const auto deadline = since + 10s;
    // Every change starts the 300 ms of quiet anew: a move after 200 ms puts the end off to 500
    // ms. The 10 s count from the start and are not extended, so a window that never rests still
    // yields its latest area.
    while (std::chrono::steady_clock::now() < std::min(since + 300ms, deadline)) {
        std::this_thread::sleep_for(10ms);
        SDL_PumpEvents();
        if (const ScreenArea now = AreaOf(window); now != area) {
            area = now;
            since = std::chrono::steady_clock::now();
        }
    }
    return area;
}

bool IsMaximised(const Window& window) {
    return (SDL_GetWindowFlags(window.Native()) & SDL_WINDOW_MAXIMIZED) != 0;
}

/// Opens the window, does `use` with it, and closes it as the title bar's cross does.
void Open(const Display& display, const std::filesystem::path& file, const std::function<void(const Window&)>& use) {
    // The window lives no longer than this call, so the tests look at the file only after Open has
    // returned.
    const Window window(display, Title, file);
    use(window);
    // A quit left over from before would satisfy the wait below without the window having been
    // asked to close.
    SDL_FlushEvent(SDL_QUIT);
    Testing::Desktop::AskToClose(Title);
    EXPECT_TRUE(Eventually([] { return SDL_HasEvent(SDL_QUIT); })) << "the window was not asked to close";
    // The queue is shared by all windows of the process, so the event is removed before the next
    // one opens.
    SDL_FlushEvent(SDL_QUIT);
}

/// Sizes and moves the window as the player would, and waits for it to get there.
ScreenArea Resize(const Window& window, Vector2Int size, Vector2Int position) {
    const ScreenArea before = AreaOf(window);
    Testing::Desktop::Xdotool(Title,
                              fmt::format("windowsize {} {} windowmove {} {}", size.x, size.y, position.x, position.y));
    // The position is only checked for a change, not against `position`, since a window manager
    // may put the frame there and the inside a little further on. The requested place must
    // therefore differ from the present one, or the wait runs out and fails.
    EXPECT_TRUE(Eventually([&] { return AreaOf(window).size == size && AreaOf(window).position != before.position; }));
    return Settled(window);
}

// With a window manager, the window is placed by its frame but tells where its inside is: what comes back must be the
// inside, every time.
TEST(WindowGeometryTest, OpensWhereItWasClosedUnlessTheFileIsDamagedOrThePlaceIsOnNoDisplay) {
    Testing::TestLog log;
    const Testing::TempFolder folder;
    const Display display;
    const auto file = folder.Path() / "window.json";

    ScreenArea usual;
    // With an empty path nothing is remembered, so this measures the default place that later
    // launches are compared with.
    Open(display, "", [&](const Window& window) { usual = Settled(window); });
    ASSERT_FALSE(exists(file));

    ScreenArea closed;
    Open(display, file, [&](const Window& window) {
        EXPECT_EQ(Settled(window), usual) << "a first launch opens as always";
        closed = Resize(window, {600, 800}, {40, 30});
    });
    // Launch 3 reads what launch 2 wrote on closing, so a shift by the frame's size that creeps in
    // with each save shows up here.
    for (int launch = 2; launch <= 3; ++launch) {
        Open(display, file, [&](const Window& window) { EXPECT_EQ(Settled(window), closed) << "launch " << launch; });
    }

    // The first text is cut short. The second is sound, but its place is on no display as long as
    // the screens end before x 3000. Both must lead to the usual place.
    for (const char* kept : {"{\"x\": 40, \"y\": 30, \"width\": 600, \"height\": 800, \"maximised\": tru",
                             "{\"x\": 3000, \"y\": 30, \"width\": 600, \"height\": 800, \"maximised\": false}"}) {
        Write(file, kept);
        Open(display, file, [&](const Window& window) { EXPECT_EQ(Settled(window), usual) << kept; });
        EXPECT_EQ(log.Take(file.string()), 1) << "one line says why";
        // Load refuses the text that was cut short, so it can succeed here only if closing the
        // window has written the file anew.
        EXPECT_NE(WindowGeometry::Load(file), std::nullopt) << "the file is mended after " << kept;
    }
}

TEST(WindowGeometryTest, ClosedPartlyOffTheScreenOpensAtItsSizeWholeOnIt) {
    const Testing::TestLog log;
    const Testing::TempFolder folder;
    const Display display;
    const auto file = folder.Path() / "window.json";
    SDL_Rect screen{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);

    ScreenArea closed;
    // The inside is 800 high and starts 790 above the screen's lower edge, so its last 10 rows
    // hang below: on a screen 1080 high it goes from 290 to 1090.
    Open(display, file, [&](const Window& window) { closed = Resize(window, {600, 800}, {40, screen.h - 790}); });
    // If a window manager had kept the window on the screen, the rest of the test would prove
    // nothing.
    ASSERT_GT(closed.position.y + closed.size.y, screen.h) << "the bottom edge was below the screen";

    Open(display, file, [&](const Window& window) {
        const ScreenArea opened = Settled(window);
        int top = 0;
        int bottom = 0;
        // Without a frame both stay 0. With a lower border of 2 on a screen 1080 high, the inside
        // has to start at 1080 - 2 - 800 = 278.
        SDL_GetWindowBordersSize(window.Native(), &top, nullptr, &bottom, nullptr);
        // Its size, moved up only as far as it takes to bring the frame's bottom onto the screen.
        const ScreenArea wanted{{closed.position.x, screen.h - bottom - closed.size.y}, closed.size};
        EXPECT_EQ(opened, wanted);
        EXPECT_GE(opened.position.y - top, 0) << "the title bar is in sight";
        EXPECT_FALSE(IsMaximised(window));
    });
}

TEST(WindowGeometryTest, OpensMaximisedWhenClosedSoAndGoesBackToWhereItWasBefore) {
    const Testing::TestLog log;
    const Testing::TempFolder folder;
    const Display display;
    const auto file = folder.Path() / "window.json";

    ScreenArea before;
    Open(display, file, [&](const Window& window) {
        before = Resize(window, {600, 800}, {40, 30});
        SDL_MaximizeWindow(window.Native());
        // The flag and the new size may arrive in separate events, so both are awaited.
        const auto grown = [&] { return IsMaximised(window) && AreaOf(window).size != before.size; };
        // GTEST_SKIP returns from this lambda only, and Open still closes the window. The shorter
        // patience keeps the run quick where no window manager answers.
        if (!Eventually(grown, 5s)) GTEST_SKIP() << "no window manager maximises windows here";
    });
    // The skip inside the lambda did not leave the test itself, so it ends here.
    if (IsSkipped()) return;

    Open(display, file, [&](const Window& window) {
        EXPECT_TRUE(Eventually([&] { return IsMaximised(window) && AreaOf(window).size != before.size; }));
        SDL_RestoreWindow(window.Native());
        // Restoring must give back the area from before maximising, so the file has to keep that
        // area beside the flag and not the maximised one.
        EXPECT_TRUE(Eventually([&] { return !IsMaximised(window) && AreaOf(window) == before; }))
            << testing::PrintToString(AreaOf(window)) << " is not " << testing::PrintToString(before);
    });
}

}  // namespace
}  // namespace Vellamir::Platform
