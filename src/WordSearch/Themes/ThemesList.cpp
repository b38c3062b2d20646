/*
 * Builds a grid of tiles from the visible themes and handles taps on them. The provider given to
 * `Init` decides whether a tile shows wins or a best score, and makes the board that a tap on an
 * open theme starts. A tap on a locked theme opens an offer instead, whose action may lead back
 * into `PurchaseTheme`. Whether a theme is open is worked out afresh from the player's level,
 * coins and purchases, while a tile keeps what it was given, so the list has to be rebuilt when
 * these change. `Init` must come before `UpdateView`.
 */
#include "WordSearch/Themes/ThemesList.h"

#include <algorithm>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/System/IntExtension.h"
#include "Common/System/StringExtension.h"
#include "Common/UI/Kit/Kit.h"
#include "Common/UI/Screens/OfferMessagePopup.h"
#include "Common/UI/Screens/UIManager.h"
#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Layout/GridLayout.h"
#include "Engine/Text/Format.h"
#include "Engine/Text/Localization.h"
#include "Engine/Widgets/ScrollView.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Themes/ThemeButton.h"
#include "WordSearch/UI/Menu/MenuScreen.h"
#include "WordSearch/UI/TopBar/TopBar.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace Common;
using Localization::Translate;
using StringExtension::FormatWithTemplate;

// Purchases are stored by theme id, so changing an id in the config would lock a theme that the
// player has already bought.
bool IsPurchased(const ThemeDefinition& theme) {
    return std::ranges::count(UserDatas::PurchasedThemes(), theme.id) > 0;
}

// Nothing is stored for this kind of unlock: the level alone decides, and reaching the exact value
// is enough. With an unlock value of "12", level 11 is locked and level 12 is open.
ThemeUnlock GetLevelUnlock(const ThemeDefinition& theme) {
    return {.unlocked = UserDatas::Level() >= theme.ParseUnlockValue(),
            .howToUnlock = FormatWithTemplate(Translate("UnlockThemeWithLevelFormat"),
                                              {{"level", theme.unlockValue}, {"title", theme.GetTitle()}}),
            .unlockLabel = Translate("LetsGo"),
            .unlockAction = [] { UIManager::SetScreen<MenuScreen>(); }};
}

// The returned task ends when the popup closes. A theme the player cannot afford, or one with an
// unknown unlock type, has no action, so its popup gets the message alone.
Task<> ShowOffer(const ThemeUnlock& unlock) {
    auto& popup = UIManager::AddPopup<OfferMessagePopup>();
    if (unlock.unlockAction) {
        popup.Init(unlock.howToUnlock, unlock.unlockLabel, unlock.unlockAction);
    } else {
        popup.Init(unlock.howToUnlock);
    }
    return popup.OpenAndWaitClose();
}

}  // namespace

void ThemesList::UpdateView() {
    // Checked before any tile is destroyed, so a provider of the wrong kind leaves the old list
    // standing.
    if (!provider_.As<IThemeProgressionProvider>() && !provider_.As<IThemeScoreProvider>()) {
        throw Error("Invalid provider");
    }
    // Walks a copy, because destroying a tile changes the container's children. The old handles
    // become empty here, which is how `OnThemeSelected` learns that its tile is gone.
    for (const auto& tile : std::vector(themeButtonsContainer->Children())) tile->DestroyImmediate();

    // All tiles come first: filling one measures it, and that would lay out the list again for each.
    const std::vector<ThemeDefinition> themes = ThemesConfig::GetThemeDefinitions(false);
    std::vector<Handle<ThemeButton>> tiles;
    while (tiles.size() < themes.size()) {
        const Handle tile = themeButtonTemplate.Instantiate<ThemeButton>(themeButtonsContainer);
        // The handler keeps the tile, not a theme, and asks it for its theme at the tap. That is
        // why it can be attached before `InitTile` has run.
        tile->Get<Button>()->Clicked.Subscribe(this, [this, tile] { OnThemeSelected(tile); });
        tiles.push_back(tile);
    }
    for (std::size_t index = 0; index < themes.size(); ++index) InitTile(*tiles[index], themes[index]);
    // This discards the scroll position, so `Refresh` has to read it before the rebuild and put it
    // back afterwards.
    Get<ScrollView>()->SetVerticalNormalizedPosition(1);
}

