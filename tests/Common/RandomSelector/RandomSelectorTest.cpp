/*
 * Drives a wheel of five sectors from its layout to the end of a spin. The host supplies the
 * sector styles and receives the results, the selector is fixed to choose index 2, and the
 * animator turns the wheel until the chosen sector lies under the top position. Hit tests at
 * points given by angle and distance show which sector is really there, so drawing, touch and
 * rotation are checked against each other. The view has to be open before the animator is used
 * directly.
 */
#include <gmock/gmock.h>

#include "Common/RandomSelector/DumbRandomSelector.h"
#include "Common/RandomSelector/RandomSelectorView.h"
#include "Common/RandomSelector/UISectorLayoutElement.h"
#include "Common/RandomSelector/WheelArrowSectorIconEffect.h"
#include "Common/RandomSelector/WheelSelectorAnimator.h"
#include "Common/RandomSelector/WheelStyliser.h"
#include "Common/UI/Kit/Kit.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/HitTest.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

class Host final : public WheelStyliser, public IRandomSelectorResultHandler {
public:
    // Keeps both callbacks in one list, so their order can be checked as well as their number.
    std::vector<std::string> trace;

    void ApplyStyleForSelectedChallenge(int /*selectedIndex*/) override {}
    void OnRandomSelected(int index) override { trace.push_back(std::to_string(index)); }
    void OnSelectionAnimationEnded() override { trace.emplace_back("ended"); }
};

void SectorTemplate(SceneObject& root) {
    root.Add<UIAnnulusSector>();
    Kit::Picture(root, "Icon", Kit::Sized(60, 60), {}).Owner().Add<UISectorLayoutElement>().distFromCenter = 340;
}

class RandomSelectorTest : public Testing::EngineTest {
protected:
    RandomSelectorTest() {
        // One sector per highlight colour. Sector 2 gets a different icon, which lets a test
        // recognise it as the focused item.
        for (const Color color : Style::Highlights) host.sectorStyles.push_back({color, "star"});
        host.sectorStyles[2].iconSprite = "coin";
        // Build runs during this call and uses the host and the selector, which exist by then
        // because their member initialisers come before the constructor body.
        Template("View", [this](SceneObject& root) { Build(root); }).Instantiate();
    }

    void Build(SceneObject& root) {
        Kit::ScreenFrame(root);
        host.wheel = Kit::Node(root, "Wheel", Kit::Sized(800, 800)).Add<UIAnnulusSectorWheel>();
        host.wheel->SetTemplate({"Sector", SectorTemplate});
        host.wheel->SetInnerOffset(100);

        view = root.Add<RandomSelectorView>();
        spinner = root.Add<WheelSelectorAnimator>();
        spinner->uiElement = view;
        spinner->wheel = host.wheel;
        spinner->animator = root.Get<Animator>();
        spinner->focusedItemImage = Kit::Picture(root, "Focus", Kit::Sized(100, 100), {});
        view->SetStyliser(host);
        view->SetResultHandler(host);
        view->SetSelector(*selector);
        view->SetRandomSelectorAnimator(spinner);
    }

    void OpenView() {
        view->Open();
        RunFor(1);
    }

    // Turns wheel coordinates into a screen position around the centre of the wheel, with sector 0
    // in the direction of 0 degrees.
    static Vector2 At(float degrees, float distance) { return Vector2(540, 960) + DirectionOf(degrees) * distance; }

    Host& host = SceneObject::Create("Host").Add<Host>();
    std::shared_ptr<DumbRandomSelector> selector = Asset::Create<DumbRandomSelector>([](auto& s) { s.random = 2; });
    Handle<RandomSelectorView> view;
    Handle<WheelSelectorAnimator> spinner;
};

TEST_F(RandomSelectorTest, TheWheelIsDrawnAndTouchedSectorBySector) {
    OpenView();
    const Testing::Screenshot picture;
    for (int index = 0; index < 5; ++index) {
        // Five sectors of 72 degrees are centred on multiples of 72 and reach 36 to either side.
        // An offset of 30 is still inside but close to the border, so a small error in the layout
        // shows.
        const Vector2 inside = At(72.0F * static_cast<float>(index) + 30, 250);
        EXPECT_TRUE(picture.Shows(inside, Style::Highlights.at(index)));
        EXPECT_EQ(HitTest(inside).Get(), &host.wheel->GetSectorAt(index).Owner());
    }
    // The hole has a radius of 100 and the wheel one of 400, so 90 and 410 lie just outside the
    // ring and must not catch touches.
    EXPECT_FALSE(HitTest(At(0, 90)));
    EXPECT_FALSE(HitTest(At(45, 410)));
    EXPECT_LT(glm::distance(host.wheel->GetSectorAt(1).Owner().Find("Icon")->WorldPosition(), At(72, 340)), 0.1F);
}

