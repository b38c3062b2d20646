/*
 * Holds the content of one notification, its identifiers and its two state flags. The interface
 * setters go through Update, which stores the value and raises OnUpdated, while Schedule and
 * Cancel raise their own events. The record does no platform work itself, so a system has to
 * subscribe before these calls for them to have an effect.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Common/NotificationTools/INotification.h"
#include "Common/Serializables/SDateTime.h"
#include "Engine/Core/Event.h"

namespace Vellamir::Common::Notifications {

/// A notification as a record that announces what happens to it; a notification system listens and does the work.
class NotificationWrapper : public INotification, public std::enable_shared_from_this<NotificationWrapper> {
public:
    NotificationWrapper(std::string title, std::string body, int amount, std::optional<std::string> data,
                        Engine::DateTime fireTime);

    Engine::Event<NotificationWrapper&> OnScheduled;
    Engine::Event<NotificationWrapper&> OnCanceled;
    /// A field has been set, unless it is canceled.
    Engine::Event<NotificationWrapper&> OnUpdated;

    int ID() const override { return _id; }
    // The ID and GUID setters write directly and raise no event, so assigning an identifier does
    // not look like an edit of the content.
    void SetID(int id) { _id = id; }
    const std::optional<std::string>& GUID() const override { return _guid; }
    void SetGUID(std::optional<std::string> guid) { _guid = std::move(guid); }

    const std::string& Title() const override { return _title; }
    void SetTitle(std::string title) override { Update(_title, std::move(title)); }
    const std::string& Body() const override { return _body; }
    void SetBody(std::string body) override { Update(_body, std::move(body)); }
    int Amount() const override { return _amount; }
    void SetAmount(int amount) override { Update(_amount, amount); }
    const std::optional<std::string>& Data() const override { return _data; }
    void SetData(std::optional<std::string> data) override { Update(_data, std::move(data)); }
    Engine::DateTime FireTime() const override;
    void SetFireTime(Engine::DateTime fireTime) override;

    void Schedule() override;
    void Cancel() override;
    bool IsScheduled() const { return isScheduled_; }
    bool IsCanceled() const { return isCanceled_; }

    JSON_FIELDS(NotificationWrapper, _id, _guid, _title, _body, _amount, _data, _fireTimeUTC)

protected:
    // Stores first, so listeners read the new value. There is no comparison with the old one:
    // setting an equal value raises the event too. After Cancel the field still changes, but
    // silently.
    template <class Field, class Value>
    void Update(Field& field, Value value) {
        field = std::move(value);
        if (!isCanceled_) OnUpdated.Raise(*this);
    }

    // Their names are the keys of the save.
    int _id = -1;
    std::optional<std::string> _guid;
    std::string _title;
    std::string _body;
    int _amount = 0;
    std::optional<std::string> _data;
    // In UTC; FireTime() converts it to local time on each read.
    SDateTime _fireTimeUTC;

private:
    // Neither flag is among the JSON_FIELDS, so neither goes into the save.
    bool isScheduled_ = false;
    bool isCanceled_ = false;
};

}  // namespace Vellamir::Common::Notifications
