// The tutorial's dark panel and text box.

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Common/UI/Kit/Elements.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/CutOut.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/Tutorial/TutorialTextBox.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;

constexpr float FadeSeconds = 0.5F;

}  // namespace

/// A hole in the dark panel, which the first one brings in.
Image& GameScreen::AddTutoHole() {
    if (!tutoFocusDarkPanel_) {
        SceneObject& container = Kit::Node(Owner(), "TutoFocusContainer");
        tutoFocusDarkPanel_ = Kit::Shape(container, "DarkPanel", {}, tutoFocusDarkPanelColor.WithAlpha(0), 0);
        tutoFocusDarkPanel_->SetCoversWindow(true);
        Tweens::Tint(*tutoFocusDarkPanel_, tutoFocusDarkPanelColor, FadeSeconds);
    }
    Image& hole = Kit::Shape(tutoFocusDarkPanel_->Owner(), "Hole", Kit::Sized(0, 0), Color::White());
    hole.Owner().Add<CutOut>().cornerRadius = Image::Pill;
    return hole;
}

std::vector<Handle<Image>> GameScreen::AddTutoFocus(const WordPosition& wordPosition) {
    std::vector<Handle<Image>> holes;
    if (const auto listed = wordList->TryGetWordPositionHint(wordPosition)) {
        CutOut& cutOut = *holes.emplace_back(AddTutoHole())->Get<CutOut>();
        cutOut.fitTarget = listed->Owner();
        cutOut.fitOnLateFrame = true;
    }

    const Vector2 first = characterGrid->GetCharacterItemAt(wordPosition.StartPosition()).WorldPosition();
    const Vector2 last = characterGrid->GetCharacterItemAt(wordPosition.EndPosition()).WorldPosition();
    const float thickness =
        characterGrid->CellFullHeight() + characterGrid->ScaledHighlighExtraSize() + focusHighlightOffset;
    SceneObject& bar = holes.emplace_back(AddTutoHole())->Owner();
    bar.SetSize({glm::distance(first, last) + thickness, thickness});
    bar.SetWorldPosition((first + last) / 2.0F);
    bar.SetWorldRotation(glm::degrees(std::atan2(last.y - first.y, last.x - first.x)));
    return holes;
}

void GameScreen::StopTutoFocus() {
    const auto panel = std::exchange(tutoFocusDarkPanel_, nullptr);
    if (!panel) return;
    HideTutorialTextBox(false);
    Tween::KillAll(*panel);
    Tweens::Fade(*panel, 0, FadeSeconds).OnComplete([panel] { panel->Owner().Parent()->Destroy(); });
}

void GameScreen::SetupAndShowTutorialTextBox(const std::string& description, float worldY) {
    tutorialTextBox->SetActive(true);
    tutorialTextBox->SetWorldPosition({tutorialTextBox->WorldPosition().x, worldY});
    tutorialTextBox->Get<TutorialTextBox>()->SetupAndShow(description);
}

void GameScreen::HideTutorialTextBox(bool disable) {
    if (disable) {
        tutorialTextBox->SetActive(false);
    } else {
        tutorialTextBox->Get<TutorialTextBox>()->Hide();
    }
}

}  // namespace Vellamir::WordSearch
