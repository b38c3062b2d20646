/*
 * Builds the tutorial's hint bubble and puts text into it. `AddTutorialTextBox` leaves it inactive
 * with its animation ready, and `SetupAndShow` sets the text before opening, so that the previous
 * hint does not show first.
 */
#include "WordSearch/Tutorial/TutorialTextBox.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Ease.h"
#include "Engine/Graphics/Canvas.h"
#include "WordSearch/Tutorial/HintKit.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

void TutorialTextBox::SetupAndShow(const std::string& text) {
    description->SetText(text);
    Open();
}

TutorialTextBox& AddTutorialTextBox(SceneObject& parent) {
    SceneObject& root = Kit::Node(parent, "TutorialTextBox", Kit::At(Anchor::Center, {}, {}));
    const HintKit::BubbleParts bubble = HintKit::Bubble(root, "Bubble", "hint");
    // The card grows from 0.8 to full size. The lerp is unclamped so that the overshoot of
    // `OutBack` can carry it past 1 before it settles.
    const auto pop = [&card = bubble.card](float openness) {
        card.SetScale(LerpUnclamped(0.8F, 1.0F, Eased(Ease::OutBack, openness)));
    };
    Kit::OpenCloseGraph(root, {.pose = pop});
    root.Get<Canvas>()->OverrideSorting(1);
    root.SetActive(false);

    auto& box = root.Add<TutorialTextBox>();
    box.description = bubble.text;
    return box;
}

}  // namespace Vellamir::WordSearch
