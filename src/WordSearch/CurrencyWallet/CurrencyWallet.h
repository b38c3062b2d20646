#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "WordSearch/CurrencyWallet/CurrencyMovementSettings.h"

namespace Vellamir::WordSearch {

class CurrencyWalletCounter;
class CurrencyWalletFolding;

/// The home of a currency on screen. It only shows a gain, by flying items in: the inventory is the caller's business.
///
/// Positions are world positions. Every request completes: a flight ends early when the wallet is hidden or destroyed,
/// and a request made during one completes with it and adds no items. A movement without settings fails the task.
class CurrencyWallet : public Engine::Component {
public:
    struct CurrencyAnimationDatas {
        std::shared_ptr<const CurrencyMovementSettings> settings;
        Engine::Vector2 fromPosition{};
        Engine::Vector2 toPosition{};
        Common::Range localScaleRange{1, 1};
        float timeToSpawn = 0;
    };

    /// Shakes at each arrival.
    Engine::Handle<Engine::SceneObject> container;
    bool needToUpdateCurrencyCounter = true;
    /// Stars have their own sound, and a trail.
    bool currencyIsStar = false;
    Engine::Handle<CurrencyWalletCounter> currencyCounter;
    /// Optional.
    Engine::Handle<CurrencyWalletFolding> foldingBehaviour;
    Engine::Handle<Engine::SceneObject> currencyDestination;
    /// Their roots carry an `Image` and a `ParticleEffect`.
    Engine::Template currencyItemTemplate;
    Engine::Template currencyItemParticlesTemplate;
    Engine::Sprite currencyIcon;
    std::vector<std::shared_ptr<const CurrencyMovementSettings>> currencyMovementsSettings;
    /// Bounds the number of items, whatever the amount.
    Common::Range currencyDisplayedRange{40, 200};
    float delayBetweenSounds = 0.02F;

    Engine::Handle<CurrencyWalletCounter> CurrencyCounter() const { return currencyCounter; }

    /// `disableOriginCurrencies` is called as each item sets off.
    virtual Engine::Task<> CreateCurrencyItemsAt(int currencyItemAmount, Engine::Vector2 fromPosition,
                                                 CurrencyMovement movementSettings,
                                                 std::function<void()> disableOriginCurrencies = {});
    virtual Engine::Task<> CreateCurrencyItemInCircle(int currencyItemsAmount, Engine::Vector2 center,
                                                      Common::Range currencyLocalScaleRange, float radius);
    /// One item for each point, in order, beside any that are flying.
    virtual void CreateCurrencyItemsFromPositions(const std::vector<Engine::Vector2>& points);

protected:
    void OnStarted() override;
    void OnDeactivated() override;

private:
    std::shared_ptr<const CurrencyMovementSettings> SettingsOf(CurrencyMovement movement) const;
    int DisplayedCount(int amount) const;
    Engine::Task<> BeginFlight();
    Engine::Routine UnfoldAndLaunch(int count, CurrencyAnimationDatas datas, std::function<void()> onLeaving);
    Engine::Routine Fly(CurrencyAnimationDatas datas, std::function<void()> onLeaving);
    void OnArrival(const CurrencyMovementSettings& settings);
    void Bounce(const CurrencyMovementSettings& settings);
    void UpdateCounter();
    void DiscardItems();
    void EndFlightIfEmpty();
    Engine::Task<> FoldThenComplete(Engine::CompletionSource<> flight);

    std::optional<Engine::CompletionSource<>> pendingFlight_;
    /// Also counts those that have yet to appear.
    int itemsUnderWay_ = 0;
    std::vector<Engine::Handle<Engine::SceneObject>> currencyItems_;
    Engine::Tween bounceWalletSequence_;
    double lastPlayTime_ = 0;
};

}  // namespace Vellamir::WordSearch
