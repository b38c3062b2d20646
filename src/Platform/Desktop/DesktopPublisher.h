#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Lifetime.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Tasks/Routine.h"

namespace Vellamir::Platform {

/// What the publisher puts on screen. The game draws it, in its own look.
struct PublisherViews {
    /// Completes with whether the break was sat through.
    std::function<Engine::Task<bool>()> advertBreak;
    std::function<void()> privacyPolicy;
    std::function<void()> termsAndConditions;
};

/// The publisher's services without a network: a rewarded advert is a short break, other adverts show nothing, and
/// signals go to the log. As nothing leaves the machine, there is no consent to ask for.
class DesktopPublisher final : public Engine::Publisher, public Engine::Lifetime {
public:
    explicit DesktopPublisher(PublisherViews views);

    /// A request during a break is answered with "not watched", so one break never pays twice.
    void ShowRewardedAd(AdvertCallback done, bool showError) override;
    Engine::Task<> ShowInterstitial(Engine::Seconds delay) override;
    Engine::Task<bool> ShowBanner(Engine::BannerOptions options) override;
    void HideBanner(bool /*keepCached*/) override {}
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void SignalHappyMoment(const std::string& id, Engine::Seconds delay) override;
    void ShowPrivacyPolicy() override { views_.privacyPolicy(); }
    void ShowTermsAndConditions() override { views_.termsAndConditions(); }
    Engine::Task<> ServicesReady() override { return Engine::CompletedTask(); }
    Engine::Event<>& SceneChanged() override { return sceneChanged_; }

private:
    Engine::Routine RunBreak(AdvertCallback done);
    Engine::Routine AnnounceScene(int index);

    PublisherViews views_;
    Engine::Event<> sceneChanged_;
    bool inBreak_ = false;
};

}  // namespace Vellamir::Platform
