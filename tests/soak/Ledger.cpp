/*
 * Checks payments of consumables against what the player has earned, and logs an error when one
 * has no occasion or when an occasion is paid twice. Open subscribes Book, which asks Occasion for
 * a text naming what is being paid for and enters that text as a flag in the saves. Because the
 * flags live there, a repeated payment is noticed for as long as the saves last. WatchForWins has
 * to run while a won daily board is still in its completed phase, as daily rewards are charged to
 * the wins it counts.
 */
#include "soak/Ledger.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Time/Clock.h"
#include "WordSearch/Game/Consumables.h"
#include "WordSearch/Game/GameManager.h"

namespace Vellamir::Soak {
namespace {

using namespace WordSearch;
using Common::SaveManager;

constexpr auto UnpaidDailyWins = "ledger: unpaid daily wins";
// Holds the entry of the mission paid last, to which a later doubling advert is charged.
constexpr auto LastMission = "ledger: last mission";

bool IsEntered(const std::string& entry) {
    return SaveManager::GetBool("ledger: " + entry);
}

/// False when it was there already.
bool Enter(const std::string& entry) {
    return !IsEntered(entry) && SaveManager::SetBool("ledger: " + entry, true);
}

/// A level is the same whatever its letters. In the other modes an id serves many boards.
std::string BoardInPlay() {
    const GameManager& game = *GameManager::Instance();
    if (game.LevelMode() == LevelMode::Adventure) return game.Board()->ID();
    // The hash of the word positions tells apart boards that share an id.
    return fmt::format("{} #{:x}", game.Board()->ID(), std::hash<std::string>()(game.GetWordsPositionsAsString()));
}

// Finds a completed mission of that name that has not been paid yet. Its creation and start times
// are part of the entry, so the same mission given again later counts as a new one.
std::optional<std::string> UnpaidMission(std::string_view source) {
    for (const auto& mission : Common::MissionsManager::Instance()->VisibleMissionControllers()) {
        const std::string name = fmt::format("mission_{}", mission->Config().id);
        const std::string entry =
            fmt::format("{} of {} from {}", name, Engine::ToJson(mission->State().CreationDateTime),
                        Engine::ToJson(mission->State().StartDateTime));
        if (name != source || mission->Status() != Common::MissionStatus::Completed || IsEntered(entry)) continue;
        return SaveManager::SetString(LastMission, entry);
    }
    return std::nullopt;
}

std::optional<std::string> UnpaidDailyWin() {
    // With one win owed the count drops to 0 and the payment has its occasion. A result below 0
    // means that no win was waiting.
    const int left = SaveManager::SetInt(UnpaidDailyWins, SaveManager::GetInt(UnpaidDailyWins) - 1);
    if (left < 0) return std::nullopt;
    // The remaining count recurs from win to win, so the elapsed time is added to keep the entries
    // distinct.
    return fmt::format("daily win {} at {}", left, Engine::Service<Engine::Clock>().Elapsed().count());
}

std::string FreeCoinsPeriod() {
    // Dividing by the period gives a whole number that all moments within one period share. With 4
    // hours, hours 9 and 11 since the epoch both give 2, and hour 12 gives 3.
    const std::chrono::hours period(Common::LocalConfigManager::Instance()->ConfigData()->nbHoursBetweenFreeCoins);
    return fmt::format("free coins of period {}",
                       Engine::Service<Engine::Clock>().UtcNow().time_since_epoch() / period);
}

/// What the payment is for, worked out from the game as it stands; nothing when nothing is owed.
std::optional<std::string> Occasion(SourceType type, std::string_view source) {
    // The reward and the advert are entered separately, so a board may pay once for each.
    if (source == "board") return (type == SourceType::Ads ? "advert after " : "reward of ") + BoardInPlay();
    if (source == "star_word") return "stars of " + BoardInPlay();
    if (source == "secret_word") {
        // Takes the word found last, so at least one must have been found by the time of the
        // payment.
        return fmt::format("{} in {}", GameManager::Instance()->Board()->GetFoundWords().back(), BoardInPlay());
    }
    if (source == "dailyGift") return "gift of " + Engine::ToJson(Engine::DateTime::Now().Date());
    if (source == "free_coins_button") return FreeCoinsPeriod();
    if (source == "dailyChallengeReward") return UnpaidDailyWin();
    // Must be tested before the mission prefix: a source with both would otherwise be looked up as
    // an unpaid mission.
    if (source.ends_with("_doubled")) return "advert after " + SaveManager::GetString(LastMission);
    if (source.starts_with("mission_")) return UnpaidMission(source);
    return std::nullopt;
}

void Book(Consumable consumable, SourceType type, std::string_view source) {
    // A booster that is bought or watched for is used as it comes, and names the board it was for: one that may have
    // been left by the time its advert ends.
    const bool isBooster = consumable == Consumable::Hint || consumable == Consumable::Fan;
    // Boosters that come from a board, a doubling or a mission are earnings even when an advert
    // brought them, so they are still booked.
    const bool isBoughtBooster = isBooster && (type == SourceType::SoftCurrencyPurchase || type == SourceType::Ads) &&
                                 source != "board" && !source.ends_with("_doubled") && !source.starts_with("mission_");
    if (isBoughtBooster) return;

    const auto occasion = Occasion(type, source);
    if (!occasion) {
        Engine::EngineLog::Error(fmt::format("Paid for nothing: {} from {}", Engine::EnumName(consumable), source));
    } else if (!Enter(*occasion)) {
        Engine::EngineLog::Error("Paid twice: " + *occasion);
    }
}

}  // namespace

void Ledger::Open() {
    Consumables::ConsumableAdding().Subscribe(&Book);
}

void Ledger::WatchForWins() {
    const auto game = GameManager::Instance();
    if (!game || game->LevelMode() != LevelMode::Challenge || game->Phase() != BoardPhase::Completed) return;
    // A completed board may be seen on many calls, but Enter succeeds only on the first, so each
    // win adds one.
    if (Enter("win of " + BoardInPlay()))
        SaveManager::SetInt(UnpaidDailyWins, SaveManager::GetInt(UnpaidDailyWins) + 1);
}

}  // namespace Vellamir::Soak