void ThemesList::Refresh() {
    const Vector2 position = Get<ScrollView>()->NormalizedPosition();
    UpdateView();
    Get<ScrollView>()->SetNormalizedPosition(position);
}

// A provider that offers progression is treated as such even if it could also give scores. The
// cast to a score provider needs no check of its own, since `UpdateView` has already refused a
// provider that is neither.
void ThemesList::InitTile(ThemeButton& tile, const ThemeDefinition& theme) {
    const bool unlocked = IsThemeUnlocked(theme);
    const auto progression = provider_.As<IThemeProgressionProvider>();
    if (!progression)
        return tile.InitWithScore(theme, provider_.As<IThemeScoreProvider>()->GetBestScore(theme), unlocked);

    const int wins = progression->GetCompletionCount(theme);
    // The theme played last is given two different counts, so that its newest win can be told
    // apart: with 3 wins it gets 2 shown and 3 actual, while another theme with 3 wins gets 3 and
    // 3. The lower bound keeps a count of 0 from becoming -1.
    const int winsShown = progression->IsMostRecentlyPlayed(theme) ? std::max(wins - 1, 0) : wins;
    tile.InitWithProgression(theme, progression->GetDifficulty(), winsShown, wins,
                             progression->GetCompletionTotal(theme), unlocked);
}

Handle<Button> ThemesList::FirstButton() const {
    const auto first = themeButtonsContainer->GetInChildren<Button>();
    // The tiles are all switched off while a board is on its way.
    return first && first->IsInteractable() ? first : nullptr;
}

// A theme without an unlock type is open, through the default of `ThemeUnlock`. An unknown type
// gives a locked theme whose explanation reaches the offer popup, so a typing error in one
// definition does not stop the rest of the list from being built.
ThemeUnlock ThemesList::GetUnlock(const ThemeDefinition& theme) {
    if (theme.unlockType.empty()) return {};
    if (theme.unlockType == "level") return GetLevelUnlock(theme);
    if (theme.unlockType == "coin") return GetCoinUnlock(theme);
    return {false, "Unknown unlock type: " + theme.unlockType + " for " + theme.title +
                       ". Action: check your theme definition or add support for this new unlock condition"};
}

ThemeUnlock ThemesList::GetCoinUnlock(const ThemeDefinition& theme) {
    const int price = theme.ParseUnlockValue();
    // Both branches ask `IsPurchased`, because a theme bought earlier must stay open however few
    // coins are left. At a price of 500, a player with 499 coins gets a message without an action,
    // and one with 500 gets the offer to buy.
    if (UserDatas::Coin() < price) {
        return {IsPurchased(theme),
                Format(Translate("NotEnoughCoinForThemeFormat"), theme.unlockValue, theme.GetTitle())};
    }
    return {.unlocked = IsPurchased(theme),
            .howToUnlock =
                FormatWithTemplate(Translate("UnlockThemeWithCoinFormat"),
                                   {{"title", theme.GetTitle()}, {"cost", IntExtension::WithSpaceSeparator(price)}}),
            .unlockLabel = Translate("Purchase"),
            .unlockAction = [list = Handle(this), theme] {
                // The offer can outlast the list; the handle is then empty and nothing is bought.
                // The theme is captured by value, so the action does not depend on the reference
                // passed in.
                if (list) list->PurchaseTheme(theme);
            }};
}

