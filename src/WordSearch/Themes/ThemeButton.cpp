/*
 * Fills a theme tile for one of two uses: wins towards completion, or a best score. Both entry
 * points start with `Init`, which stores the theme and applies what the lock changes, and then
 * switch the parts under the title that belong to their use. The reward is worked out from the
 * stored theme, so `Init` has to come first.
 */
#include "WordSearch/Themes/ThemeButton.h"

#include "Common/System/IntExtension.h"
#include "Common/System/StringExtension.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Core/Error.h"
#include "Engine/Graphics/Greyscale.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Shadow.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Themes/ThemesConfig.h"
#include "WordSearch/UI/Widgets/ProgressBar.h"

namespace Vellamir::WordSearch {

using namespace Engine;
using Common::IntExtension::WithSpaceSeparator;

void ThemeButton::OnCreated() {
    loadingIndicator->SetActive(false);
}

void ThemeButton::InitWithProgression(ThemeDefinition theme, Difficulty difficulty, int fromVictories, int toVictories,
                                      int totalVictories, bool unlocked) {
    Init(std::move(theme), unlocked);
    progression->SetActive(true);
    scoring->SetActive(false);
    lockContainer->SetActive(false);
    // Wins beyond the total are capped: 7 wins of 5 read "5/5".
    victoryCounter->SetText(Format("{0}/{1}", std::min(toVictories, totalVictories), totalVictories));

    const bool completed = toVictories >= totalVictories;
    ShowCompleted(completed);
    progressBar->Owner().SetActive(!completed);
    rewardIndicator->SetActive(!completed);
    // The bar and the reward are hidden by now, so there is nothing left to fill. A total of 0
    // also ends here for any count from 0 up, which keeps `share` from dividing by it.
    if (completed) return;

    const auto share = [&](int victories) {
        return static_cast<float>(victories) / static_cast<float>(totalVictories);
    };
    // Going from 2 to 3 wins of 5 moves the bar from 0.4 to 0.6.
    progressBar->SetProgressAnimated(share(fromVictories), share(toVictories), 0.5F, 0);
    rewardAmount->SetText(WithSpaceSeparator(ThemesConfig::GetCoinAmountForThemeCompletion(theme_, difficulty)));
    if (!unlocked) rewardAmount->SetColor(Color::Hex(0x4D617F));
    rewardBackground->SetEnabled(unlocked);
    rewardBackgroundLocked->SetEnabled(!unlocked);
}

void ThemeButton::InitWithScore(ThemeDefinition theme, int score, bool unlocked) {
    Init(std::move(theme), unlocked);
    ShowCompleted(false);
    progression->SetActive(false);
    rewardIndicator->SetActive(false);
    // The score and the lock occupy the same place, so exactly one of them is active.
    scoring->SetActive(unlocked);
    lockContainer->SetActive(!unlocked);
    scoringText->SetText(Format(Localization::Translate("BestScoreFormat"), WithSpaceSeparator(score)));
}

void ThemeButton::ShowLoading() {
    loadingIndicator->SetActive(true);
    // A full turn ends where it began and the speed is even, so the endless loop shows no jump.
    Tweens::Rotate(*loadingIndicator->Find("Spinner"), -360, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void ThemeButton::Init(ThemeDefinition theme, bool unlocked) {
    theme_ = std::move(theme);
    Owner().SetName("Theme " + theme_.id);
    titleText->SetText(theme_.GetTitle());
    titleText->SetAlpha(unlocked ? 1 : 0.7F);
    bg->SetAlpha(unlocked ? 1 : 0.85F);
    icon->SetSprite("emoji:" + theme_.image);
    icon->Get<Greyscale>()->SetEnabled(!unlocked);
    priceTag->SetActive(!unlocked);
    // Runs for unlocked tiles too, so an unknown `unlockType` throws whatever the lock state. By
    // then the title, icon and alphas are already set.
    ShowCost();
}

void ThemeButton::ShowCost() {
    if (theme_.unlockType == "coin") {
        // `unlockValue` is text, hence the string helper in place of the integer one imported
        // above.
        costText->SetText("<sprite name=\"coin\"> " + Common::StringExtension::WithSpaceSeparator(theme_.unlockValue));
    } else if (theme_.unlockType == "level") {
        costText->SetText(Format(Localization::Translate("LevelFormat"), theme_.unlockValue));
    } else if (!theme_.unlockType.empty()) {
        throw ArgumentError("Theme " + theme_.title +
                            " unlock condition must be of type 'coin'. Action: fix the themes definition file.");
    }
}

void ThemeButton::ShowCompleted(bool completed) {
    // The template gives every icon an outline, so an incomplete theme needs it switched off
    // explicitly.
    icon->Get<Shadow>()->SetEnabled(completed);
    icon->Get<Shine>()->SetEnabled(completed);
    if (!completed) return;
    bg->SetColor(completedBgColor);
    icon->Get<Shine>()->Play();
}

}  // namespace Vellamir::WordSearch
