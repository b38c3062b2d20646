/*
 * Runs a button that trades a rewarded advert for coins and then counts down to the next offer.
 * Each frame asks the availability provider whether the period is over and switches the text, the
 * badge and the shine to match. A tap waits for the advert, restarts the period, adds the coins
 * and then animates them to the top bar. The two `Add` functions build different looks and join in
 * `OfferCoins`, which fills the handles that `OnFrame` relies on.
 */
#include "WordSearch/UI/Menu/FreeCoinsButton.h"

#include "Common/ChallengesChain/AvailabilityFromDateTimeOffsetProvider.h"
#include "Common/Configs/LocalConfigManager.h"
#include "Common/UI/Kit/Controls.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Graphics/Shine.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using Common::AvailabilityFromDateTimeOffsetProvider;
using Common::LocalConfigManager;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

FreeCoinsButton& OfferCoins(const Kit::ButtonParts& button, Handle<SceneObject> badge) {
    auto& offer = button.object.Add<FreeCoinsButton>();
    offer.coinsText = button.label;
    offer.notificationIcon = std::move(badge);
    offer.shinyFx = button.face.Owner().Add<Shine>();
    // Starts off because `OnFrame` takes the change from off to on as its signal to glint.
    offer.shinyFx->SetEnabled(false);
    return offer;
}

}  // namespace

AvailabilityFromDateTimeOffsetProvider& FreeCoinsButton::Provider() {
    // Made on first use, so `IsAvailable` also works before `OnStarted`. The hours are read once,
    // and a later change of configuration doesn't reach this button.
    if (!provider_) {
        const int hours = LocalConfigManager::Instance()->ConfigData()->nbHoursBetweenFreeCoins;
        provider_ =
            AvailabilityFromDateTimeOffsetProvider::CreateInstance("freeCoinsButton", TimeSpan::FromHours(hours));
    }
    return *provider_;
}

bool FreeCoinsButton::IsAvailable() {
    return Provider().Availability() == Common::Availability::Available;
}

void FreeCoinsButton::OnStarted() {
    // Without a configuration, the amount stays at its default of 100.
    if (const auto config = LocalConfigManager::Instance()->ConfigData()) coins_ = config->freeCoinsAmount;
    Get<Button>()->Clicked.Subscribe(this, &FreeCoinsButton::Button_OnClick);
    // Sets the text and badge right away, so that the template's placeholders don't show.
    OnFrame();
}

void FreeCoinsButton::OnFrame() {
    const bool available = IsAvailable();
    // Tested before the shine is switched on below. The other way round, no glint would ever
    // start.
    if (available && !shinyFx->IsEnabled()) Glint();
    shinyFx->SetEnabled(available);
    notificationIcon->SetActive(available);

    if (available) return coinsText->SetText(Format(Localization::Translate("FreeCoins/Offer"), coins_));
    const TimeSpan left = Provider().PendingTimeBeforeBeingAvailable();
    // Two digits each: 1 hour, 5 minutes and 9 seconds read "01:05:09".
    coinsText->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
}

/// Only a few times, so that the screen can come to rest.
Routine FreeCoinsButton::Glint() {
    for (int glint = 0; glint < 3; ++glint) {
        // The glints come about 0.6, 3.1 and 5.6 seconds after the offer appears. One that falls
        // due while the shine is off is skipped, not postponed.
        co_await WaitSeconds(glint == 0 ? 0.6F : 2.5F);
        if (shinyFx->IsEnabled()) shinyFx->Play();
    }
}

Task<> FreeCoinsButton::Button_OnClick() {
    if (!IsAvailable()) co_return;
    const bool watched = co_await Service<Publisher>().WatchRewardedAd();
    co_await OnRewardedAdWatched(watched);
}

Task<> FreeCoinsButton::OnRewardedAdWatched(bool watched) {
    // Checked again: two quick taps can start two adverts.
    if (!watched || !IsAvailable()) co_return;

    // The period restarts before anything is awaited, so a second advert that ends during the coin
    // animation finds the offer gone and pays nothing.
    Provider().SetNowAsFromDateTime();
    Consumables::Add(Consumable::Coin, coins_, SourceType::Ads, "free_coins_button");

    // The button may have gone while the advert played. The coins are already added by then, so
    // just their flight is skipped.
    if (IsAlive()) co_await TopBar::Instance()->CreateCoinsAt(coins_, WorldPosition());
    TopBar::Instance()->UpdateCoinsAmountText();
}

FreeCoinsButton& AddFreeCoinsButton(SceneObject& parent, const Kit::Box& box) {
    const Kit::ButtonParts button =
        Kit::GlassButton(parent, "FreeCoins", {.icon = "coin", .box = box, .textSize = Style::BodyText});
    // The parent is handed over so that the badge is shown and hidden as a whole.
    return OfferCoins(button, Kit::Badge(button.object, "Ready").Owner().Parent());
}

FreeCoinsButton& AddCompactFreeCoinsButton(SceneObject& parent, const Kit::Box& box) {
    const Kit::ButtonParts button =
        Kit::GlassButton(parent, "FreeCoins", {.box = box, .textSize = Style::SmallestText});
    button.face.SetCornerRadius(36);
    // The scenery is at its busiest down here.
    button.face.SetAlpha(0.8F);
    button.face.Get<HorizontalLayout>()->Edit().padding = Margins::Sides(10, 0);
    // Lets the offer break into two lines in the narrow box.
    button.label.SetWrapping(true);
    // A coin for a badge: the usual one would cover the text.
    return OfferCoins(button,
                      Kit::Picture(button.object, "Ready", Kit::At(Anchor::Top, {0, 42}, {56, 56}), "coin").Owner());
}

}  // namespace Vellamir::WordSearch
