#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Common/Rewards/RewardsManager.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Testing {

/// Knows coins, and skins by name. It records what it pays, and holds each popup until the test closes it.
class FakeRewardsHandler final : public Common::IRewardsManagerHandler {
public:
    static FakeRewardsHandler& Install() {
        const auto handler = std::make_shared<FakeRewardsHandler>();
        Common::RewardsManager::Instance().Initialize(handler);
        return *handler;
    }

    Config GetConfig() const override {
        return {{"COIN", {.Suffix = "_COIN", .HasAmount = true}}, {"SKIN", {.Suffix = "_SKIN"}}};
    }
    void GiveReward(const Common::Reward& reward, const std::string& sourceName) override {
        if (reward.type != "COIN" && reward.type != "SKIN") throw Engine::Error("Unsupported");
        paid.push_back(reward.Id() + " for " + sourceName);
    }
    Engine::Task<> OpenRewardPopup(Common::Reward /*reward*/, std::string /*rewardedAdsContext*/,
                                   std::string /*claimPrecizeContext*/, bool /*allowDouble*/) override {
        return popups.emplace_back().GetTask();
    }

    std::vector<std::string> paid;
    std::deque<Engine::CompletionSource<>> popups;
};

}  // namespace Vellamir::Testing
