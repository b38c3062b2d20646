#pragma once

#include <optional>
#include <string>

#include "Engine/Time/DateTime.h"

namespace Vellamir::Common::Notifications {

/// One local notification. Nothing is sent before `Schedule`; a change after it updates what was sent.
class INotification {
public:
    virtual ~INotification() = default;

    /// The platform's number for it; -1 until it is scheduled.
    virtual int ID() const = 0;
    /// What the notification system knows it by; nothing until it is scheduled.
    virtual const std::optional<std::string>& GUID() const = 0;

    virtual const std::string& Title() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual const std::string& Body() const = 0;
    virtual void SetBody(std::string body) = 0;
    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    virtual const std::optional<std::string>& Data() const = 0;
    virtual void SetData(std::optional<std::string> data) = 0;
    /// In local time.
    virtual Engine::DateTime FireTime() const = 0;
    virtual void SetFireTime(Engine::DateTime fireTime) = 0;

    /// Only the first call counts.
    virtual void Schedule() = 0;
    virtual void Cancel() = 0;
};

}  // namespace Vellamir::Common::Notifications
