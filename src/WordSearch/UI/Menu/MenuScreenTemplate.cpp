/*
 * Builds the menu's widgets under one root object: the frame, the logo, the daily challenge
 * button, two mode cards, the play button and the two offers below it. `Below` turns distances
 * from the top of the screen into boxes, which the buttons are then placed in. The buttons end up
 * in handles of the `MenuScreen` component, so that component is added before them.
 */
#include "Common/UI/Kit/Kit.h"
#include "WordSearch/AdventureMode/GoToAdventureModeButton.h"
#include "WordSearch/DailyChallenge/DailyChallengeHomeButton.h"
#include "WordSearch/DailyGift/DailyGiftButtonHandler.h"
#include "WordSearch/UI/Menu/FreeCoinsButton.h"
#include "WordSearch/UI/Menu/GoToGeniusScreenButton.h"
#include "WordSearch/UI/Menu/GoToThemeScreenButton.h"
#include "WordSearch/UI/Menu/LockedModeLook.h"
#include "WordSearch/UI/Menu/Logo.h"
#include "WordSearch/UI/Menu/MenuScreen.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

constexpr float CardsWidth = 900;
constexpr float Gap = 40;

/// A place whose top edge is `top` below that of the screen, and whose middle is `x` right of the screen's.
Kit::Box Below(float top, Vector2 size, float x = 0) {
    // The offset is negated because y grows upwards: a `top` of 970 becomes a y of -970.
    return Kit::At(Anchor::Top, {x, -top}, size);
}

struct ModeCard {
    std::string name;
    LevelMode mode;
    Sprite picture;
    std::string titleTerm;
    /// -1 for the left one, 1 for the right one.
    float side;
};

template <class GoTo>
Button& AddModeCard(SceneObject& root, const ModeCard& look) {
    constexpr float Width = (CardsWidth - Gap) / 2;
    // A card is (900 - 40) / 2 = 430 wide, and its middle lies (430 + 40) / 2 = 235 to its side.
    // The pair therefore runs from -450 to 450, with 40 free between them.
    SceneObject& card = Kit::Card(root, look.name, Below(970, {Width, 300}, look.side * (Width + Gap) / 2));
    Button& button = Kit::MakeButton(card);

    auto& locked = card.Add<LockedModeLook>();
    locked.levelMode = look.mode;
    SceneObject& column = Kit::Column(card, "Content", {}, {.spacing = 4});
    locked.picture = Kit::Picture(column, "Picture", Kit::Sized(150, 146), look.picture);
    locked.title =
        Kit::Text(column, "Title", Kit::Sized(Width - Gap, 66), {.term = look.titleTerm, .size = Style::HeadingText});
    AddLockLine(locked, column);

    // Bound to the base type, so a `GoTo` has to derive from `GoToGameModeButton`. Its mode must
    // match the one given to `locked` above.
    GoToGameModeButton& goTo = card.Add<GoTo>();
    goTo.levelMode = look.mode;
    goTo.gameModeUnlockedWitness = Kit::Badge(card, "New").Owner().Parent();
    return button;
}

Button& AddPlayButton(SceneObject& root) {
    const Kit::ButtonParts play = Kit::PrimaryButton(root, "Play", {.box = Below(1400, {780, 200}), .textSize = 84});
    play.object.Add<GoToAdventureModeButton>().levelText = play.label;
    return play.button;
}

}  // namespace

void MenuScreenTemplate(SceneObject& root) {
    Kit::ScreenFrame(root);
    auto& menu = root.Add<MenuScreen>();
    AddLogo(root, 308);

    menu.dailyChallengeButton = AddDailyChallengeHomeButton(root, Below(690, {CardsWidth, 240})).Get<Button>();
    menu.themesButton = AddModeCard<GoToThemeScreenButton>(
        root, {"Themes", LevelMode::Themes, "GameModeLockedImages/GameModeLocked_Theme", "ThemesScreen/Title", -1});
    menu.geniusButton = AddModeCard<GoToGeniusScreenButton>(
        root, {"Genius", LevelMode::Genius, "GameModeLockedImages/GameModeLocked_Genius", "GeniusScreen/Title", 1});
    menu.playButton = AddPlayButton(root);

    // The play button ends at 1400 + 200 = 1600, which leaves 60 free above this box.
    const Kit::Box underPlay = Below(1660, {680, 116});
    menu.freeCoinsButton = AddFreeCoinsButton(root, underPlay);
    menu.dailyGiftButton = AddDailyGiftButton(root, underPlay).Owner();
}

}  // namespace Vellamir::WordSearch
