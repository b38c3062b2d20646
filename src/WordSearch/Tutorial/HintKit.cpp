/*
 * Builds the two pieces of a hint: a card with a picture and a text, and an arrow that bobs by
 * itself. `Arrow` makes both of its pictures up front and `SetArrowSide` shows one of them, so
 * switching sides creates nothing. Each picture carries its own `Bobbing`, whose routine moves it
 * from the place where it started.
 */
#include "WordSearch/Tutorial/HintKit.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Tasks/Routine.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::WordSearch::HintKit {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

constexpr float ArrowSize = 112;
constexpr float Bob = 24;
constexpr float OutsideGap = 4;
constexpr float InsideGap = 12;

/// Nudges what the arrow points at: two bobs, then a rest of a few seconds. Between nudges nothing on the screen need
/// move, and the loop sleeps instead of drawing every frame.
class Bobbing final : public Component {
public:
    float reach = 24;

private:
    static constexpr float OneWay = 0.45F;
    static constexpr int Bobs = 2;
    static constexpr float Rest = 3;

    void OnStarted() override {
        rest_ = Owner().AnchoredPosition();
        started_ = true;
        nudging_ = Nudge();
    }

    // A hidden arrow stops, and starts from its place when it shows again.
    void OnActivated() override {
        // Activation may come before the start, when `rest_` has not been read yet; `OnStarted`
        // then begins the loop.
        if (!started_) return;
        nudging_.Stop();
        nudging_ = Nudge();
    }

    Routine Nudge() {
        for (;;) {
            // A routine stopped in mid-bob can leave the arrow displaced, so each round starts
            // again from `rest_`.
            move_.Kill();
            Owner().SetAnchoredPosition(rest_);
            // A yoyo counts one-way legs, so two bobs are four legs of 0.45 seconds, or 1.8 in
            // all. An even number of legs ends back at `rest_`.
            move_ = Tweens::MoveAnchored(Owner(), rest_ + Vector2(0, reach), OneWay)
                        .SetEase(Ease::InOutSine)
                        .SetLoops(2 * Bobs, LoopType::Yoyo);
            co_await move_.Finished();
            co_await WaitSeconds(Rest);
        }
    }

    Vector2 rest_;
    bool started_ = false;
    Tween move_;
    Routine nudging_;
};

}  // namespace

BubbleParts Bubble(SceneObject& parent, std::string name, Sprite picture, float width) {
    constexpr float Padding = 40;
    constexpr float Gap = 28;
    constexpr float PictureSize = 112;

    SceneObject& card = Kit::Card(parent, std::move(name), Kit::Sized(width, 0));
    card.Get<Image>()->SetOutline(Style::Gold, 8);
    card.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = Gap, .padding = Margins::All(Padding)});
    card.Add<ContentSizeFitter>(Fit::Height);

    Image& image = Kit::Picture(card, "Picture", Kit::Sized(PictureSize, PictureSize), std::move(picture));
    Label& text = Kit::Text(card, "Text", {}, {.size = 46, .alignment = Anchor::Left, .wraps = true});
    // What the row leaves for the text: at the default width, 880 - 80 - 28 - 112 = 660.
    text.Owner().Add<LayoutElement>(LayoutElement::Settings{.preferredWidth = width - 2 * Padding - Gap - PictureSize});
    return {card, image, text};
}

SceneObject& Arrow(SceneObject& parent, ArrowSide side) {
    SceneObject& point = Kit::Node(parent, "Arrow", Kit::Sized(0, 0));
    for (const bool isInside : {false, true}) {
        const Kit::Box box = isInside ? Kit::At(Anchor::Top, {0, -InsideGap}, Vector2(ArrowSize))
                                      : Kit::At(Anchor::Bottom, {0, OutsideGap}, Vector2(ArrowSize));
        SceneObject& picture = Kit::Picture(point, isInside ? "Inside" : "Outside", box, "pointer").Owner();
        picture.Add<Shadow>().SetSize(12);
        picture.Add<Bobbing>().reach = isInside ? -Bob : Bob;
    }
    SetArrowSide(point, side);
    return point;
}

// Finds the pictures by the names given in `Arrow`, so the two must change together.
void SetArrowSide(SceneObject& arrow, ArrowSide side) {
    arrow.Find("Outside")->SetActive(side == ArrowSide::Outside);
    arrow.Find("Inside")->SetActive(side == ArrowSide::Inside);
}

// Outside spans 4 to 140 in height and inside -148 to -12, both within `ArrowReach`. `Bob` is
// added on the far side, since each picture swings away from the point and back.
Rect ArrowRoom(ArrowSide side) {
    if (side == ArrowSide::Inside) return {{-ArrowSize / 2, -InsideGap - ArrowSize - Bob}, {ArrowSize / 2, -InsideGap}};
    return {{-ArrowSize / 2, OutsideGap}, {ArrowSize / 2, OutsideGap + ArrowSize + Bob}};
}

}  // namespace Vellamir::WordSearch::HintKit
