/*
 * Turns a reward id, a prefix and a suffix joined by '_', into a reward. The prefix selects the
 * type; the suffix is an amount for coins, fans and hints, which are copied from templates, while
 * for the other types the whole id names a registered asset. `CreateRewardFromID` keeps each
 * result by its id, so later calls share one object. Malformed or unknown ids throw, whereas an
 * asset that fails to load gives null and a warning.
 */
#include "WordSearch/Datas/Rewards/RewardBuilder.h"

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Common/Services/ResourcesTools.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Error.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::WordSearch {
namespace {

// Makes a new object, so that the template keeps its own amount and can serve other ids. Only the
// fields set here are carried over; one added to the templates needs a line here too.
template <class Kind>
std::shared_ptr<Kind> FromTemplate(const std::shared_ptr<Kind>& source, int amount) {
    const Engine::Handle<Kind> model = source.get();
    return Engine::Asset::Create<Kind>([&](Kind& reward) {
        reward.amount = amount;
        reward.image = model->image;
        reward.name = model->name;
    });
}

// Only engine errors become null; any other exception passes through.
template <class Kind>
std::shared_ptr<Kind> TryLoad(const std::string& rewardID) {
    try {
        return Common::ResourcesTools::GetSOInstanceOrThrow<Kind>(rewardID);
    } catch (const Engine::Error& error) {
        Common::Log::Warning(error.what());
        return nullptr;
    }
}

// Reads what follows the last '_', so an id ending in "_50" gives 50. `Build` calls this after the
// type is known, when the id surely has a '_'.
int ParseAmount(const std::string& rewardID) {
    if (const auto amount = Engine::Strings::ParseInt(rewardID.substr(rewardID.rfind('_') + 1))) return *amount;
    throw Engine::FormatError(
        fmt::format("Failed to parse amount from rewardID \"{}\" and is not a background or a mode.", rewardID));
}

}  // namespace

// Needs `AddRewardAssets` to have run, as that registers the builder along with its templates.
RewardBuilder& RewardBuilder::Instance() {
    return *Common::ResourcesTools::GetSOInstanceOrThrow<RewardBuilder>();
}

// A missing '_' throws, but an unknown prefix gives `EMPTY`, which leaves it to the caller to
// refuse the id.
RewardType RewardBuilder::GetRewardTypeFromID(std::string_view rewardID) {
    const std::size_t separator = rewardID.rfind('_');
    if (separator == std::string_view::npos) {
        throw Engine::ArgumentError(fmt::format("The reward id \"{}\" has no '_'", rewardID));
    }
    for (const auto& [prefix, type] : RewardPrefixesToRewardTypes) {
        if (prefix == rewardID.substr(0, separator)) return type;
    }
    return RewardType::EMPTY;
}

// The inverse of `GetRewardTypeFromID`, provided that the suffix holds no '_'. Should several
// prefixes share a type, the first in the table is used.
std::string RewardBuilder::MakeRewardID(RewardType type, std::string_view suffix) {
    for (const auto& [prefix, prefixType] : RewardPrefixesToRewardTypes) {
        if (prefixType == type) return fmt::format("{}_{}", prefix, suffix);
    }
    throw Engine::ArgumentError("There is no reward type " + Engine::EnumName(type));
}

std::shared_ptr<Reward> RewardBuilder::CreateRewardFromID(const std::string& rewardID,
                                                          RewardProgressionType progression) {
    if (const auto cached = idToRewards_.find(rewardID); cached != idToRewards_.end()) return cached->second;
    // `Build` runs before the insertion, so an id that throws leaves no entry and is tried again
    // next time. A null from a failed load is kept, so its warning is not repeated.
    return idToRewards_.emplace(rewardID, Build(rewardID, progression)).first->second;
}

std::shared_ptr<Reward> RewardBuilder::Build(const std::string& rewardID, RewardProgressionType progression) const {
    switch (GetRewardTypeFromID(rewardID)) {
        case RewardType::COIN: return CreateCoinRewardAsset(ParseAmount(rewardID), progression);
        case RewardType::FAN: return CreateFanRewardAsset(ParseAmount(rewardID));
        case RewardType::HINT: return CreateHintRewardAsset(ParseAmount(rewardID));
        case RewardType::BACKGROUND: return TryGetBackgroundReward(rewardID);
        case RewardType::MODE: return TryGetModeReward(rewardID);
        case RewardType::FEATURE: return TryGetFeatureReward(rewardID);
        case RewardType::EMPTY: break;
    }
    // Reached for an unknown prefix, which arrives here as `EMPTY`.
    throw Engine::ArgumentError(fmt::format("Failed to create reward from id \"{}\".", rewardID));
}

// Only the look depends on the progression: `Normal` takes the "coin" picture and the others take
// "coins".
std::shared_ptr<CoinReward> RewardBuilder::CreateCoinRewardAsset(int amount, RewardProgressionType progression) const {
    const bool isNormal = progression == RewardProgressionType::Normal;
    return FromTemplate(isNormal ? normalCoinTemplate : intermediaryAndMajorCoinTemplate, amount);
}

std::shared_ptr<FanReward> RewardBuilder::CreateFanRewardAsset(int amount) const {
    return FromTemplate(fanTemplate, amount);
}

std::shared_ptr<HintReward> RewardBuilder::CreateHintRewardAsset(int amount) const {
    return FromTemplate(hintTemplate, amount);
}

// The full id, prefix included, is the asset's name, as `AddBackground` registered it.
std::shared_ptr<BackgroundReward> RewardBuilder::TryGetBackgroundReward(const std::string& rewardID) {
    return TryLoad<BackgroundReward>(rewardID);
}

std::shared_ptr<ModeReward> RewardBuilder::TryGetModeReward(const std::string& rewardID) {
    return TryLoad<ModeReward>(rewardID);
}

std::shared_ptr<FeatureReward> RewardBuilder::TryGetFeatureReward(const std::string& rewardID) {
    return TryLoad<FeatureReward>(rewardID);
}

}  // namespace Vellamir::WordSearch
