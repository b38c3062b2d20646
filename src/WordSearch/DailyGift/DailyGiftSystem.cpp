/*
 * Keeps the daily gift's rules on top of the save data. Initialize reads the settings;
 * availability then comes from comparing today's date with the saved date of the last collection.
 * PickAmount saves what it picks, and MarkGiftAsCollected clears it, so the amount survives a
 * restart in between. Changes reach subscribers in two ways: directly from the methods that alter
 * the saved date, and from Update, which notices when the calendar day turns.
 */
#include "WordSearch/DailyGift/DailyGiftSystem.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"
#include "Common/Timing/DateTimeNowProvider.h"
#include "Engine/Core/Random.h"
#include "Engine/Json/JsonTime.h"
#include "Engine/Text/Format.h"

namespace Vellamir::WordSearch {
namespace {

using namespace Engine;
using namespace Common;

// These keys name values in players' saves, so renaming one would lose what is stored under it.
// This one holds the amount picked but not yet collected.
constexpr auto LastRandomKey = "dailyGiftLastRandom";
constexpr auto LastCollectKey = "dailyGiftLastCollect";
constexpr auto IndexesKey = "dailyGiftIndexes";
constexpr auto NCollectedKey = "dailyGiftNCollected";

// Gives the indexes below count that are missing from used, highest first: count 3 with used {1}
// gives {2, 0}.
std::vector<int> UnusedIndexes(int count, const std::vector<int>& used) {
    std::vector<int> unused;
    for (int index = count - 1; index >= 0; --index) {
        if (std::ranges::count(used, index) == 0) unused.push_back(index);
    }
    return unused;
}

}  // namespace

void from_json(const Json& json, DailyGiftSystem::RemoteSettings& settings) {
    ReadField(json, "name", settings.name);
    ReadField(json, "enable", settings.enable);
    ReadField(json, "mode", settings.mode);
    ReadField(json, "amounts", settings.amounts);
}

DailyGiftSystem& DailyGiftSystem::Instance() {
    return *ResourcesTools::GetSOInstanceOrThrow<DailyGiftSystem>();
}

void DailyGiftSystem::Initialize() {
    if (state_ != InitializationState::None) {
        return Log::Warning("DailyGiftPopup: Trying to initialize twice. Action: Call Initialize only one time");
    }
    // Set before the settings are read, so a repeated call is turned away by the check above, even
    // after a failure.
    state_ = InitializationState::IsInitializing;
    try {
        remoteSettings_ = LocalConfigManager::Instance()->ParsedDailyGifts<RemoteSettings>();
        // The empty test has to come first, since the minimum of an empty range is undefined. A
        // single zero or negative amount replaces the whole list.
        if (remoteSettings_.amounts.empty() || std::ranges::min(remoteSettings_.amounts) <= 0) {
            remoteSettings_.amounts = dailyGiftAmountsFallback;
            Log::Exception(Error(fmt::format(
                "Remote settings amounts for daily gift is not set OR has negative/neutral value, using local fallback "
                "({}). Action: add \"amounts\" property to remote settings \"dailyGift\" and ensure you to use "
                "positive values",
                fmt::join(dailyGiftAmountsFallback, ", "))));
        }
    } catch (...) {
        // A failure switches the gift off instead of reaching the caller; the state still ends as
        // Initialized.
        remoteSettings_.enable = false;
        Log::Exception(
            Error("Fail to initialize DailyGiftPopup. Action: check remote settings and buttons serialization.",
                  std::current_exception()));
    }
    state_ = InitializationState::Initialized;
}

bool DailyGiftSystem::HasGiftAvailable() const {
    // Dates are compared, not elapsed hours: a gift collected at 23:50 is followed by the next one
    // ten minutes later. With the clock set back to an earlier day, none is available.
    return IsEnable() && DateTimeNowProvider::GetNow().Date() > LastCollectDateTime().Date();
}

DateTime DailyGiftSystem::NextAvailableDateTime() const {
    return LastCollectDateTime().Date().AddDays(1);
}

TimeSpan DailyGiftSystem::TimeSpan() const {
    return NextAvailableDateTime() - DateTimeNowProvider::GetNow();
}

int DailyGiftSystem::PickAmount() {
    if (SavedAmount() > 0) {
        Log::Info("DailyGift: User does not collect previous random amount, recover previous amount");
    } else {
        Log::Info("DailyGift: Get next amount");
        // The pick is written to the save at once, so asking again cannot draw a better amount.
        SetSavedAmount(remoteSettings_.amounts.at(NextAmountIndex()));
    }
    return SavedAmount();
}

// Although const, this advances the saved index list in the two modes that use it, so it is to be
// called once per new pick.
int DailyGiftSystem::NextAmountIndex() const {
    const AmountsMode mode = remoteSettings_.mode;
    const int count = static_cast<int>(remoteSettings_.amounts.size());
    Log::Info(Format("Get amount with mode {0}", mode));

    if (mode != AmountsMode::Cycle && mode != AmountsMode::ControlledRandom) {
        if (mode != AmountsMode::FullyRandom) {
            Log::Exception(Error(Format(
                "mode {0} not handled. Falling back to FullRandom mode. Action: implement behaviour for this mode or "
                "check remote settings \"{1}\" to ensure you are using a valid mode",
                mode, "dailyGift")));
        }
        return Random::Shared().Range(0, count);
    }

    // A list longer than the amounts is left from a time when there were more of them.
    auto used = SaveManager::TryGetArray<int>(IndexesKey).value_or(std::vector<int>());
    // A full list starts a new round. With three amounts, Cycle sees sizes 0, 1 and 2 and gives
    // those indexes, then clears the list and gives 0 again.
    if (std::ssize(used) >= count) used.clear();

    // Never empty here, as used is shorter than count and so leaves at least one index out.
    const std::vector<int> unused = UnusedIndexes(count, used);
    used.push_back(mode == AmountsMode::Cycle ? static_cast<int>(used.size())
                                              : unused.at(Random::Shared().Range(0, static_cast<int>(unused.size()))));
    return SaveManager::SetArray(IndexesKey, used).back();
}

// The save is updated before the event is raised, so subscribers that ask for availability see the
// new state.
void DailyGiftSystem::MarkGiftAsCollected() {
    SetSavedAmount(-1);
    SetLastCollectDateTime(DateTimeNowProvider::GetNow());
    SetNCollectedGift(SaturatingAdd(NCollectedGift(), 1));
    updated_.Raise(*this);
}

void DailyGiftSystem::ForceAvailability() {
    SetSavedAmount(-1);
    // The earliest date lies before today, so the gift becomes available if the system is enabled.
    // The collected count and the index list stay as they were.
    SetLastCollectDateTime(DateTime::MinValue());
    updated_.Raise(*this);
}

DateTime DailyGiftSystem::LastCollectDateTime() {
    const auto stored = SaveManager::TryGetObject<DateTime>(LastCollectKey);
    // Reading has a side effect: with nothing stored, the current time is saved as if a gift had
    // just been collected.
    return stored ? *stored : SaveManager::SetObject(LastCollectKey, DateTimeNowProvider::GetNow());
}

void DailyGiftSystem::SetLastCollectDateTime(DateTime time) {
    SaveManager::SetObject(LastCollectKey, time);
}

int DailyGiftSystem::SavedAmount() {
    return SaveManager::GetInt(LastRandomKey, -1);
}

void DailyGiftSystem::SetSavedAmount(int amount) {
    SaveManager::SetInt(LastRandomKey, amount);
}

int DailyGiftSystem::NCollectedGift() {
    return SaveManager::GetInt(NCollectedKey);
}

void DailyGiftSystem::SetNCollectedGift(int count) {
    SaveManager::SetInt(NCollectedKey, count);
}

Event<DailyGiftSystem&>& DailyGiftSystem::Updated() {
    // The starting state is recorded when watching begins, so that Update reports changes from
    // that point on.
    if (UpdateService::Add(this)) previousHasGiftAvailable_ = HasGiftAvailable();
    return updated_;
}

void DailyGiftSystem::Update() {
    if (!updated_.HasSubscribers()) {
        // Stops the watching once nobody listens; the next call to Updated starts it again.
        UpdateService::Remove(this);
        return;
    }
    const bool available = HasGiftAvailable();
    // The new state is stored before raising, so each change is reported once, in either
    // direction.
    if (std::exchange(previousHasGiftAvailable_, available) != available) updated_.Raise(*this);
}

}  // namespace Vellamir::WordSearch
