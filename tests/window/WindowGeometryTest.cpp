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

void PrintTo(const ScreenArea& area, std::ostream* stream) {
    *stream << area.size.x << 'x' << area.size.y << " at " << area.position.x << ',' << area.position.y;
}

namespace {

using namespace std::chrono_literals;
using Engine::Vector2Int;

constexpr auto Title = "WindowGeometryTest";
constexpr Vector2Int MinimumSize{216, 384};

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

TEST(WindowGeometryTest, ReadsWhatItWroteAndNothingFromADamagedFile) {
    Testing::TestLog log;
    const Testing::TempFolder folder;
    const auto file = folder.Path() / "window.json";
    EXPECT_EQ(WindowGeometry::Load(file), std::nullopt) << "a missing file";

    for (const WindowGeometry geometry : {WindowGeometry{{{-1920, 30}, {700, 1200}}, true},
                                          WindowGeometry{{{2147483000, 0}, {2147483647, 1}}, false}}) {
        geometry.Save(file);
        EXPECT_EQ(WindowGeometry::Load(file), geometry);
    }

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
         }) {
        Write(file, damaged);
        EXPECT_EQ(WindowGeometry::Load(file), std::nullopt) << damaged;
        EXPECT_EQ(log.Take(Engine::LogLevel::Warning, "Cannot read " + file.string()), 1) << damaged;
    }
}

TEST(WindowGeometryTest, FitsOnlyWholeOnOneDisplayAndNoSmallerThanTheMinimum) {
    // A display to the left of the main one, as when a second screen stands there.
    const std::vector<ScreenArea> displays{{{0, 0}, {1280, 1024}}, {{-1920, 0}, {1920, 1080}}};
    const struct {
        ScreenArea area;
        bool fits;
    } cases[] = {
        {{{100, 50}, {600, 800}}, true},    {{{0, 0}, {1280, 1024}}, true},
        {{{-1900, 10}, {700, 1000}}, true}, {{{700, 50}, {600, 800}}, false},
        {{{-300, 50}, {600, 800}}, false},  {{{100, 50}, {600, 1100}}, false},
        {{{3000, 50}, {600, 800}}, false},  {{{100, 50}, {200, 800}}, false},
        {{{100, 50}, {0, 0}}, false},       {{{2147483000, 0}, {2147483647, 1024}}, false},
    };
    for (const auto& [area, fits] : cases) {
        EXPECT_EQ(WindowGeometry{area}.Fits(displays, MinimumSize), fits) << testing::PrintToString(area);
    }
    EXPECT_FALSE(WindowGeometry{displays.front()}.Fits({}, MinimumSize)) << "with no display";
}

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
    SDL_GetWindowPosition(window.Native(), &area.position.x, &area.position.y);
    SDL_GetWindowSize(window.Native(), &area.size.x, &area.size.y);
    return area;
}

/// The area once the window manager, if there is one, has had its say: when it has not changed for a while.
ScreenArea Settled(const Window& window) {
    ScreenArea area = AreaOf(window);
    auto since = std::chrono::steady_clock::now();
    const auto deadline = since + 10s;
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
    const Window window(display, Title, file);
    use(window);
    SDL_FlushEvent(SDL_QUIT);
    Testing::Desktop::AskToClose(Title);
    EXPECT_TRUE(Eventually([] { return SDL_HasEvent(SDL_QUIT); })) << "the window was not asked to close";
    SDL_FlushEvent(SDL_QUIT);
}

/// Sizes and moves the window as the player would, and waits for it to get there.
ScreenArea Resize(const Window& window, Vector2Int size, Vector2Int position) {
    const ScreenArea before = AreaOf(window);
    Testing::Desktop::Xdotool(Title,
                              fmt::format("windowsize {} {} windowmove {} {}", size.x, size.y, position.x, position.y));
    EXPECT_TRUE(Eventually([&] { return AreaOf(window).size == size && AreaOf(window).position != before.position; }));
    return Settled(window);
}

// With a window manager, the window is placed by its frame but tells where its inside is: what comes back must be the
// inside, every time.
TEST(WindowGeometryTest, OpensWhereItWasClosedUnlessTheFileIsDamagedOrFitsNoDisplay) {
    Testing::TestLog log;
    const Testing::TempFolder folder;
    const Display display;
    const auto file = folder.Path() / "window.json";

    ScreenArea usual;
    Open(display, "", [&](const Window& window) { usual = Settled(window); });
    ASSERT_FALSE(exists(file));

    ScreenArea closed;
    Open(display, file, [&](const Window& window) {
        EXPECT_EQ(Settled(window), usual) << "a first launch opens as always";
        closed = Resize(window, {600, 800}, {40, 30});
    });
    for (int launch = 2; launch <= 3; ++launch) {
        Open(display, file, [&](const Window& window) { EXPECT_EQ(Settled(window), closed) << "launch " << launch; });
    }

    for (const char* kept : {"{\"x\": 40, \"y\": 30, \"width\": 600, \"height\": 800, \"maximised\": tru",
                             "{\"x\": 1000, \"y\": 30, \"width\": 600, \"height\": 800, \"maximised\": false}"}) {
        Write(file, kept);
        Open(display, file, [&](const Window& window) { EXPECT_EQ(Settled(window), usual) << kept; });
        EXPECT_EQ(log.Take(file.string()), 1) << "one line says why";
        EXPECT_NE(WindowGeometry::Load(file), std::nullopt) << "the file is mended after " << kept;
    }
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
        const auto grown = [&] { return IsMaximised(window) && AreaOf(window).size != before.size; };
        if (!Eventually(grown, 5s)) GTEST_SKIP() << "no window manager maximises windows here";
    });
    if (IsSkipped()) return;

    Open(display, file, [&](const Window& window) {
        EXPECT_TRUE(Eventually([&] { return IsMaximised(window) && AreaOf(window).size != before.size; }));
        SDL_RestoreWindow(window.Native());
        EXPECT_TRUE(Eventually([&] { return !IsMaximised(window) && AreaOf(window) == before; }))
            << testing::PrintToString(AreaOf(window)) << " is not " << testing::PrintToString(before);
    });
}

}  // namespace
}  // namespace Vellamir::Platform
