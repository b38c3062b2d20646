/*
 * Draws captured scenes and hand-made meshes through Batcher, mostly into a CpuBackend whose
 * pixels can be read back. The scene goes into `list` by Capture, and the batcher turns that list
 * into draw calls, either whole or limited to the Region that differs from the list before.
 * Partial frames build on what the backend already holds, so the first frame is drawn whole and
 * each later one is compared with a complete rendering of the scene. Other tests bound the draw
 * calls and how often pictures are rasterised.
 */
#include <functional>
#include <thread>

#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Label.h"
#include "Platform/Drawing/Batcher.h"
#include "Platform/Drawing/CpuBackend.h"
#include "Platform/Drawing/Pictures.h"
#include "Platform/Drawing/Renderer.h"
#include "Support/EngineTest.h"
#include "Support/SampleBoard.h"

namespace Vellamir::Platform {
namespace {

using namespace Engine;

class BatcherTest : public Testing::EngineTest {
protected:
    BatcherTest() { Screen::SetPixelSize({360, 640}); }

    void Draw() {
        list.Capture();
        batcher.Draw(list);
    }
    // The count keeps running through a test, so a check for new work compares it with an earlier
    // value.
    static int Rasterised() { return PerRun<Pictures>().RasterisedCount(); }

    DrawList list;
    // Declared before `batcher`, which is built on it, and so destroyed after it.
    CpuBackend backend;
    Batcher batcher{backend};
};

TEST_F(BatcherTest, AFullBoardTakesFewCallsAndIsRasterisedOnlyOnceDrawn) {
    SceneObject& screen = Testing::BuildSampleBoard();
    list.Capture();
    const DrawList first = list;
    // Neither capturing nor stepping may rasterise; that waits until something is drawn.
    Step(3);
    EXPECT_EQ(Rasterised(), 0);

    Draw();
    EXPECT_TRUE(list == first);
    EXPECT_LE(batcher.DrawCalls(), 40);

    const int once = Rasterised();
    // Turning the letters changes the list but must reuse the pictures already rasterised.
    screen.Find("Letters")->SetRotation(1);
    Draw();
    EXPECT_FALSE(list == first);
    EXPECT_EQ(Rasterised(), once);
}

TEST_F(BatcherTest, AGrowingLetterIsRasterisedOnlyAFewTimes) {
    auto& label = SceneObject::Create("Letter").Add<Label>();
    label.SetText("A");
    label.SetFontSize(120);
    Screen::SetPixelSize({270, 480});
    // Each of the 31 frames has its own scale, from 0 to 1, so six rasterisations suffice only if
    // neighbouring sizes share one.
    for (int frame = 0; frame <= 30; ++frame) {
        label.Owner().SetScale(static_cast<float>(frame) / 30);
        Draw();
    }
    EXPECT_LE(Rasterised(), 6);
}

TEST_F(BatcherTest, AFrameWithMorePicturesThanThePageHoldsIsDrawnRight) {
    constexpr int Count = 30;
    // Index 29 adds 232, which still fits the lowest byte, so all 30 colours are opaque and
    // distinct.
    const auto colorOf = [](int index) { return 0xFF000000U + static_cast<std::uint32_t>(index) * 8; };
    list.pixelSize = {Count, 1};
    for (int index = 0; index < Count; ++index) {
        const PictureId picture = PerRun<Pictures>().Add({1, 1}, [=](Vector2Int size) {
            Bitmap bitmap(size);
            std::ranges::fill(bitmap.pixels, colorOf(index));
            return bitmap;
        });
        // Each picture is asked for at 340 by 340 but covers one pixel, which fills the page
        // quickly while the frame stays 30 pixels wide.
        list.mesh.Use({picture}, {340, 340});
        list.mesh.AddQuad(CornersOf(Rect::FromSize({index, 0}, {1, 1})), Color::White());
    }
    batcher.Draw(list);
    EXPECT_GT(batcher.DrawCalls(), 1);
    // A quad drawn after its place on the page went to another picture would show that picture's
    // colour here.
    for (int index = 0; index < Count; ++index) EXPECT_EQ(backend.Frame().At(index, 0), colorOf(index));
}

TEST_F(BatcherTest, RedrawingOnlyWhatDiffersGivesTheSameFrame) {
    SceneObject& letters = *Testing::BuildSampleBoard().Find("Letters");
    SceneObject& letter = *letters.Children()[40];
    SceneObject& farLetter = *letters.Children()[120];
    struct Change {
        const char* name;
        std::function<void()> make;
        std::size_t rects;
    };
    // The changes add up in this order, each starting from the scene the last one left. `rects` is
    // how many separate rectangles remain inside the frame: a letter's old and new places overlap
    // and join into one, while the one moved to -2000 leaves only its old place.
    const Change changes[] = {
        {"grown", [&] { letter.SetScale(3); }, 1},
        {"hidden", [&] { letter.SetActive(false); }, 1},
        {"shown", [&] { letter.SetActive(true); }, 1},
        {"moved across", [&] { letter.SetLocalPosition(letter.LocalPosition() + Vector2(7.3F, 0)); }, 1},
        {"two far apart",
         [&] {
             letter.SetRotation(15);
             farLetter.SetRotation(-20);
         },
         2},
        {"turned", [&] { letters.Children().back()->SetRotation(30); }, 1},
        {"moved off the frame", [&] { farLetter.SetLocalPosition({-2000, 0}); }, 1},
    };
    Draw();
    for (const auto& [name, make, rects] : changes) {
        SCOPED_TRACE(name);
        const DrawList before = list;
        make();
        list.Capture();
        const Region region = Region::ThatDiffers(before, list);
        EXPECT_EQ(region.Within(list.pixelSize).size(), rects);
        // A sixteenth of the 360 by 640 frame is 14400 pixels; without this bound, redrawing
        // nearly everything would pass too.
        for (const PixelRect& rect : region.Rects()) EXPECT_LT(rect.Area(), list.pixelSize.x * list.pixelSize.y / 16);
        batcher.Draw(list, region);
        EXPECT_TRUE(backend.Frame().pixels == RenderScene().pixels);
    }
}

TEST_F(BatcherTest, AFrameThatKeepsChangingOverALayerIsTheSameAsAWholeOne) {
    SceneObject& letters = *Testing::BuildSampleBoard().Find("Letters");
    SceneObject& top = *letters.Children().back();
    SceneObject& under = *letters.Children().front();
    const Vector2 start = top.LocalPosition();
    Draw();
    for (int frame = 0; frame < 90; ++frame) {
        SCOPED_TRACE(frame);
        // Sideways the steps run from -3 to 3 and cancel out every seven frames, while vertically
        // the letter gains 10.5 in that time.
        top.SetLocalPosition(top.LocalPosition() + Vector2(frame % 7 - 3, 1.5F));
        // Over a letter, so that the layer is filled there, and away again.
        if (frame == 32) top.SetLocalPosition(under.LocalPosition());
        if (frame == 36) top.SetLocalPosition(start);
        // Below the moving letter, first after the layer has been filled, then beside it: changed, gone and back.
        if (frame == 40) under.SetRotation(10);
        // Then over that change again, where the layer must not show the letter as it was.
        if (frame == 45) top.SetLocalPosition(under.LocalPosition());
        if (frame == 55) letters.Children()[60]->SetActive(false);
        if (frame == 60) letters.Children()[60]->SetActive(true);
        if (frame == 70) top.SetActive(frame % 2 == 0);
        // The copy must be taken before Capture overwrites the list, or there would be nothing to
        // compare.
        const DrawList before = list;
        list.Capture();
        batcher.Draw(list, Region::ThatDiffers(before, list));
        // Later frames are built on this one, so the test stops at the first that differs.
        ASSERT_TRUE(backend.Frame().pixels == RenderScene().pixels);
    }
}

TEST_F(BatcherTest, ABackendThatKeepsNothingIsGivenEveryTriangle) {
    struct Counting final : Backend {
        struct Nothing final : Texture {
            void Write(Vector2Int /*at*/, const Bitmap& /*bitmap*/) override {}
        };
        std::unique_ptr<Texture> NewTexture(Vector2Int /*size*/) override { return std::make_unique<Nothing>(); }
        // Clearing the total here leaves `corners` with the last frame's indices alone.
        void Begin(Vector2Int /*size*/, const Region& /*changed*/) override { corners = 0; }
        void Draw(Texture& /*texture*/, std::span<const Vertex> /*vertices*/, std::span<const int> indices) override {
            corners += indices.size();
        }
        void Present() override {}
        std::size_t corners = 0;
    } counting;
    Testing::BuildSampleBoard();
    list.Capture();
    Batcher whole(counting);
    whole.Draw(list);
    Region corner = Region::Nothing();
    // Only 4 by 4 pixels are said to have changed, yet the second frame must send the whole mesh,
    // since this backend has no earlier pixels to build on.
    corner.Add({{0, 0}, {4, 4}});
    whole.Draw(list, corner);
    EXPECT_EQ(counting.corners, list.mesh.Indices().size());
}

TEST_F(BatcherTest, ASmallCopyStandsInWhileALargePictureIsRasterised) {
    constexpr std::uint32_t Small = 0xFF0000FF;
    constexpr std::uint32_t Large = 0xFFFF0000;
    const auto paint = [](Vector2Int size) {
        Bitmap bitmap(size);
        // The colour tells which size was rasterised. The unary plus makes a temporary: fill takes
        // its value by reference, which would otherwise require capturing the two constants.
        std::ranges::fill(bitmap.pixels, size.x < 1000 ? +Small : +Large);
        return bitmap;
    };
    list.pixelSize = {1, 1};
    list.mesh.Use({PerRun<Pictures>().Add({1, 1}, paint, Pictures::Threads::Any)}, {1000, 1000});
    list.mesh.AddQuad(CornersOf({{0, 0}, {1, 1}}), Color::White());

    Batcher impatient(backend, LargePictures::InBackground);
    impatient.Draw(list);
    EXPECT_EQ(backend.Frame().At(0, 0), Small);
    while (!impatient.CollectPictures()) std::this_thread::yield();
    // Collecting the finished picture does not touch the frame; it takes another Draw to replace
    // the small copy.
    impatient.Draw(list);
    EXPECT_EQ(backend.Frame().At(0, 0), Large);
    EXPECT_FALSE(impatient.CollectPictures());
}

TEST_F(BatcherTest, AScreenshotIsWrittenOrFailsLoudly) {
    SaveScreenshot(folder.Path() / "shot.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "shot.png"), 0U);
    // Nothing creates the folder "missing", so the file cannot be opened, and the failure must
    // reach the caller.
    EXPECT_THROW(SaveScreenshot(folder.Path() / "missing/shot.png"), IoError);
}

}  // namespace
}  // namespace Vellamir::Platform
