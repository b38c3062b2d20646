#include <optional>

#include "Common/Saves/SaveManager.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/DrawList.h"
#include "Platform/Drawing/Batcher.h"
#include "Platform/Drawing/CpuBackend.h"
#include "Platform/Drawing/Renderer.h"
#include "WordSearch/Game/UserDatas.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using namespace WordSearch;

/// The screens that keep moving a little at rest, drawn as the window draws them: only where a frame differs from
/// the one before.
class PartialRedrawTest : public SessionJourney, public testing::WithParamInterface<Engine::Vector2Int> {
protected:
    void SetUp() override { Engine::Screen::SetPixelSize(GetParam()); }

    /// Each frame drawn over the last, in the parts that differ, must be the frame drawn whole. Returns how many
    /// frames differed.
    int ExpectWholeFrames(double seconds) {
        if (!batcher) batcher.emplace(backend);
        int drawn = 0;
        const auto pixels = static_cast<double>(GetParam().x) * GetParam().y;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            driver.Step();
            next.Capture();
            if (next == shown) continue;
            const Platform::Region region = Platform::Region::ThatDiffers(shown, next);
            std::swap(next, shown);
            batcher->Draw(shown, region);
            if (++drawn == 1) continue;  // The first frame is drawn whole.
            for (const Platform::PixelRect& rect : region.Within(shown.pixelSize)) {
                EXPECT_LT(static_cast<double>(rect.Area()), pixels / 4) << "frame " << frame;
            }
            if (backend.Frame().pixels != Platform::RenderScene().pixels) {
                ADD_FAILURE() << "frame " << frame << " differs from the whole frame";
                return drawn;
            }
        }
        return drawn;
    }

    Engine::DrawList shown;
    Engine::DrawList next;
    Platform::CpuBackend backend;
    std::optional<Platform::Batcher> batcher;
};

TEST_P(PartialRedrawTest, TheMenuPointingAtAMode) {
    UserDatas::SetLevel(30);
    UserDatas::SetTutoIsCompleted(true);
    UserDatas::SetDailyFTUEState(GameModesFTUEState::TODO);
    Common::SaveManager::SetBool("MissionsUnlockPopup", true);
    Start();
    WaitUntil(IsPointing);
    Wait(1);
    // Long enough for the arrow's next nudge, and for the free coins button, below the arrow in the list, to shine
    // again while the layer holds both.
    EXPECT_GT(ExpectWholeFrames(6), 120);
}

TEST_P(PartialRedrawTest, TheTimedBoardWithItsClock) {
    PlayLevel(TimedLevel);
    Wait(2);
    EXPECT_GE(ExpectWholeFrames(3), 2);
}

TEST_P(PartialRedrawTest, TheBoardWithTheHintButtonsShake) {
    PlayLevel(PlainLevel);
    EXPECT_GT(ExpectWholeFrames(8), 20);
}

TEST_P(PartialRedrawTest, TheMenuWithTheFreeCoinsCountdown) {
    StartAtLevel(5);
    Tap("FreeCoins");
    WatchAdvert();
    Wait(3);
    EXPECT_GE(ExpectWholeFrames(3), 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, PartialRedrawTest,
                         testing::Values(Engine::Vector2Int{800, 450}, Engine::Vector2Int{450, 800}),
                         [](const auto& window) {
                             return std::to_string(window.param.x) + "x" + std::to_string(window.param.y);
                         });

}  // namespace
}  // namespace Vellamir::Testing
