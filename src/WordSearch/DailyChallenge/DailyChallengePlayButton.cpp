/*
 * Draws the daily screen's button from a look that the screen hands over. `UpdateLayout` stores
 * the look and sets the texts, and `Paint` applies the stored colours, both then and on each later
 * change of the button's state.
 */
#include "WordSearch/DailyChallenge/DailyChallengePlayButton.h"

#include "Common/UI/Kit/Kit.h"

namespace Vellamir::WordSearch {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void DailyChallengePlayButton::OnCreated() {
    // The kit's button paints itself in one fixed colour whenever it is pressed or released.
    Get<Button>()->StateChanged.Subscribe(this, &DailyChallengePlayButton::Paint);
}

void DailyChallengePlayButton::UpdateLayout(const ButtonStateConfig& config,
                                            const std::optional<std::string>& secondLine) {
    // Copied because `Paint` needs it again long after this call, when the button is pressed or
    // released.
    look_ = config;
    Paint();
    mainText->SetTerm(config.localizationKey);
    levelText->Owner().SetActive(secondLine.has_value());
    levelText->SetText(secondLine.value_or(""));
}

void DailyChallengePlayButton::Paint() {
    // A button that is off keeps the kit's colours. During a launch the screen switches it off
    // first, so the new look then changes its texts but not its colours.
    if (!Get<Button>()->IsInteractable()) return;
    background->SetColor(look_.mainColor);
    backgroundShadow->SetColor(look_.shadowColor);
    mainText->SetColor(look_.textColor);
    levelText->SetColor(look_.textColor);
}

DailyChallengePlayButton& AddDailyChallengePlayButton(SceneObject& parent, const Kit::Box& box) {
    const Kit::ButtonParts parts = Kit::PrimaryButton(parent, "Play", {.box = box, .textSize = 68});
    SceneObject& lines = Kit::Column(parts.face.Owner(), "Lines", Kit::Filling(Margins::Sides(60, 0)), {.spacing = -4});
    // The kit's own label moves into the column, so that the second line can be stacked with it.
    parts.label.Owner().SetParent(lines);

    auto& button = parts.object.Add<DailyChallengePlayButton>();
    button.background = parts.face;
    button.backgroundShadow = parts.object.Find("Lip")->Get<Image>();
    button.mainText = parts.label;
    button.levelText = Kit::Text(lines, "SecondLine", {}, {.size = 38, .color = Style::White});
    return button;
}

}  // namespace Vellamir::WordSearch
