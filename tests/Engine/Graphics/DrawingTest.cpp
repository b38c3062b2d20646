/*
 * Builds small scenes under one root canvas and checks what is drawn and, in many tests, what a
 * touch there would hit. Most tests add boxes, change them and take a new Screenshot after each
 * change. Others compare meshes directly, where a picture would be too coarse to show a gap, an
 * overlap or an empty run. Positions and sizes are world units around Middle, not pixels.
 */
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/CutOut.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Raycaster.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Graphics/RoundedRect.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Graphics/Shine.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"

namespace Vellamir::Engine {
namespace {

using Testing::Screenshot;

constexpr Color White = Color::White();
constexpr Color Black = Color::Black();
constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Blue = Color::Hex(0x0000FF);
constexpr Vector2 Middle{540, 960};

class DrawingTest : public Testing::EngineTest {
protected:
    // A quarter of 1080 x 1920, so that one pixel spans four world units.
    DrawingTest() { Screen::SetPixelSize({270, 480}); }

    static Image& AddBox(SceneObject& parent, Color color, Vector2 size = {400, 400}) {
        auto& image = parent.AddChild("Box").Place(Anchor::Center, {}, size).Add<Image>();
        image.SetColor(color);
        // Without this the box would be drawn but not found by HitTest.
        image.SetRaycastTarget(true);
        return image;
    }

    /// The image, or nothing, is both seen and touched at that offset from the middle.
    static void ExpectOnTop(const Image* image, Vector2 offset = {}) {
        // Compares with the image's own colour, so it suits only opaque images that nothing fades
        // or tints.
        EXPECT_TRUE(Screenshot().Shows(Middle + offset, image ? image->GetColor() : Black));
        EXPECT_EQ(HitTest(Middle + offset).Get(), image ? &image->Owner() : nullptr);
    }

