/*
 * Feeds a duration view from a provider, at once when the provider is set and then each time a
 * period of unscaled time has passed. The provider is either a shared object kept here or a handle
 * to one that lives elsewhere, and the shared one wins when both are present. Every refresh goes
 * through one method, which also restarts the period.
 */
#include "Common/UI/Text/TimeSpanViewUpdater.h"

#include "Common/Services/Log.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {

template <class Provider>
TimeSpanViewUpdater& TimeSpanViewUpdater::Bind(TimeSpanView& view, Provider provider) {
    auto& updater = view.Owner().Add<TimeSpanViewUpdater>();
    // Set before the provider, whose setter refreshes at once and would otherwise look up a view
    // on the object by itself.
    updater.timeSpanView_ = view;
    updater.SetTimeSpanProvider(std::move(provider));
    return updater;
}

TimeSpanViewUpdater& TimeSpanViewUpdater::AddInstanceTo(TimeSpanView& view,
                                                        std::shared_ptr<ITimeSpanProvider> provider) {
    return Bind(view, std::move(provider));
}

TimeSpanViewUpdater& TimeSpanViewUpdater::AddInstanceTo(TimeSpanView& view,
                                                        Engine::Handle<ITimeSpanProvider> provider) {
    return Bind(view, std::move(provider));
}

TimeSpanViewUpdater& TimeSpanViewUpdater::AddInstanceTo(TimeSpanView& view, TimeSpanLambdaProvider::Getter getter) {
    // An empty getter throws while the provider is being made, before any updater is added to the
    // object.
    return AddInstanceTo(view, std::make_shared<TimeSpanLambdaProvider>(std::move(getter)));
}

void TimeSpanViewUpdater::SetTimeSpanProvider(std::shared_ptr<ITimeSpanProvider> provider) {
    if (!provider) throw Engine::ArgumentNullError("TimeSpanProvider");
    ownedProvider_ = std::move(provider);
    UpdateTimeSpanView();
}

void TimeSpanViewUpdater::SetTimeSpanProvider(Engine::Handle<ITimeSpanProvider> provider) {
    if (!provider) throw Engine::ArgumentNullError("TimeSpanProvider");
    // The owned provider takes precedence, so it must be released for the handle to be used.
    ownedProvider_.reset();
    provider_ = std::move(provider);
    UpdateTimeSpanView();
}

void TimeSpanViewUpdater::UpdateTimeSpanView() {
    timeOnLastUpdate_ = Engine::Time::UnscaledSinceStart();
    if (!timeSpanView_) timeSpanView_ = Get<TimeSpanView>();
    if (const ITimeSpanProvider* provider = TimeSpanProvider()) {
        timeSpanView_->SetTimeSpan(provider->TimeSpan());
    } else {
        Log::Warning(
            "TimeSpanProvider has not been defined. TimeSpanView cannot be updated. "
            "Action: ensure you set a TimeSpanProvider");
    }
}

void TimeSpanViewUpdater::OnCreated() {
    if (timeSpanProviderObj) provider_ = CastAssigned<ITimeSpanProvider>(timeSpanProviderObj);
}

void TimeSpanViewUpdater::OnFrame() {
    // A sum of frame lengths lands a hair either side of a whole period, so the frame nearest the due moment refreshes;
    // and the next one falls due a period after this one was due, so late frames never add up to a second skipped.
    const double now = Engine::Time::UnscaledSinceStart();
    const double due = timeOnLastUpdate_ + updateFrequency;
    // With a period of 1, a last update at 10 and frames of 0.1 s, a frame at 10.96 refreshes,
    // because 10.96 + 0.05 reaches the due time of 11.
    if (now + Engine::Time::UnscaledDelta() / 2 < due) return;
    UpdateTimeSpanView();
    // Replaces the time the refresh has just stored. In that example it becomes 11 and not 10.96.
    // A frame a whole period late or more, say at 13.5, keeps its own time, so missed periods are
    // dropped and not caught up one per frame.
    if (now - due < updateFrequency) timeOnLastUpdate_ = due;
}

}  // namespace Vellamir::Common
