/*
 * Builds the reward's id and answers questions about its type. Nothing from the config is stored
 * in the reward: each call looks the type up again through RewardsManager, which must be
 * initialized by then.
 */
#include "Common/Rewards/Reward.h"

#include "Common/Rewards/RewardsManager.h"

namespace Vellamir::Common {
namespace {

RewardConfig ConfigOf(const Reward& reward) {
    return RewardsManager::Instance().GetConfigForType(reward.type);
}

}  // namespace

Reward::Reward(std::string rewardType, std::string rewardName, int count)
    : type(std::move(rewardType)), name(std::move(rewardName)), amount(count) {}

Reward::Reward(std::string rewardType, int count) : type(std::move(rewardType)), amount(count) {}

std::string Reward::Id() const {
    // A name takes precedence over the amount, whatever HasAmount says. With no name, amount 25
    // and suffix "_COIN" give "25_COIN".
    return (name.empty() ? std::to_string(amount) : name) + Suffix();
}

std::string Reward::Suffix() const {
    return ConfigOf(*this).Suffix;
}

std::string Reward::SpriteName() const {
    return ConfigOf(*this).SpriteName;
}

bool Reward::HasAmount() const {
    return ConfigOf(*this).HasAmount;
}

bool Reward::CanBeMultiplied() const {
    return ConfigOf(*this).CanBeMultiplied;
}

}  // namespace Vellamir::Common