bool ThemesList::PurchaseTheme(const ThemeDefinition& theme) {
    if (theme.unlockType.empty()) {
        Log::Error(Format(
            "Trying to purchase theme {0} but it has no unlock condition. Returning false to avoid error.", theme.id));
        return false;
    }
    // Comes before the payment, so a repeated call, such as a second tap on the offer, reports
    // success without charging again.
    if (IsPurchased(theme)) {
        Log::Warning("Trying to purchase theme " + theme.id +
                     " but it's already purchased. Returning true to avoid error.");
        return true;
    }
    if (theme.unlockType != "coin") {
        Log::Error("Unlock type: " + theme.unlockType +
                   " is not purchasable. Action: check your theme definition or add support for this new unlock.");
        return false;
    }
    // The balance may have changed since the offer was made, so this call decides whether the
    // payment succeeds. On failure the list of purchases is left as it was.
    if (!Consumables::TryRemove(Consumable::Coin, theme.ParseUnlockValue(), SinkType::Other, "theme_" + theme.id)) {
        return false;
    }

    std::vector<std::string> purchased = UserDatas::PurchasedThemes();
    purchased.push_back(theme.id);
    UserDatas::SetPurchasedThemes(purchased);
    // Saves after the purchase has been recorded, so the payment is not stored without the theme
    // it paid for.
    SaveManager::Save();
    TopBar::Instance()->UpdateCoinsAmountText();
    // Replaces the tiles, since the bought one was filled while the theme was still locked.
    Refresh();
    return true;
}

// The unlock is worked out again at the tap instead of being read from the tile. It lives in the
// coroutine's frame, so it outlasts the wait for the offer.
Task<> ThemesList::OnThemeSelected(Handle<ThemeButton> tile) {
    const ThemeUnlock unlock = GetUnlock(tile->Theme());
    if (!unlock.unlocked) co_return co_await ShowOffer(unlock);

    // Keeps a second tap from starting another board during the wait. Nothing here switches the
    // buttons on again; a rebuild replaces them with new ones.
    for (const auto& button : themeButtonsContainer->GetAllInChildren<Button>()) button->SetInteractable(false);
    tile->ShowLoading();
    // The tile dies with a change of difficulty; the screen stops being current as soon as Back is pressed.
    const auto screen = UIManager::TryGetScreen();
    const auto isStillWanted = [&] { return tile && UIManager::TryGetScreen() == screen; };
    try {
        const auto board = co_await provider_->GetBoardConfig(tile->Theme());
        // A board that arrives after the player has moved on is dropped, so it cannot open over
        // another screen.
        if (isStillWanted()) GameManager::Instance()->StartBoard(board, nullptr, provider_->GetLevelMode());
    } catch (const std::exception& error) {
        Log::Exception(error);
        // The error is logged in either case, but the list is rebuilt only while it still matters.
        // The rebuild replaces the loading tile and the buttons that were switched off.
        if (isStillWanted()) Refresh();
    }
}

// The list stays empty until its owner calls `Init` and then `UpdateView`.
ThemesList& AddThemesList(SceneObject& screen, float top) {
    const Kit::ScrollParts scroll = Kit::ScrollArea(screen, "Themes", Kit::Filling({.top = top}));
    // In a tall window the tiles run on to its bottom edge.
    scroll.view.Get<RectMask>()->padding.bottom = -Screen::LogicalSize.y;
    scroll.content.Add<GridLayout>(GridLayout::Settings{
        .cellSize = ThemeButton::Size, .spacing = {40, 36}, .columns = 2, .padding = {.top = 24, .bottom = 60}});

    // Must sit on the same object as the scroll view, because `UpdateView` and `Refresh` look for
    // the view with `Get<ScrollView>()`.
    auto& list = scroll.view.Owner().Add<ThemesList>();
    list.themeButtonTemplate = {"ThemeButton", ThemeButtonTemplate};
    list.themeButtonsContainer = scroll.content;
    return list;
}

}  // namespace Vellamir::WordSearch
