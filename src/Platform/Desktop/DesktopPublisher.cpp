/*
 * Answers the publisher's requests with the game's own views and the log. A rewarded advert runs
 * as a routine that waits for the break and then calls back, and `inBreak_` is shared by these
 * routines so that one break runs at a time. Loaded scenes, except index 0, are announced at the
 * end of the frame.
 */
#include "Platform/Desktop/DesktopPublisher.h"

#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::Platform {

namespace EngineLog = Engine::EngineLog;

DesktopPublisher::DesktopPublisher(PublisherViews views) : views_(std::move(views)) {
    Engine::Scenes::Loaded().Subscribe(this, &DesktopPublisher::AnnounceScene);
}

void DesktopPublisher::ShowRewardedAd(AdvertCallback done, bool /*showError*/) {
    RunBreak(std::move(done));
}

Engine::Routine DesktopPublisher::RunBreak(AdvertCallback done) {
    bool watched = false;
    if (!std::exchange(inBreak_, true)) {
        try {
            watched = co_await views_.advertBreak();
        } catch (...) {
            // `watched` is still false here, so a failed break is answered, but not rewarded.
            EngineLog::Exception(std::current_exception());
        }
        // Cleared before the callback, which may then ask for another break.
        inBreak_ = false;
    }
    // A refused request waits too, so its callback does not run inside the request.
    co_await Engine::NextFrame();
    if (done) done(watched);
}

Engine::Task<> DesktopPublisher::ShowInterstitial(Engine::Seconds /*delay*/) {
    return Engine::CompletedTask();
}

Engine::Task<bool> DesktopPublisher::ShowBanner(Engine::BannerOptions /*options*/) {
    return Engine::FromResult(false);
}

void DesktopPublisher::LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    EngineLog::Info(fmt::format("[Publisher] Event {} {}", name, parameters));
}

void DesktopPublisher::SignalHappyMoment(const std::string& id, Engine::Seconds /*delay*/) {
    EngineLog::Info(fmt::format("[Publisher] Happy moment {}", id));
}

Engine::Routine DesktopPublisher::AnnounceScene(int index) {
    if (index == 0) co_return;
    co_await Engine::EndOfFrame();
    sceneChanged_.Raise();
}

}  // namespace Vellamir::Platform
