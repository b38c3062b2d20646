/*
 * Builds the menu card of the daily challenge and keeps its cup, button caption and day line in
 * step with the chain's state. `UpdateLayout` lets the base class draw first and then sets the
 * parts that only this card has. A language change redraws the day line alone, since that text is
 * formatted here and set as finished text. A click opens the daily screen when the mode is
 * unlocked, and then reaches the base class in either case.
 */
#include "WordSearch/DailyChallenge/DailyChallengeHomeButton.h"

#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/UI/Menu/LockedModeLook.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Localization::Translate;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

void DailyChallengeHomeButton::OnStarted() {
    DailyChallengeButton::OnStarted();
    secondaryPlayButton->Clicked.Subscribe(this, &DailyChallengeHomeButton::GoToButton_OnClick);
    Localization::LanguageChanged().Subscribe(this, &DailyChallengeHomeButton::ShowDay);
}

void DailyChallengeHomeButton::UpdateLayout() {
    DailyChallengeButton::UpdateLayout();
    dailyImage->SetSprite(IsChallengeAvailable() ? simpleCup : challengeCompletedCup);
    secondaryPlayButton->Owner().GetInChildren<Label>()->SetTerm(CanPlayNow() ? "Play" : "Progression");
    ShowDay();
}

void DailyChallengeHomeButton::ShowDay() {
    // The index counts from 0, so index 2 is shown as day 3. Both formats take the same number,
    // because the index stays on a won challenge until the next one opens.
    const int day = DailyChallengeScreen::ChainStateManager().CurrentChallengeIndex() + 1;
    subtitleText->SetText(Format(Translate(IsChallengeAvailable() ? "DayFormat" : "Daily/DayCompleted"), day));
}

void DailyChallengeHomeButton::GoToButton_OnClick() {
    if (IsUnlocked()) Common::UIManager::SetScreen<DailyChallengeScreen>();
    DailyChallengeButton::GoToButton_OnClick();
}

DailyChallengeHomeButton& AddDailyChallengeHomeButton(SceneObject& parent, const Kit::Box& box) {
    SceneObject& card = Kit::Card(parent, "DailyChallenge", box);
    Kit::MakeButton(card);
    auto& button = card.Add<DailyChallengeHomeButton>();
    button.simpleCup = "cup";
    button.challengeCompletedCup = "cup-won";
    button.dailyImage = Kit::Picture(card, "Cup", Kit::At(Anchor::Left, {32, 0}, {170, 170}), button.simpleCup);
    // `Kit::Badge` returns an inner part, so the handle goes to the parent of that part's object.
    button.newChallengeIcon = Kit::Badge(card, "New").Owner().Parent();

    auto& locked = card.Add<LockedModeLook>();
    locked.levelMode = LevelMode::Challenge;
    locked.picture = button.dailyImage;
    // The margins keep the lines clear of their neighbours: the picture ends at 32 + 170 = 202
    // from the left, and the button takes 32 + 226 = 258 from the right. A card 900 wide leaves
    // 900 - 220 - 270 = 410 for the text.
    SceneObject& lines = Kit::Column(card, "Lines", Kit::Filling({.left = 220, .right = 270}),
                                     {.spacing = 4, .alignment = Anchor::Left});
    locked.title = Kit::Text(lines, "Title", {}, {.term = "Daily/Title", .size = 50, .alignment = Anchor::Left});
    button.subtitleText =
        Kit::Text(lines, "Subtitle", {}, {.size = 40, .color = Style::Muted, .alignment = Anchor::Left});
    AddLockLine(locked, lines);

    const Kit::Box place = Kit::At(Anchor::Right, {-32, 0}, {226, Style::TouchSize});
    button.secondaryPlayButton =
        Kit::PillButton(card, "OpenDaily", Style::Accent, {.box = place, .textSize = 40}).button;
    return button;
}

}  // namespace Vellamir::WordSearch
