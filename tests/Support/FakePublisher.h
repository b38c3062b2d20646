/*
 * Takes the place of the engine's publisher and keeps what the game asked of it in public fields
 * for a test to read. Most requests are answered at once, but a rewarded advert waits in a queue
 * until FinishAdvert runs its callback, and ServicesReady hands out the task of a source that the
 * test completes itself.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"

namespace Vellamir::Testing {

/// Records what it is asked, and holds each rewarded advert until the test ends it.
class FakePublisher final : public Engine::Publisher {
public:
    /// Makes one the publisher of this run.
    static FakePublisher& Install() {
        // The local pointer ends here, so the returned reference relies on Provide keeping its own
        // share.
        const auto publisher = std::make_shared<FakePublisher>();
        Engine::Provide<Engine::Publisher>(publisher);
        return *publisher;
    }

    /// Ends the oldest rewarded advert.
    void FinishAdvert(bool watched) {
        // With no advert waiting, at(0) throws. The callback leaves the queue before it runs, so
        // it can ask for another advert without disturbing this one's removal.
        const AdvertCallback done = std::move(adverts.at(0));
        adverts.pop_front();
        done(watched);
    }

    void ShowRewardedAd(AdvertCallback done, bool /*showError*/) override { adverts.push_back(std::move(done)); }
    Engine::Task<> ShowInterstitial(Engine::Seconds /*delay*/) override {
        ++interstitials;
        return Engine::CompletedTask();
    }
    Engine::Task<bool> ShowBanner(Engine::BannerOptions /*options*/) override {
        // The assignment is also the result: the banner is marked as shown and the task yields
        // true.
        return Engine::FromResult(bannerShown = true);
    }
    void HideBanner(bool /*keepCached*/) override { bannerShown = false; }
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& /*parameters*/) override {
        events.push_back(name);
    }
    void SignalHappyMoment(const std::string& id, Engine::Seconds /*delay*/) override { happyMoments.push_back(id); }
    void ShowPrivacyPolicy() override { pages.emplace_back("privacy"); }
    void ShowTermsAndConditions() override { pages.emplace_back("terms"); }
    Engine::Task<> ServicesReady() override { return ready.GetTask(); }
    Engine::Event<>& SceneChanged() override { return sceneChanged; }

    std::deque<AdvertCallback> adverts;
    int interstitials = 0;
    bool bannerShown = false;
    std::vector<std::string> events;
    std::vector<std::string> happyMoments;
    std::vector<std::string> pages;
    Engine::CompletionSource<> ready;
    Engine::Event<> sceneChanged;
};

}  // namespace Vellamir::Testing
