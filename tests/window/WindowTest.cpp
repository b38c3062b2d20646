// Needs an X server, and works the window from outside with xdotool.

#include <atomic>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include "Common/UI/Kit/Kit.h"
#include "Engine/Core/FramePhase.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Screen.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Runtime.h"
#include "Platform/Desktop/DataFolders.h"
#include "Platform/Desktop/LocalNotifications.h"
#include "Platform/Desktop/Window.h"
#include "Platform/Desktop/WindowLoop.h"
#include "Platform/Drawing/InstallArtwork.h"
#include "Support/TempFolder.h"
#include "Support/TestLog.h"
#include "window/Desktop.h"

namespace Vellamir::Platform {
namespace {

using namespace std::chrono_literals;
namespace Kit = Common::Kit;

/// What the loop's thread shows the player's.
struct Seen {
    // Frames counts the Draw phases, while drawn copies the loop's own count of frames drawn,
    // which stands still when nothing changes. The loop's thread writes these fields while the
    // player's reads them, hence the atomics. The clock is a plain field because it is set before
    // the player's thread starts.
    std::atomic<long> frames;
    std::atomic<long> drawn;
    std::atomic<int> width;
    std::atomic<int> clicks;
    std::atomic<int> notifications;
    std::atomic<bool> paused;
    std::atomic<bool> quit;
    /// The processor time of the thread that runs the loop.
    clockid_t loopClock{};
};

// Sits in the scene to pass the application's pause and quit on to the player's thread through
// Seen.
class Witness final : public Engine::Component {
public:
    explicit Witness(Seen& seen) : seen_(seen) {}

private:
    void OnAppPause(bool paused) override {
        seen_.paused = paused;
        if (!paused) return;
        // Falls due while the window is still hidden, so the loop has to wake up for it without
        // running frames.
        const Engine::UtcTime soon = Engine::Service<Engine::Clock>().UtcNow() + 300ms;
        Engine::Service<Engine::Notifications>().Send({.fireTime = soon}, "");
    }
    void OnAppQuit() override { seen_.quit = true; }

    Seen& seen_;
};

// The clock may belong to another thread: Play reads the loop's this way, which needs that thread
// to be still alive.
std::chrono::nanoseconds ProcessorTime(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// Unlike a wait on the loop's own thread, this pumps no events. It runs on the player's thread and
// leaves them to the loop.
bool Eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

void Xdotool(const std::string& commands) {
    Testing::Desktop::Xdotool("WindowTest", commands);
}

// A failed ASSERT returns from here only, so the caller still sends the signal that ends the loop.
void Play(Seen& seen) {
    const auto passFrames = [&](long count) {
        const long until = seen.frames + count;
        return Eventually([&] { return seen.frames >= until; });
    };
    ASSERT_TRUE(Eventually([&] { return seen.drawn > 0; }));

    Xdotool("windowsize 900 960");
    EXPECT_TRUE(Eventually([&] { return seen.width == 900; }));

    // At half scale, with 180 pixels spare on either side.
    Xdotool("mousemove --window %1 200 20 click 1");
    // Pixel 200 less the spare 180 leaves 20, which is 40 at full scale, as are the 20 from the
    // top: the middle of the 80 by 80 corner.
    EXPECT_TRUE(Eventually([&] { return seen.clicks == 1; }));

    long drawn = 0;
    // Holds when five more frames pass without a drawing. It is tried again because the resize and
    // the click may still cause some, and the last count is kept for the check after the window
    // returns.
    const auto rests = [&] {
        drawn = seen.drawn;
        return passFrames(5) && seen.drawn == drawn;
    };
    ASSERT_TRUE(Eventually(rests)) << "a still screen is drawn again and again";

    Xdotool("windowunmap");
    ASSERT_TRUE(Eventually([&] { return seen.paused.load(); }));
    // Taken only once the pause has been seen, so that frames run before it do not count.
    const long frames = seen.frames;
    const auto busyBefore = ProcessorTime(seen.loopClock);
    const auto wallBefore = std::chrono::steady_clock::now();
    EXPECT_TRUE(Eventually([&] { return seen.notifications == 1; }));
    // The extra second makes the measured span long enough to tell waiting from polling.
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(seen.frames, frames) << "a minimised window ran frames";
    // Blocked, the loop spends well under a thousandth of this; polling every millisecond costs some five hundredths.
    const auto busy = ProcessorTime(seen.loopClock) - busyBefore;
    // Allows one hundredth of the time that passed: of 1.3 seconds, 13 milliseconds.
    EXPECT_LT(busy * 100, std::chrono::steady_clock::now() - wallBefore)
        << "a minimised window kept the processor busy";

    Xdotool("windowmap");
    // The count must go beyond that of the screen at rest, so a window shown again has to be drawn
    // even if nothing in it changed.
    EXPECT_TRUE(Eventually([&] { return !seen.paused && seen.drawn > drawn; }));
}

TEST(WindowTest, ResizesTakesAClickRestsPausesAndQuitsOnASignal) {
    const Testing::TestLog log;
    const Testing::TempFolder folder;
    const Display display;
    const Window window(display, "WindowTest");
    Engine::Runtime runtime({}, std::make_shared<Engine::SystemClock>(), 1);
    InstallArtwork(GameDataFolder());

    Seen seen;
    // Must run on the thread that later calls Run, and before the player's thread starts, because
    // Play reads this clock.
    ASSERT_EQ(pthread_getcpuclockid(pthread_self(), &seen.loopClock), 0);
    const auto notifications = std::make_shared<LocalNotifications>(
        folder.Path() / "notifications.json", [&](const Engine::NotificationRecord&) { ++seen.notifications; });
    Engine::Provide<Engine::Notifications>(notifications);

    Engine::SceneObject& scene = Engine::SceneObject::Create("Scene").Stretch();
    scene.Add<Engine::EventSystem>();
    scene.Add<Witness>(seen);
    Kit::Shape(scene, "Corner", Kit::At(Engine::Anchor::TopLeft, {}, {80, 80}), Common::Style::Go)
        .SetRaycastTarget(true);
    scene.Find("Corner")->Add<Engine::Button>().Clicked.Subscribe([&] { ++seen.clicks; });

    WindowLoop loop(window, runtime, *notifications);
    Engine::OnPhase(Engine::FramePhase::Draw).Subscribe([&] {
        ++seen.frames;
        seen.drawn = loop.FramesDrawn();
        seen.width = Engine::Screen::PixelSize().x;
    });

    // Run blocks this thread, so the player has to start first. The jthread joins by itself at the
    // end of the test.
    const std::jthread player([&] {
        Play(seen);
        kill(getpid(), SIGTERM);
    });
    loop.Run();
    // Run has returned because of the signal, and by then the scene must have been told of the
    // quit.
    EXPECT_TRUE(seen.quit);
}

}  // namespace
}  // namespace Vellamir::Platform
