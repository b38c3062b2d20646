#include "WordSearch/Startup/LoadSteps.h"

#include <fmt/format.h>

#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Sounds/SoundsManager.h"
#include "WordSearch/Collections/CollectionsConfig.h"
#include "WordSearch/DailyGift/DailyGiftSystem.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/Startup/LocalizationConfigLoader.h"
#include "WordSearch/Themes/ThemesConfig.h"

namespace Vellamir::WordSearch {
namespace {

using Common::SaveManager;
using Engine::Task;
namespace Log = Common::Log;

/// A step that is over as soon as `work` returns.
std::function<Task<>()> AtOnce(std::function<void()> work) {
    return [run = std::move(work)] {
        run();
        return Engine::CompletedTask();
    };
}

/// The four keys are where earlier versions kept the amounts. They count only while there is no inventory.
void InitializeConsumables() {
    const Consumables::Amounts amounts{
        {Consumable::Coin, SaveManager::GetInt("coin", GameSettings::InitialCoinsAmount())},
        {Consumable::Star, SaveManager::GetInt("star", GameSettings::InitialStarAmount())},
        {Consumable::Fan, SaveManager::GetInt("ventilo", GameSettings::InitialFanAmount())},
        {Consumable::Hint, SaveManager::GetInt("hint", GameSettings::InitialHintAmount())}};
    Consumables::Initialize(GetConsumableType, amounts);
    Log::Info(
        fmt::format("[Debug]: Consumables initialized with Coins = {}", Consumables::GetAmount(Consumable::Coin)));
    Log::Info(
        fmt::format("[Debug]: Consumables initialized with Stars = {}", Consumables::GetAmount(Consumable::Star)));
}

}  // namespace

// Each is an id, the work, and the ids that must have finished first. They are started in this order.
std::vector<Common::LoadStep> LoadSteps() {
    return {
        {"SoundsManager", [] { return Common::SoundsManager::Instance().Initialize(); }},
        {"Log", AtOnce(Log::Initialize)},
        {"DailyGiftSystem", AtOnce([] { DailyGiftSystem::Instance().Initialize(); })},
        {"ThemesConfig", [] { return ThemesConfig::Instance()->Initialize(); }},
        {"LevelConfigsManager", [] { return LevelConfigsManager::Instance()->Initialize(); }, {"ThemesConfig"}},
        {"CollectionsConfig", [] { return CollectionsConfig::Instance()->Initialize(); }, {"ConsumablesManager"}},
        {"LocalizationConfigLoader", [] { return LocalizationConfigLoader::Instance()->Initialize(); }},
        {"GameSettings", [] { return GameSettings::Initialize(); }},
        {"ConsumablesManager", AtOnce(InitializeConsumables), {"GameSettings"}},
    };
}

}  // namespace Vellamir::WordSearch
