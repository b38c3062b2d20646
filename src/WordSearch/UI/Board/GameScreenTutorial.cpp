// The tutorial's dark panel and text box.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Common/UI/Kit/Elements.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/CutOut.h"
#include "Engine/Scene/Layout.h"
#include "WordSearch/Game/Grid/CharacterGrid.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/Tutorial/TutorialTextBox.h"
#include "WordSearch/UI/Board/GameScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;

constexpr float FadeSeconds = 0.5F;

/// The height nearest to `wanted` at which something of that height stays clear of the rectangles and in the window.
std::optional<float> ClearOf(std::span<const Rect> rects, float wanted, float height) {
    // Counted into `half`, so both the test and the candidate places keep this distance. A bubble
    // 152 high gets a `half` of 76 + 24 = 100.
    constexpr float Margin = 24;
    const float half = height / 2 + Margin;
    const Rect window = Screen::VisibleRect();
    const auto fits = [&](float y) {
        if (y - half < window.min.y || y + half > window.max.y) return false;
        // Heights alone are compared, wherever the rectangles lie sideways. Empty ones block
        // nothing, and touching an edge counts as clear, which the candidates below depend on.
        return std::ranges::none_of(
            rects, [&](const Rect& rect) { return !rect.IsEmpty() && y - half < rect.max.y && y + half > rect.min.y; });
    };
    std::vector<float> places{wanted};
    // The nearest clear place is either the wanted one or right against an edge of some rectangle,
    // so no others need trying. With a `half` of 100, a rectangle from 300 to 500 and 420 wanted,
    // the candidates are 420, 200 and 600; 420 overlaps, and 600 is tried before 200 because it is
    // nearer.
    for (const Rect& rect : rects) places.insert(places.end(), {rect.min.y - half, rect.max.y + half});
    std::ranges::sort(places, {}, [wanted](float y) { return std::abs(y - wanted); });
    const auto found = std::ranges::find_if(places, fits);
    return found == places.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

/// A hole in the dark panel, which the first one brings in.
Image& GameScreen::AddTutoHole() {
    // Later holes join the panel that is already there and don't restart its fade.
    if (!tutoFocusDarkPanel_) {
        SceneObject& container = Kit::Node(Owner(), "TutoFocusContainer");
        tutoFocusDarkPanel_ = Kit::Shape(container, "DarkPanel", {}, tutoFocusDarkPanelColor.WithAlpha(0), 0);
        tutoFocusDarkPanel_->SetCoversWindow(true);
        Tweens::Tint(*tutoFocusDarkPanel_, tutoFocusDarkPanelColor, FadeSeconds);
    }
    // A child of the panel, so it is destroyed along with it. It starts without a size: the caller
    // either fits it to a target or sizes it.
    Image& hole = Kit::Shape(tutoFocusDarkPanel_->Owner(), "Hole", Kit::Sized(0, 0), Color::White());
    hole.Owner().Add<CutOut>().cornerRadius = Image::Pill;
    return hole;
}

std::vector<Handle<Image>> GameScreen::AddTutoFocus(const WordPosition& wordPosition) {
    std::vector<Handle<Image>> holes;
    // A word found in the list gets a first hole over its entry. The hole over the letters is
    // added in either case and comes last in the result.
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
    // The distance runs between the centres of the end letters, so one more thickness carries the
    // bar half a thickness past each. Letters 300 apart with a thickness of 100 give a bar of 400
    // by 100.
    bar.SetSize({glm::distance(first, last) + thickness, thickness});
    bar.SetWorldPosition((first + last) / 2.0F);
    // Turns the bar along the word: a last letter 300 to the right and 300 below the first gives
    // -45 degrees.
    bar.SetWorldRotation(glm::degrees(std::atan2(last.y - first.y, last.x - first.x)));
    return holes;
}

void GameScreen::StopTutoFocus() {
    // The member is cleared before the fade, so a second call does nothing and a new focus started
    // meanwhile gets its own panel. Without a panel, the text box is left alone too.
    const auto panel = std::exchange(tutoFocusDarkPanel_, nullptr);
    if (!panel) return;
    HideTutorialTextBox(false);
    // The fade-in may still be running and would work against the fade-out.
    Tween::KillAll(*panel);
    // The parent is the container made in `AddTutoHole`; destroying it removes the panel and its
    // holes.
    Tweens::Fade(*panel, 0, FadeSeconds).OnComplete([panel] { panel->Owner().Parent()->Destroy(); });
}

void GameScreen::SetupAndShowTutorialTextBox(const std::string& description, float worldY) {
    tutorialTextBox->SetActive(true);
    tutorialTextBox->SetWorldPosition({tutorialTextBox->WorldPosition().x, worldY});
    auto& box = *tutorialTextBox->Get<TutorialTextBox>();
    box.SetupAndShow(description);

    // The box stays where it was asked to be; its bubble moves the least way that keeps the letters readable: clear of
    // the board's card or at least of its letters, and of the list and the title.
    Layout::Flush();
    SceneObject& bubble = *box.description->Owner().Parent();
    // Read after the flush, since the new text can change the bubble's height.
    const float height = bubble.Size().y;
    const Rect list = wordListArea->WorldBounds();
    const Rect title = levelIndex->Owner().WorldBounds();
    const std::array card{characterGrid->Owner().WorldBounds(), list, title};
    const std::array letters{LettersRect(), list, title};
    // The whole card is avoided if there is room for that, otherwise just the letters. If neither
    // works, the bubble stays at the height asked for.
    const float y = ClearOf(card, worldY, height).value_or(ClearOf(letters, worldY, height).value_or(worldY));
    // The box already stands at `worldY`, so the bubble takes just the difference: 400 asked and
    // 460 found moves it up by 60.
    bubble.SetAnchoredPosition({0, y - worldY});
}

void GameScreen::HideTutorialTextBox(bool disable) {
    if (disable) {
        // Gone at once, whereas `Hide` leaves the object active and lets the box take itself away.
        tutorialTextBox->SetActive(false);
    } else {
        tutorialTextBox->Get<TutorialTextBox>()->Hide();
    }
}

}  // namespace Vellamir::WordSearch
