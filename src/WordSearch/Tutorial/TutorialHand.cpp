#include "WordSearch/Tutorial/TutorialHand.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Shadow.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

TutorialHand& AddTutorialHand(SceneObject& parent) {
    constexpr Vector2 Fingertip{100.0F / 256, 1 - 10.0F / 256};

    SceneObject& hand = Kit::Node(parent, "TutorialHand", Kit::At(Anchor::Center, {}, {}));
    hand.Add<Canvas>().OverrideSorting(2);
    hand.SetActive(false);

    // Tilted and a little off centre, so that it hides neither the letter nor the word under it.
    SceneObject& picture = Kit::Picture(hand, "Picture", Kit::Sized(220, 220), "hand").Owner();
    picture.SetPivot(Fingertip);
    picture.SetAnchoredPosition({22, -26});
    picture.SetRotation(32);
    picture.Add<Shadow>();
    return hand.Add<TutorialHand>();
}

}  // namespace Vellamir::WordSearch
