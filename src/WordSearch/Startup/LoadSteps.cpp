/*
 * Lists the start-up work as named steps, each with the steps it has to wait for, and leaves the
 * running of them to the loading screen. Work that is over when its call returns is wrapped by
 * AtOnce, so that it has the same form as the asynchronous steps. The order of the list says
 * nothing about which step ends first, so a step that uses another's result has to name it.
 */
#include "WordSearch/Startup/LoadSteps.h"

#include <fmt/format.h>

#include "Common/LifeCycle/CurrentUserLifeCycleManager.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/NotificationTools/AndroidNotificationSystem.h"
#include "Common/NotificationTools/NotificationsManager.h"
#include "Common/Rewards/RewardsManager.h"
#include "Common/Rewards/UnlockablesManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Sounds/SoundsManager.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Missions/WordSearchMissionsManagerHandler.h"
#include "WordSearch/Reward/WordSearchRewardsManagerHandler.h"
#include "WordSearch/Startup/LifeCycleCatchUp.h"
#include "WordSearch/Startup/LocalizationConfigLoader.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

using Common::SaveManager;
using Engine::Task;
namespace Log = Common::Log;

/// A step that is over as soon as `work` returns.
std::function<Task<>()> AtOnce(std::function<void()> work) {
    // The lambda owns the work, since it is run long after this function has returned. It is not a
    // coroutine, so an exception from the work leaves the call itself and not the task.
    return [run = std::move(work)] {
        run();
        return Engine::CompletedTask();
    };
}

void InitializeNotifications() {
    using namespace Common::Notifications;
    NotificationsManager::SetNotificationSystem(Android::AndroidNotificationSystem::Instance());
}

void InitializeRewards() {
    Common::RewardsManager::Instance().Initialize(std::make_shared<WordSearchRewardsManagerHandler>());
}

// Hands back the manager's own task, so the step lasts until that task ends; the rewards step
// above is over on return.
Task<> InitializeMissions() {
    return Common::MissionsManager::Instance()->Initialize(std::make_shared<WordSearchMissionsManagerHandler>());
}

void InitializeLifeCycle() {
    // The function is passed, not called, which leaves it to the manager to ask for a made-up
    // history if it needs one.
    Common::CurrentUserLifeCycleManager::Initialize(CatchUpLifeCycle);
    Log::Info(
        fmt::format("[Debug]: CurrentUserLifeCycleManager initialized with UserDatas.Level = {}", UserDatas::Level()));
}

/// The four keys are where earlier versions kept the amounts. They count only while there is no inventory.
void InitializeConsumables() {
    // The second argument is used where the save has no such key: a stored "coin" of 50 gives 50,
    // and without it the starting amount counts. The starting amounts are read in either case,
    // which is why this step has to wait for GameSettings.
    const Consumables::Amounts amounts{
        {Consumable::Coin, SaveManager::GetInt("coin", GameSettings::InitialCoinsAmount())},
        {Consumable::Star, SaveManager::GetInt("star", GameSettings::InitialStarAmount())},
        {Consumable::Fan, SaveManager::GetInt("ventilo", GameSettings::InitialFanAmount())},
        {Consumable::Hint, SaveManager::GetInt("hint", GameSettings::InitialHintAmount())}};
    // The log lines below read the amounts back, so they must follow this call. They show what is
    // really held, which can differ from the amounts passed in.
    Consumables::Initialize(GetConsumableType, amounts);
    Log::Info(
        fmt::format("[Debug]: Consumables initialized with Coins = {}", Consumables::GetAmount(Consumable::Coin)));
    Log::Info(
        fmt::format("[Debug]: Consumables initialized with Stars = {}", Consumables::GetAmount(Consumable::Star)));
}

}  // namespace

// Each is an id, the work, and the ids that must have finished first. They are started in this order.
std::vector<Common::LoadStep> LoadSteps() {
    // A step may wait for one further down: MissionsManager names LevelConfigsManager, and
    // CollectionsConfig names ConsumablesManager. The two long chains are ThemesConfig,
    // LevelConfigsManager, MissionsManager and GameSettings, ConsumablesManager,
    // CollectionsConfig. The ids are plain strings, so a renamed step has to be renamed in these
    // lists too.
    return {
        {"SoundsManager", [] { return Common::SoundsManager::Instance().Initialize(); }},
        {"NotificationsManager", AtOnce(InitializeNotifications)},
        {"Log", AtOnce(Log::Initialize)},
        {"DailyGiftSystem", AtOnce([] { DailyGiftSystem::Instance().Initialize(); })},
        {"UnlockablesManager", AtOnce(Common::UnlockablesManager::Initialize)},
        {"RewardsManager", AtOnce(InitializeRewards)},
        {"MissionsManager", InitializeMissions, {"RewardsManager", "LevelConfigsManager"}},
        {"CurrentUserLifeCycleManager", AtOnce(InitializeLifeCycle)},
        {"ThemesConfig", [] { return ThemesConfig::Instance()->Initialize(); }},
        {"LevelConfigsManager", [] { return LevelConfigsManager::Instance()->Initialize(); }, {"ThemesConfig"}},
        {"CollectionsConfig", [] { return CollectionsConfig::Instance()->Initialize(); }, {"ConsumablesManager"}},
        {"LocalizationConfigLoader", [] { return LocalizationConfigLoader::Instance()->Initialize(); }},
        {"GameSettings", [] { return GameSettings::Initialize(); }},
        {"ConsumablesManager", AtOnce(InitializeConsumables), {"GameSettings"}},
    };
}

}  // namespace Vellamir::WordSearch