    SceneObject& root = SceneObject::Create("Root").Stretch();
    Canvas& rootCanvas = root.Add<Canvas>();
};

TEST_F(DrawingTest, LayerThenOrderThenHierarchyDecideWhatIsOnTop) {
    Image& first = AddBox(root, Red);
    Image& second = AddBox(root, Blue);
    auto& canvas = first.Owner().Add<Canvas>();
    canvas.sortingOrder = 5;
    // Siblings draw in order, so the later one wins; the sorting order of the nested canvas has no
    // effect until it overrides.
    ExpectOnTop(&second);
    canvas.overrideSorting = true;
    ExpectOnTop(&first);
    // The layer is compared first: -1 in Highlight beats 5 in the default layer.
    second.Owner().Add<Canvas>().OverrideSorting(-1, SortingLayer::Highlight);
    ExpectOnTop(&second);
    // Switching off the outer canvas hides the nested ones too, even those with their own sorting.
    rootCanvas.SetEnabled(false);
    ExpectOnTop(nullptr);
}

TEST_F(DrawingTest, MasksHoldAllButOverridingCanvasesBackdropsAndWashes) {
    SceneObject& window = root.AddChild("Mask");
    window.Add<RectMask>();
    Image& box = AddBox(window, Red);
    // Turned by 45 degrees, the box reaches 283 units along the axes but no longer fills its old
    // corners.
    box.Owner().SetRotation(45);
    ExpectOnTop(&box, {40, 40});
    // Well inside the box, yet beyond the mask, so both the picture and the touch are cut off
    // there.
    ExpectOnTop(nullptr, {60, 0});

    box.Owner().Add<Canvas>().OverrideSorting(1);
    // Freed from the mask, the box shows at 260, past the 200 it would reach unturned. At (180,
    // 180) it is missed, since 180 + 180 is more than 283.
    ExpectOnTop(&box, {260, 0});
    ExpectOnTop(nullptr, {180, 180});
    Image& wash = AddBox(window, Blue, {600, 600});
    wash.SetIgnoresMasks(true);
    ExpectOnTop(&wash, {280, 280});

    // A window much wider than the canvas shows world beyond the usual edges, which the backdrop
    // of 400 units must still cover. The point tested is one unit inside the corner.
    Screen::SetPixelSize({400, 200});
    Image& backdrop = AddBox(window, Blue);
    backdrop.SetCoversWindow(true);
    ExpectOnTop(&backdrop, Screen::VisibleRect().min + 1.0F - Middle);
}

TEST_F(DrawingTest, GroupsAndRaycastersReachTheirWholeSubtree) {
    auto& outer = root.Add<CanvasGroup>();
    auto& raycaster = root.Add<Raycaster>();
    SceneObject& box = AddBox(root, White).Owner();
    outer.SetAlpha(0.5F);
    box.Add<CanvasGroup>().SetAlpha(0.5F);
    outer.SetInteractable(false);
    // The alphas of nested groups multiply: 0.5 x 0.5 leaves a quarter of the white.
    EXPECT_TRUE(Screenshot().Shows(Middle, White.Shaded(0.25F)));
    // A group that is not interactable forbids use of what is in it, but touches still land there
    // and do not fall through.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(box));
    EXPECT_TRUE(HitTest(Middle));

    outer.SetBlocksRaycasts(false);
    EXPECT_FALSE(HitTest(Middle));
    // A disabled group has no say, so its blocking setting no longer counts.
    outer.SetEnabled(false);
    EXPECT_TRUE(HitTest(Middle));
    raycaster.SetEnabled(false);
    EXPECT_FALSE(HitTest(Middle));
    raycaster.SetEnabled(true);
    // A box squashed to nothing can be neither seen nor touched.
    box.SetScale(0);
    ExpectOnTop(nullptr);
}

TEST_F(DrawingTest, OnlyLabelsInSightAreVisible) {
    const auto add = [&]() -> SceneObject& {
        SceneObject& object = root.AddChild("Label");
        object.Add<Label>().SetText("Hello");
        return object;
    };
    // Five ways of being out of sight: faded, squashed, inactive, off the screen and without text.
    // Only the sixth label may be listed.
    add().Add<CanvasGroup>().SetAlpha(0);
    add().SetScale(0);
    add().SetActive(false);
    add().SetAnchoredPosition({2000, 0});
    add().Get<Label>()->SetText("");
    const auto shown = add().Get<Label>();
    EXPECT_EQ(VisibleLabels(), std::vector{shown});
}

TEST_F(DrawingTest, ATranslucentShapeHasNoSeamsAndASmoothEdge) {
    Image& disc = AddBox(root, White.WithAlpha(0.5F));
    disc.SetCornerRadius(Image::Pill);
    // An odd angle makes the edge and any inner seams cross the pixel grid unevenly, where faults
    // would show.
    disc.Owner().SetRotation(17);

    const Screenshot shot;
    float area = 0;
    int partial = 0;
    // These 120 x 120 pixels surround the centre at (135, 240), leaving ten around the disc's
    // radius of 50.
    for (int y = 180; y < 300; ++y) {
        for (int x = 75; x < 195; ++x) {
            const Vector2 point = Screen::PixelToWorld(Vector2(x, y) + 0.5F);
            // White at half alpha over black reads 0.5, so doubling gives the share of the pixel
            // covered.
            const float coverage = shot.At(point).r * 2;
            // Up to one pixel from the edge the disc must be whole. Where two triangles
            // overlapped, the red would be 0.75 and the coverage 1.5.
            if (glm::distance(point, Middle) < 196) ASSERT_NEAR(coverage, 1, 0.02F);
            area += coverage;
            partial += coverage > 0.1F && coverage < 0.9F;
        }
    }
    // The area in pixels is about 7854. A rim of 314 pixels should leave well over 200 partly
    // covered ones if the edge is smooth.
    EXPECT_NEAR(area, Pi * 50 * 50, 60);
    EXPECT_GT(partial, 200);
}

TEST_F(DrawingTest, FillsGrowFromTheirOrigin) {
    struct Case {
        FillMethod method;
        bool reversed;
        float amount;
        Vector2 inside, outside;
    };
    // The points lie just either side of where the fill should end. A quarter of 400 from the left
    // ends at -100, between -120 and -80. Radial fills start at the positive y axis and turn
    // towards positive x, so an eighth ends on the diagonal between (60, 100) and (100, 60).
    const Case cases[] = {
        {FillMethod::Horizontal, false, 0.25F, {-120, 0}, {-80, 0}},
        {FillMethod::Horizontal, true, 0.25F, {120, 0}, {80, 0}},
        {FillMethod::Vertical, false, 0.75F, {0, 80}, {0, 120}},
        {FillMethod::Radial, false, 0.125F, {60, 100}, {100, 60}},
        {FillMethod::Radial, false, 0.75F, {-80, -40}, {-80, 40}},
        {FillMethod::Radial, true, 0.75F, {80, -40}, {80, 40}},
    };
    Image& image = AddBox(root, White);
    // Runs the cases for a plain box and for a sprite. The sprite's clear margin leaves 150 units
    // lit each way, which still holds the inside points.
    for (const Sprite& sprite : {Sprite(), Sprite("icon:square")}) {
        image.SetSprite(sprite);
        for (const Case& fill : cases) {
            image.SetFilled(fill.method, fill.reversed);
            image.SetFillAmount(fill.amount);
            const Screenshot shot;
            EXPECT_TRUE(shot.Shows(Middle + fill.inside, White));
            EXPECT_TRUE(shot.Shows(Middle + fill.outside, Black));
        }
    }
}

TEST_F(DrawingTest, SpritesAreFittedSlicedAndTiled) {
    // A white square with a clear margin of an eighth all round.
    Image& image = AddBox(root, White, {768, 256});
    image.SetSprite("icon:square");
    const auto isLit = [](float x) { return Screenshot().At(Middle + Vector2(x, 0)).r > 0.5F; };
    // Stretched over 768 units, the lit part ends at 384 x 3/4 = 288.
    EXPECT_TRUE(isLit(270) && !isLit(310));
    image.SetPreserveAspect(true);
    // Fitted as a square of 256, it ends at 128 x 3/4 = 96.
    EXPECT_TRUE(isLit(80) && !isLit(110));
    image.SetPixelsPerUnitMultiplier(0.25F);
    image.SetSliced(Margins::All(16));
    // Sliced borders keep their size while the middle stretches, so the lit part now runs on past
    // 340, no longer ending at 288. The aspect setting does not hold it back.
    EXPECT_TRUE(isLit(128) && isLit(340) && !isLit(365));
    image.SetType(ImageType::Tiled);
    // Three tiles of 256 fill the width. The clear margins of two neighbours meet at 128, and the
    // next tile's middle is at 256.
    EXPECT_TRUE(isLit(0) && !isLit(128) && isLit(256));
    // The cut-up tiles are kept from frame to frame, but not past a change.
    image.SetColor(Red);
    EXPECT_TRUE(Screenshot().Shows(Middle, Red));
}

/// The integral of the alpha over the mesh: a gap between cut-up pieces lowers it, an overlap raises it.
float Coverage(const Mesh& mesh) {
    const auto vertices = mesh.Vertices();
    const auto indices = mesh.Indices();
    float sum = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vector2 ab = b.position - a.position;
        const Vector2 ac = c.position - a.position;
        // Half the cross product is the area whichever way the triangle winds, and alpha that
        // varies evenly integrates to area times the mean of its corners. An area of 4 with alphas
        // 1, 1 and 0 adds about 2.67.
        sum += std::abs(ab.x * ac.y - ab.y * ac.x) / 2 * (a.color.a + b.color.a + c.color.a) / 3;
    }
    return sum;
}

TEST_F(DrawingTest, ARoundedSpriteCutIntoTilesOrSlicesCoversItsShapeOnce) {
    Image& image = AddBox(root, White, {900, 90});
    image.SetSprite("icon:square");
    for (const float radius : {Image::Pill, 20.0F}) {
        image.SetCornerRadius(radius);
        // The same rectangle as the image, so the uncut rounded shape built from it serves as the
        // measure for both ways of cutting.
        const DrawArea area{Rect::FromSize({-450, -45}, {900, 90}), 2.5F};
        Mesh whole;
        RoundedRect{area.rect, CornerRadii::All(radius)}.AddFill(whole, White, area.pixel);
        for (const bool tiled : {true, false}) {
            if (tiled) {
                image.SetType(ImageType::Tiled);
            } else {
                image.SetSliced(Margins::All(16));
            }
            Mesh cut;
            image.FillMesh(cut, area);
            // The tolerance is one part in ten thousand of the whole, as a thin seam changes the
            // sum only slightly.
            EXPECT_NEAR(Coverage(cut), Coverage(whole), Coverage(whole) * 1e-4F)
                << radius << (tiled ? " tiled" : " sliced");
        }
    }
}

// Shapes are kept once made, since a frame makes most of the last frame's again.
TEST_F(DrawingTest, AShapeMadeAgainIsTheShapeFirstMadeWhicheverOfItsMeasuresDiffer) {
    // Holds all that goes into a call of AddContours, so that variants can be made by changing one
    // value.
    struct Making {
        RoundedRect shape;
        std::vector<RoundedRect::Contour> contours;
        bool filled = true;
        float pixel = 1;

        void Into(Mesh& mesh) const { shape.AddContours(mesh, contours, filled, pixel); }
    };
    const Making base{{Rect::FromSize({10, 20}, {300, 200}), {8, 16, 24, 32}},
                      {{-0.5F, Red}, {0.5F, Blue}, {6, Black}}};
    // The first stays as the base, and each of the other eight differs from it in a single
    // measure.
    std::vector<Making> makings(9, base);
    makings[1].shape.rect.min.x += 1;
    makings[2].shape.radii.topLeft += 1;
    makings[3].shape.radii.bottomLeft += 1;
    makings[4].contours[1].offset += 1;
    makings[5].contours[2].color.a = 0.5F;
    makings[6].contours.pop_back();
    makings[7].filled = false;
    makings[8].pixel = 2;

    std::vector<Mesh> first(makings.size());
    for (std::size_t i = 0; i < makings.size(); ++i) makings[i].Into(first[i]);
    // If a kept shape were looked up without regard to one of these measures, that variant would
    // come back equal to the base.
    for (std::size_t i = 1; i < makings.size(); ++i) EXPECT_NE(first[i], first[0]) << i;

    // Long after, once many other shapes have been made, and after other triangles.
    for (int other = 0; other < 10'000; ++other) {
        Mesh mesh;
        RoundedRect{Rect::FromSize({}, {100, 50 + static_cast<float>(other)}), CornerRadii::All(10)}.AddFill(mesh,
                                                                                                             White, 1);
    }
    // Tests before it counts down, so the unsigned index reaches 0 without wrapping. Going
    // backwards also changes the order of making.
    for (std::size_t i = makings.size(); i-- > 0;) {
        // Made twice, so the result must be the same whether the shape is built anew or taken from
        // those kept.
        for (int again = 0; again < 2; ++again) {
            Mesh mesh;
            // With a quad already in the mesh, the indices of the shape have to be shifted past
            // its vertices.
            mesh.AddQuad(CornersOf(Rect::FromSize({}, {5, 5})), White);
            makings[i].Into(mesh);
            Mesh expected;
            expected.AddQuad(CornersOf(Rect::FromSize({}, {5, 5})), White);
            expected.Use({});
            expected.AddTriangles(first[i].Vertices(), first[i].Indices());
            EXPECT_EQ(mesh, expected) << i;
        }
    }
}

TEST_F(DrawingTest, AMissingSpriteDrawsNothingAndIsLoggedOnce) {
    for (const char* name : {"coin", "icon:settings", "emoji:🦁"}) EXPECT_TRUE(Sprite(name).Exists()) << name;
    // Names are not followed as paths: "coin" exists but "../art/coin" does not. A prefix needs a
    // known name after it, and a letter is no emoji.
    for (const char* name : {"", "nothing", "../art/coin", "icon:no_such_icon", "icon:", "emoji:a", "emoji:"}) {
        EXPECT_FALSE(Sprite(name).Exists()) << name;
    }
    // Two images ask for the same missing sprite, yet one message is expected.
    AddBox(root, White).SetSprite("nothing");
    AddBox(root, White).SetSprite("nothing");
    EXPECT_TRUE(Screenshot().Shows(Middle, Black));
    EXPECT_EQ(log.Take("Missing sprite: nothing"), 1);
}

TEST_F(DrawingTest, AHoleFollowsItsTarget) {
    SceneObject& target = AddBox(root, Red, {200, 200}).Owner();
    Image& overlay = AddBox(root, Blue);
    overlay.SetCoversWindow(true);
    auto& hole = AddBox(overlay.Owner(), White).Owner().Add<CutOut>();
    hole.fitTarget = target;
    // The target is moved only after this, so the Step below is what brings the hole to its new
    // place and size.
    hole.fitOnLateFrame = true;
    hole.cornerRadius = 100;
    target.SetAnchoredPosition({0, 500});
    target.SetScale(2);
    Step();

    const Screenshot shot;
    // Scaled to 400 units, the target ends 200 from its centre, so 180 to the side is within the
    // hole.
    EXPECT_TRUE(shot.Shows(Middle + Vector2(180, 500), Red));
    // In the corner the rounding shuts the hole: from the corner's centre at (100, 100), the point
    // (180, 180) is 113 away, more than the radius of 100.
    EXPECT_TRUE(shot.Shows(Middle + Vector2(180, 680), Blue));
    // No hole is left behind at the place where it was made.
    EXPECT_TRUE(shot.Shows(Middle, Blue));
}

/// Each graphic adds to the list what it would add alone, whatever came before it: one made at the end of the list
/// changes nothing before it, and one out of sight or masked leaves nothing of itself but what shows, not even an empty
/// run.
TEST_F(DrawingTest, AFrameListsWhatEachGraphicListsAlone) {
    // The graphics are collected in the order they are drawn, because the meshes made alone are
    // later joined in this order and compared with the whole.
    std::vector<Graphic*> graphics{&AddBox(root, Blue, {300, 300})};
    Image& shaded = AddBox(root, Blue, {200, 100});
    shaded.SetGradient(Red, White);
    graphics.push_back(&shaded);
    Image& away = AddBox(root, Red);
    away.Owner().SetAnchoredPosition({3000, 0});
    graphics.push_back(&away);
    SceneObject& window = root.AddChild("Mask").Place(Anchor::Center, {}, {300, 300});
    window.Add<RectMask>();
    // The first is cut by the mask to a strip of 50 units, from -150 to -100; the second fits
    // exactly.
    for (const float x : {-250.0F, 0.0F}) {
        Image& masked = AddBox(window, Blue, {300, 100});
        masked.Owner().SetAnchoredPosition({x, 0});
        masked.SetSprite("icon:square");
        graphics.push_back(&masked);
    }
    Image& cast = AddBox(root, White, {100, 100});
    cast.Owner().Add<Shadow>().SetSize(20);
    graphics.push_back(&cast);
    Image& lit = AddBox(root, Red, {200, 200});
    lit.Owner().Add<Shine>().SetPosition(0.5F);
    graphics.push_back(&lit);
    auto& label = root.AddChild("Text").Place(Anchor::Center, {}, {500, 100}).Add<Label>();
    label.SetText("Tessaly");
    graphics.push_back(&label);
    auto& plain = root.AddChild("Plain").Place(Anchor::Center, {}, {50, 50}).Add<Graphic>();
    plain.SetColor(Black);
    graphics.push_back(&plain);
    Step();

    DrawList whole;
    whole.Capture();
    Mesh alone;
    for (Graphic* shown : graphics) {
        // Switches off all but one, so the captured list holds that graphic's share alone.
        for (Graphic* graphic : graphics) graphic->SetEnabled(graphic == shown);
        DrawList one;
        one.Capture();
        // Only the one moved off the screen may leave no run at all.
        EXPECT_EQ(one.mesh.Runs().empty(), shown == &away);
        alone.Append(one.mesh);
    }
    EXPECT_EQ(whole.mesh, alone);
    for (std::size_t run = 0; run < whole.mesh.Runs().size(); ++run) EXPECT_FALSE(whole.mesh.IndicesOf(run).empty());
}

TEST_F(DrawingTest, ShadowsFadeOutwardsFromShapesAndSprites) {
    Image& image = AddBox(root, Red);
    auto& shadow = image.Owner().Add<Shadow>();
    shadow.SetColor(White);
    shadow.SetOffsetDistance(100);
    shadow.SetSize(60);
    // The shadow lies 100 further down the y axis, so its edge is at 200 + 100 for the box. For
    // the sprite, whose margin leaves 150 lit, it is at 150 + 100.
    for (const auto& [sprite, edge] : {std::pair{Sprite(), 300.0F}, {"icon:square", 250.0F}}) {
        image.SetSprite(sprite);
        const Screenshot shot;
        EXPECT_TRUE(shot.Shows(Middle, Red));
        // Green tells the white shadow from the red image, and it is about half faded right on the
        // edge.
        EXPECT_NEAR(shot.At(Middle - Vector2(0, edge)).g, 0.5F, 0.1F);
        EXPECT_TRUE(shot.Shows(Middle - Vector2(0, edge + 70), Black));
        // Just past the image on the side away from the offset, where the shadow does not reach.
        EXPECT_TRUE(shot.Shows(Middle + Vector2(0, 210), Black));
    }
}

TEST_F(DrawingTest, ShineCrossesAndGreyscaleDrainsSprites) {
    Image& image = AddBox(root, Blue);
    auto& shine = image.Owner().Add<Shine>();
    shine.Play();
    RunFor(shine.duration / 2);
    // Halfway through, the shine is over the middle. The box is blue, so the red there comes from
    // the shine alone.
    EXPECT_NEAR(Screenshot().At(Middle).r, shine.brightness, 0.05F);
    RunFor(shine.duration);
    EXPECT_FALSE(shine.IsPlaying());
    ExpectOnTop(&image);

    image.SetSprite("coin");
    image.SetColor(Color::Hex(0xFFFF00));
    root.Add<Greyscale>();
    const Color grey = Screenshot().At(Middle);
    EXPECT_GT(grey.r, 0.3F);
    // Yellow lets no blue of the sprite through, so equal red and blue mean the colour has been
    // drained. The check on red rules out plain black.
    EXPECT_NEAR(grey.r, grey.b, 0.02F);
}

}  // namespace
}  // namespace Vellamir::Engine
