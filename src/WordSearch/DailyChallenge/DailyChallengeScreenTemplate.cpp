/*
 * Assembles the daily screen: the frame, the chain of boards, the title, the information line and
 * the button. Along the way it fills the handles, colours and button looks that
 * `DailyChallengeScreen` later switches between.
 */
#include "Common/UI/Kit/Kit.h"
#include "WordSearch/Cheat/DailyChallengeScreenUpdateViewButtonHandler.h"
#include "WordSearch/DailyChallenge/DailyChain.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/DailyChallenge/DailyChallengeTimer.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// The shadow is derived from the main colour, so a look needs only a term and one colour.
ButtonStateConfig Look(std::string term, Color color) {
    return {.localizationKey = std::move(term),
            .mainColor = color,
            .shadowColor = color.Shaded(0.76F),
            .textColor = Style::White};
}

// The layout places its children in a row, so the countdown follows the text. The text colour for
// an available challenge is not set here: it keeps the white of its declaration.
void AddInfoArea(DailyChallengeScreen& screen, SceneObject& root) {
    screen.infoAreaBackground =
        Kit::Shape(root, "Info", Kit::At(Anchor::Top, {0, -304}, {Style::ContentWidth - 60, 96}), Style::Glass);
    SceneObject& area = screen.infoAreaBackground->Owner();
    area.Add<HorizontalLayout>(HorizontalLayout::Settings{.spacing = 20, .padding = Margins::Sides(36, 0)});
    screen.infoText = Kit::Text(area, "Text", {}, {.size = 42});
    screen.timer = AddDailyChallengeTimer(area, 48, Style::Gold).Owner();

    screen.challengeAvailableTextAreaColor = Color::Hex(0x8A3300, 0.4F);
    screen.challengeUnavailableTextAreaColor = Style::Glass;
    screen.challengeUnavailableTextColor = Style::White;
}

}  // namespace

void DailyChallengeScreenTemplate(SceneObject& root) {
    Kit::ScreenFrame(root);
    // Added before the parts, whose handles are stored in it. `InitializeAsync` uses `playButton`
    // and `timer` at once, so both must be set when this function ends.
    auto& screen = root.Add<DailyChallengeScreen>();
    screen.dailyChain = AddDailyChain(root, Kit::At(Anchor::Center, {0, -55}, {1080, 1160}));
    Kit::ScreenTitle(root, "Daily/Title");
    AddInfoArea(screen, root);

    screen.playButton = AddDailyChallengePlayButton(root, Kit::At(Anchor::Bottom, {0, 100}, {700, 190}));
    screen.playStateConfig = Look("Play", Style::Go);
    screen.continueStateConfig = Look("Daily/Continue", Style::Go);
    screen.homeStateConfig = Look("Daily/Home", Style::Accent);
    // Has the same term and colour as `playStateConfig`. Only the second line, a level instead of
    // a day, tells the two apart.
    screen.playAdventureLevelStateConfig = Look("Play", Style::Go);
    AddDailyChainTools(root);
}

}  // namespace Vellamir::WordSearch
