/*
 * Keeps the fire time in UTC while callers pass and read local time, and turns scheduling,
 * cancelling and edits into events for whoever listens.
 */
#include "Common/NotificationTools/NotificationWrapper.h"

#include <utility>

namespace Vellamir::Common::Notifications {

using Engine::DateTime;

NotificationWrapper::NotificationWrapper(std::string title, std::string body, int amount,
                                         std::optional<std::string> data, DateTime fireTime)
    : _title(std::move(title)),
      _body(std::move(body)),
      _amount(amount),
      _data(std::move(data)),
      _fireTimeUTC(fireTime.ToUniversalTime()) {}

DateTime NotificationWrapper::FireTime() const {
    return _fireTimeUTC.GetValue().ToLocalTime();
}

void NotificationWrapper::SetFireTime(DateTime fireTime) {
    Update(_fireTimeUTC, SDateTime(fireTime.ToUniversalTime()));
}

void NotificationWrapper::Schedule() {
    if (isScheduled_) return;
    // Raised before the flag changes, so listeners still see IsScheduled() as false. Later calls
    // raise nothing.
    OnScheduled.Raise(*this);
    isScheduled_ = true;
}

void NotificationWrapper::Cancel() {
    // Its system lets go of it.
    const auto keepAlive = weak_from_this().lock();
    // Set before the event, so a listener that edits fields while handling it does not raise
    // OnUpdated.
    isCanceled_ = true;
    OnCanceled.Raise(*this);
}

}  // namespace Vellamir::Common::Notifications
