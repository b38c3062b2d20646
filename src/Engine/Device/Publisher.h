#pragma once

#include <functional>
#include <map>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/Clock.h"

namespace Vellamir::Engine {

enum class BannerPosition { Bottom, Top };

struct BannerOptions {
    BannerPosition position = BannerPosition::Bottom;
    /// Shrinks the game's view, so that the banner covers none of it.
    bool adjustViewport = false;
    bool mediumRectangle = false;
    bool stretched = true;
};

/// The publisher's adverts, analytics and legal pages; reach them with `Service<Publisher>()`.
class Publisher {
public:
    using AdvertCallback = std::function<void(bool watched)>;

    virtual ~Publisher() = default;

    /// Calls `done` exactly once, on a later frame, with whether the advert was watched to its end. The caller may be
    /// gone by then: capture a `Handle`, or await `WatchRewardedAd`. `showError` tells the player when there is none.
    virtual void ShowRewardedAd(AdvertCallback done, bool showError = true) = 0;
    /// The same as a task.
    Task<bool> WatchRewardedAd(bool showError = true);

    /// Completes when the advert is over.
    virtual Task<> ShowInterstitial(Seconds delay = {}) = 0;
    /// Gives whether a banner is now on screen.
    virtual Task<bool> ShowBanner(BannerOptions options = {}) = 0;
    virtual void HideBanner(bool keepCached = true) = 0;

    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters = {}) = 0;
    /// Says that the player has just had a success.
    virtual void SignalHappyMoment(const std::string& id, Seconds delay = {}) = 0;

    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsAndConditions() = 0;

    /// Completes once the services are up and any question of consent is settled. Asking late misses nothing.
    virtual Task<> ServicesReady() = 0;
    /// Raised when a scene has replaced the first one and its components have started.
    virtual Event<>& SceneChanged() = 0;
};

}  // namespace Vellamir::Engine
