/*
 * Turns id strings into rewards, hands them to the game's handler and opens their popups.
 * ParseRewards matches ids against the suffixes in the handler's config, and GiveRewards pays what
 * came out of it. In both, one bad entry is logged and the rest go on. ClaimThenDisplay pays
 * everything before Display opens the first popup.
 */
#include "Common/Rewards/RewardsManager.h"

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

Reward ParseReward(const std::string& type, const RewardConfig& config, std::string_view prefix) {
    // For a type without amounts the whole prefix is the name, and the constructor's default sets
    // the amount to 1.
    if (!config.HasAmount) return {type, std::string(prefix)};

    const std::optional<int> amount = Strings::ParseInt(prefix);
    if (!amount) throw FormatError(fmt::format("\"{}\" is not an amount", prefix));
    // Zero and negative numbers parse well as integers, so they need a check of their own. This
    // error, like the one above, ends up in the warning of ParseRewards.
    if (*amount < 1) {
        throw Error(fmt::format(
            "Invalid number of {0}: {1}. Action: check that the number of {0} is valid before calling this method.",
            type, *amount));
    }
    return {type, *amount};
}

/// A reward of an unknown type has no id, and that is the very reward that fails to be given.
std::string IdOrDescription(const Reward& reward) {
    try {
        return reward.Id();
    } catch (const Error&) {
        return (reward.name.empty() ? std::to_string(reward.amount) : reward.name) + " " + reward.type;
    }
}

}  // namespace

RewardsManager& RewardsManager::Instance() {
    return PerRun<RewardsManager>();
}

void RewardsManager::Initialize(std::shared_ptr<IRewardsManagerHandler> handler) {
    // A null handler leaves the manager uninitialized, so a later call can still supply one.
    if (!handler_) handler_ = std::move(handler);
}

InitializationState RewardsManager::InitializationState() const {
    // The handler arrives in a single step, so IsInitializing is never reported.
    return handler_ ? InitializationState::Initialized : InitializationState::None;
}

IRewardsManagerHandler& RewardsManager::Handler() const {
    ThrowIfNotInitialized();
    return *handler_;
}

RewardConfig RewardsManager::GetConfigForType(const std::string& type) const {
    for (const auto& [candidate, config] : Handler().GetConfig()) {
        // Returns a copy, because the list being searched is a temporary. If a type is listed
        // twice, the first entry counts.
        if (candidate == type) return config;
    }
    throw Error(fmt::format("No config found for reward type \"{}\". Action: add it to the config.", type));
}

std::vector<Reward> RewardsManager::ParseRewards(const std::vector<std::string>& rewardIDs) const {
    // Fetched once for all the ids. This also makes an uninitialized manager throw here, outside
    // the try, even for an empty list.
    const IRewardsManagerHandler::Config configs = Handler().GetConfig();
    std::vector<Reward> rewards;
    for (const std::string& id : rewardIDs) {
        const std::string_view trimmed = Strings::Trim(id);
        // The try spans all types of one id: a bad amount ends the search for that id, but rewards
        // it has already yielded stay in the list.
        try {
            for (const auto& [type, config] : configs) {
                // An id that ends in no known suffix yields nothing and is not logged.
                if (!trimmed.ends_with(config.Suffix)) continue;
                // With suffix "_COIN", "25_COIN" leaves "25" to be parsed.
                rewards.push_back(ParseReward(type, config, trimmed.substr(0, trimmed.size() - config.Suffix.size())));
            }
        } catch (const Error& error) {
            Log::Warning(fmt::format("Failed to parse reward {}. Reason: {}. We will ignore this reward and continue.",
                                     id, error.what()));
        }
    }
    return rewards;
}

std::vector<Reward> RewardsManager::GiveRewards(const std::vector<std::string>& rewardIDs,
                                                const std::string& sourceName) const {
    return GiveRewards(ParseRewards(rewardIDs), sourceName);
}

std::vector<Reward> RewardsManager::GiveRewards(const std::vector<Reward>& rewards,
                                                const std::string& sourceName) const {
    std::vector<Reward> given;
    for (const Reward& reward : rewards) {
        try {
            Handler().GiveReward(reward, sourceName);
            // Reached only if the handler did not throw, so the result holds just what was paid.
            given.push_back(reward);
        } catch (const std::exception& error) {
            // Read from the field, since Handler() would throw again when there is none. The
            // message names the handler's actual class, not the interface.
            const IRewardsManagerHandler* handler = handler_.get();
            Log::Warning(fmt::format(
                "Failed to give reward {} to user. Reason: {} {}. We will ignore this reward and continue.",
                IdOrDescription(reward), error.what(), handler ? TypeName(typeid(*handler)) : "(no handler)"));
        }
    }
    return given;
}

Task<> RewardsManager::ClaimThenDisplay(std::vector<Reward> rewards, std::string rewardedAdsContext,
                                        std::string claimPrecizeContext, bool allowDouble) const {
    ThrowIfNotInitialized();
    // Each reward goes back to its id and is parsed again, so what is paid is what ParseRewards
    // makes of that id, while Display gets the rewards as they were passed in.
    for (const Reward& reward : rewards) GiveRewards(std::vector{reward.Id()}, claimPrecizeContext);
    co_await Display(rewards, rewardedAdsContext, claimPrecizeContext, allowDouble);
}

Task<> RewardsManager::Display(std::vector<Reward> rewards, std::string rewardedAdsContext,
                               std::string claimPrecizeContext, bool allowDouble) const {
    ThrowIfNotInitialized();
    for (const Reward& reward : rewards) {
        // The arguments are taken by value so that they live on in the coroutine while it waits
        // for each popup.
        co_await handler_->OpenRewardPopup(reward, rewardedAdsContext, claimPrecizeContext, allowDouble);
    }
}

void RewardsManager::ThrowIfNotInitialized() const {
    if (handler_) return;
    throw InvalidOperationError(
        "Trying to use RewardsManager before it has been initialized. Action: call Initialize before using it.");
}

}  // namespace Vellamir::Common
