#pragma once

#include <cstdint>
#include <optional>

#include "Common/UI/Screens/AnimatedUIElement.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Engine {
class Button;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

class CurrencyWallet;
class TimerProgressView;
class TopBar;
class WordList;

using TopBarEventHandler = Engine::Event<TopBar&>;

/// The one bar across the top of every screen. It is neither a screen nor a popup, and stays active while closed.
class TopBar final : public Common::AnimatedUIElement {
public:
    enum class Layout : std::uint8_t { Main, Back, Pause, Score, CoinsReward };

    Engine::Handle<Engine::SceneObject> leftPanel;
    Engine::Handle<Engine::Button> backButton;
    Engine::Handle<Engine::Button> settingsButton;
    Engine::Handle<Engine::Button> pauseButton;
    Engine::Handle<Engine::Button> collectionButton;
    Engine::Handle<CurrencyWallet> CoinsWallet;
    Engine::Handle<CurrencyWallet> StarsWallet;
    Engine::Handle<Engine::SceneObject> scoreIndicator;
    Engine::Handle<Engine::Label> currentScoreText;
    Engine::Handle<Engine::Label> bestScoreText;
    Engine::Handle<Engine::SceneObject> widthRectangle;
    Engine::Handle<TimerProgressView> timer;

    TopBarEventHandler OnPauseButtonClick;

    /// Empty until the start-up has made it.
    static Engine::Handle<TopBar> Instance();

    Engine::Handle<Engine::Button> Backbutton() const { return backButton; }
    Engine::Handle<TimerProgressView> Timer() const { return timer; }
    Layout CurrentLayout() const { return layout_; }

    // Each closes the bar and opens it again in that layout. Of several requests the last one wins.

    void HideAndShowMainTopBar() { HideAndShow(Layout::Main); }
    void HideAndShowBackTopBar() { HideAndShow(Layout::Back); }
    void HideAndShowPauseTopBar() { HideAndShow(Layout::Pause); }
    /// The current score starts at 0; `SetCurrentScore` may follow at once.
    void HideAndShowScoreTopBar(int bestScore);
    void HideAndShowCoinsRewardTopBar() { HideAndShow(Layout::CoinsReward); }

    // The same without closing first.

    void ShowMainTopBar() { ShowIn(Layout::Main); }
    void ShowBackTopBar() { ShowIn(Layout::Back); }
    void ShowPauseTopBar() { ShowIn(Layout::Pause); }
    void ShowScoreIndicatorTopBar(int bestScore);
    void ShowCoinsRewardTopBar() { ShowIn(Layout::CoinsReward); }

    void Show();
    /// The clock goes too. A `HideAndShow` that is under way still reopens it.
    void Hide();
    void ShowTimer();
    void HideTimer(bool skipAnim = false);

    void SetCurrentScore(int score);
    void UpdateCoinsAmountText();
    /// Of the pause and collection buttons, until the next layout.
    void DisableButtonsInteractivity();

    /// Flies coins that are in the inventory already from the world position `from` into the wallet, over any
    /// popup. A closed bar opens for as long as that takes.
    Engine::Task<> CreateCoinsAt(int coinsAmount, Engine::Vector2 from);
    Engine::Task<> CreateStarsAt(int starsAmount, WordList& wordList);

    void SetWidth(float width);
    void RestoreInitialWidth();

private:
    void OnCreated() override;
    void OnStarted() override;

    void HideAndShow(Layout layout);
    void ShowIn(Layout layout);
    void KeepOnly(Engine::Handle<Engine::Button> button, bool withCollections);
    void UpdateWalletVisibility();
    void ResetScores(int bestScore);
    void ShowBestScore();
    Engine::Task<> FlyStars(int starsAmount, Engine::Handle<WordList> wordList);
    Engine::Task<> OpenCollections();

    Layout layout_ = Layout::Main;
    /// Waits for the bar to have closed.
    std::optional<Layout> nextLayout_;
    int coinFlights_ = 0;
    bool openedForCoins_ = false;
    /// 0 until the width first changes.
    float initialWidth_ = 0;
    int lastBestScoreShown_ = 0;
    Engine::Tween widthTween_;
    Engine::Tween timerSlide_;
};

void TopBarTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::WordSearch
