/*
 * Keeps the shared backdrop palette in step with the screen that is up. An opened screen and a
 * changed background both lead to `Follow`, which works out the wanted colours and starts a tween
 * towards them. `target_` holds where the blend is heading, not what is on show, so a second event
 * that wants the same colours leaves a running blend alone.
 */
#include "WordSearch/UI/Scenery/BackdropTint.h"

#include "Common/Colors/ColorPalette.h"
#include "Common/UI/Screens/UIManager.h"
#include "WordSearch/DailyChallenge/DailyChallengeScreen.h"
#include "WordSearch/Datas/Rewards/BackgroundReward.h"
#include "WordSearch/Genius/GeniusScreen.h"
#include "WordSearch/Themes/ThemesScreen.h"
#include "WordSearch/UI/Board/GameScreen.h"
#include "WordSearch/UI/Scenery/Backdrop.h"
#include "WordSearch/UI/Scenery/Background.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::UIManager;

/// Each starts dark enough for white titles.
std::vector<Color> ColorsOfCurrentScreen(const Background& scenery) {
    const auto blend = [](auto... rgb) { return BackdropColors(Color::Hex(rgb)...); };
    if (UIManager::TryGetScreen<ThemesScreen>()) return blend(0xE2592B, 0xEE6283, 0xFBCFB0);
    if (UIManager::TryGetScreen<DailyChallengeScreen>()) return blend(0xD4500F, 0xF08A24, 0xFFC56B);
    if (UIManager::TryGetScreen<GeniusScreen>()) return blend(0x322A96, 0x4636AE, 0x8E6FE0);

    const auto& background = scenery.CurrentBackground();
    // A board whose background is unset or has no palette falls through to the menu's colours, as
    // does any screen not named here.
    if (UIManager::TryGetScreen<GameScreen>() && background && background->colorPalette) {
        return background->colorPalette->colors;
    }
    Common::ColorPalette menu;
    ConfigureBackdropPalette(menu);
    return menu.colors;
}

}  // namespace

void BackdropTint::OnCreated() {
    constexpr float ScreenSeconds = 0.45F;
    target_ = BackdropPalette()->colors;
    UIManager::ScreenOpened().Subscribe(this, [this] { Follow(ScreenSeconds); });
    Get<Background>()->CurrentBackgroundUpdated.Subscribe(this, [this] {
        // A screen that sets its background as it opens keeps its own pace.
        Follow(blend_.IsActive() ? ScreenSeconds : Background::TRANSITION_DURATION);
    });
}

void BackdropTint::Follow(float seconds) {
    std::vector<Color> wanted = ColorsOfCurrentScreen(*Get<Background>());
    if (wanted == target_) return;
    target_ = std::move(wanted);

    blend_.Kill();
    // `from` is a copy taken at the start. The tween overwrites the palette as it runs, so reading
    // the start colours from there would compound the blend.
    blend_ = Tween::Run(*this, seconds, [this, from = BackdropPalette()->colors](float ratio) {
        std::vector<Color> colors = target_;
        for (std::size_t index = 0; index < colors.size(); ++index) {
            // `at` throws if the target has more colours than `from`, so the lists must match in
            // length.
            colors[index] = Lerp(from.at(index), colors[index], ratio);
        }
        BackdropPalette()->SetColors(std::move(colors));
    });
}

}  // namespace Vellamir::WordSearch
