/*
 * Shows a bubble and an arrow above a booster's button and closes when that button is pressed. The
 * template builds the parts and sets their distances; `Init` then places them around the actual
 * button, fills in the step's text and picture, and listens for the press. It must run before the
 * popup is opened, or the parts are neither placed nor filled.
 */
#include "WordSearch/Game/Boosters/BoosterFtuePopup.h"

#include "Common/UI/Kit/Kit.h"
#include "Engine/Animation/Ease.h"
#include "WordSearch/Game/Boosters/BoosterButton.h"
#include "WordSearch/Tutorial/HighlightTools.h"
#include "WordSearch/Tutorial/HintKit.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;

BoosterFtuePopup& BoosterFtuePopup::Init(Button& boosterButton, const BoosterTutorialStepConfig& step) {
    textContainer->SetWorldPosition(boosterButton.WorldPosition() + textContainrdistanceToButton);
    arrow->SetWorldPosition(boosterButton.WorldPosition() + arrowYDistance);
    description->SetTerm(step.localizationKey);
    picture->SetSprite(BoosterPicture(step.boosterType));

    boosterButton.Clicked.Subscribe(this, &BoosterFtuePopup::BoosterButton_OnClick);
    HighlightTools::ShowUIElement(*textContainer, HighlightOrder);
    HighlightTools::ShowUIElement(*arrow, HighlightOrder);
    return *this;
}

void BoosterFtuePopup::BoosterButton_OnClick() {
    HighlightTools::HideAllHighlightedElements();
    // Ends the wait in `BoosterButton`, which then saves the tutorial as completed.
    Close();
}

void BoosterFtuePopupTemplate(SceneObject& root) {
    Kit::Backdrop(root.Stretch());
    // Narrow enough to stay on the screen above the outer buttons.
    const HintKit::BubbleParts bubble = HintKit::Bubble(root, "Bubble", {}, 700);
    // Makes the position the middle of the lower edge, so a taller text grows upwards, away from
    // the arrow.
    bubble.card.SetPivot(Anchor::Bottom);
    // Captures the card and not `bubble`, a local that is gone when the pose is applied. The scale
    // runs from 0.6 to 1, unclamped because `OutBack` overshoots before it settles.
    const auto pop = [&card = bubble.card](float openness) {
        card.SetScale(LerpUnclamped(0.6F, 1.0F, Eased(Ease::OutBack, openness)));
    };
    Kit::OpenCloseGraph(root, {.pose = pop});

    auto& popup = root.Add<BoosterFtuePopup>();
    popup.description = bubble.text;
    popup.picture = bubble.picture;
    popup.textContainer = bubble.card;
    popup.arrow = HintKit::Arrow(root);
    // Its tip just on the button, since the letters are close above.
    popup.arrowYDistance = {0, BoosterButtonSize / 2 - 8};
    // Builds on the line above: 66 - 8 = 58 to the arrow, then its reach and a gap of 10.
    popup.textContainrdistanceToButton = popup.arrowYDistance + Vector2(0, HintKit::ArrowReach + 10);
}

}  // namespace Vellamir::WordSearch
