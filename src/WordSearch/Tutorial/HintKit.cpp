#include "WordSearch/Tutorial/HintKit.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Layout/ContentSizeFitter.h"
#include "Engine/Layout/LayoutElement.h"

namespace Vellamir::WordSearch::HintKit {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

class Bobbing final : public Component {
    void OnStarted() override {
        Tweens::MoveAnchored(Owner(), Owner().AnchoredPosition() + Vector2(0, 24), 0.45F)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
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
    text.Owner().Add<LayoutElement>(LayoutElement::Settings{.preferredWidth = width - 2 * Padding - Gap - PictureSize});
    return {card, image, text};
}

SceneObject& Arrow(SceneObject& parent) {
    SceneObject& tip = Kit::Node(parent, "Arrow", Kit::Sized(0, 0));
    SceneObject& picture = Kit::Picture(tip, "Picture", Kit::At(Anchor::Bottom, {0, 4}, {112, 112}), "pointer").Owner();
    picture.Add<Shadow>().SetSize(12);
    picture.Add<Bobbing>();
    return tip;
}

}  // namespace Vellamir::WordSearch::HintKit
