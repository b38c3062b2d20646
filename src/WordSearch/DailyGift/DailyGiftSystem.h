#pragma once

#include <string>
#include <vector>

#include "Common/Services/InitializationState.h"
#include "Common/Services/UpdateService.h"
#include "Common/UI/Text/ITimeSpanProvider.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::WordSearch {

/// Decides whether today's gift of coins is waiting, and how large it is. Days are the local calendar's, and a new
/// player's first gift comes on the day after it is first asked about.
class DailyGiftSystem final : public Engine::Asset, public Common::ITimeSpanProvider, public Common::IUpdatable {
public:
    enum class AmountsMode {
        FullyRandom = 0,
        /// Every amount comes once before any repeats.
        ControlledRandom = 1,
        Cycle = 2,
    };

    /// The configuration key "dailyGift".
    struct RemoteSettings {
        std::string name;
        bool enable = false;
        AmountsMode mode = AmountsMode::FullyRandom;
        std::vector<int> amounts;
    };

    std::vector<int> dailyGiftAmountsFallback{250, 500, 750};

    static DailyGiftSystem& Instance();

    void Initialize();
    Common::InitializationState InitializationState() const { return state_; }

    bool IsEnable() const { return remoteSettings_.enable; }
    bool HasGiftAvailable() const;
    Engine::DateTime NextAvailableDateTime() const;
    /// Until then; negative once the gift is waiting.
    Engine::TimeSpan TimeSpan() const override;

    /// The same amount until the gift is collected.
    int PickAmount();
    /// Pays nothing.
    void MarkGiftAsCollected();
    /// For developers.
    void ForceAvailability();

    static Engine::DateTime LastCollectDateTime();
    static void SetLastCollectDateTime(Engine::DateTime time);
    /// -1 when none has been picked.
    static int SavedAmount();
    static void SetSavedAmount(int amount);
    static int NCollectedGift();
    static void SetNCollectedGift(int count);

    /// Raised when the gift comes or goes. The calendar is watched only while it has subscribers.
    Engine::Event<DailyGiftSystem&>& Updated();
    void Update() override;

private:
    void OnDeactivated() override { Common::UpdateService::Remove(this); }
    int NextAmountIndex() const;

    Engine::Event<DailyGiftSystem&> updated_;
    RemoteSettings remoteSettings_;
    Common::InitializationState state_ = Common::InitializationState::None;
    bool previousHasGiftAvailable_ = false;
};

}  // namespace Vellamir::WordSearch