TEST_F(RandomSelectorTest, ASectorWithoutSegmentsDrawsNothing) {
    // Columns are angle, largest segment and expected vertices. A segment wider than the sector, a
    // segment of zero and a sector of zero degrees each give an empty mesh, not a division by zero
    // or a stray triangle.
    for (const auto [angle, maxSegment, vertices] : {std::array{90, 60, 10}, {90, 200, 0}, {90, 0, 0}, {0, 60, 0}}) {
        UIAnnulusSector sector;
        sector.angle = static_cast<float>(angle);
        sector.maxSegment = static_cast<float>(maxSegment);
        Mesh mesh;
        sector.FillMesh(mesh, {Rect::FromSize({-100, -100}, {200, 200})});
        EXPECT_EQ(std::ssize(mesh.Vertices()), vertices);
    }
}

TEST_F(RandomSelectorTest, ASpinStopsOnTheChosenSectorAndEndsWhenTheScreenGoes) {
    const auto selection = view->OpenIfNotThenMakeRandomSelectionAndAnimAsync();
    RunFor(2);
    // A second spin is refused while one is under way, and the first still stops on its own
    // sector.
    EXPECT_THROW(spinner->AnimToSelectedAsync(1, {}).Result(), Error);
    RunFor(4);
    EXPECT_EQ(HitTest(At(0, 250)).Get(), &host.wheel->GetSectorAt(2).Owner());
    EXPECT_EQ(spinner->focusedItemImage->GetSprite(), Sprite("coin"));
    // The spin is over but the selection isn't: it completes once the screen has closed, with the
    // index reported before the end.
    EXPECT_FALSE(selection.IsCompleted());

    view->DirectClose();
    Await(selection);
    EXPECT_THAT(host.trace, testing::ElementsAre("2", "ended"));
}

TEST_F(RandomSelectorTest, EverySpinStopsOnItsSectorEitherWayRound) {
    OpenView();
    for (const ClockDirection direction : {ClockDirection::Clockwise, ClockDirection::Counterclockwise}) {
        spinner->rotateDirection = direction;
        // The wheel isn't reset between spins, so each one starts from the angle where the last
        // stopped and must allow for it.
        for (const int index : {3, 0, 4, 1}) {
            const Task<> spin = spinner->AnimToSelectedAsync(index, {});
            RunFor(5);
            EXPECT_EQ(HitTest(At(0, 250)).Get(), &host.wheel->GetSectorAt(index).Owner()) << index;
        }
    }
}

TEST_F(RandomSelectorTest, ABadIndexDoesNotBlockTheNextSpin) {
    OpenView();
    // Valid indices are 0 to 4. The failed call must not leave the animator marked as busy, or the
    // following spin would be refused.
    EXPECT_THROW(spinner->AnimToSelectedAsync(5, {}).Result(), OutOfRangeError);
    EXPECT_TRUE(spinner->AnimToSelectedAsync(4, {}).IsPending());
}

TEST_F(RandomSelectorTest, TheArrowLightsOnlyTheSectorItPointsAt) {
    OpenView();
    auto& effect = host.Owner().Add<WheelArrowSectorIconEffect>();
    effect.wheel = host.wheel;
    effect.arrow = host.Owner();
    // Sector 4 is centred on 4 * 72 = 288 degrees, the same direction as -72.
    effect.arrow->SetRotation(-72);
    Step();
    EXPECT_FLOAT_EQ(host.wheel->GetSectorAt(4).Owner().Find("Icon")->Scale().x, 1.2F);
    // The lit sector is blended halfway to white and its icon enlarged, while sector 0 keeps its
    // plain colour.
    EXPECT_EQ(host.wheel->GetSectorAt(4).GetColor(), Lerp(Style::Lilac, Style::White, 0.5F));
    EXPECT_EQ(host.wheel->GetSectorAt(0).GetColor(), Style::Pink);
}

}  // namespace
}  // namespace Vellamir::Common
