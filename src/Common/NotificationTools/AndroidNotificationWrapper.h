/*
 * Extends the common notification with what Android needs, and defines which fields go into its
 * saved form. The values are held here, while sending and updating are left to the notification
 * system, which reads them through ToRecord. Optional values use nullopt for "not set", and colour
 * and repeat interval are wrapped in SNullable for storage.
 */
#pragma once

#include <optional>
#include <string>

#include "Common/Json/VectorConverters.h"
#include "Common/NotificationTools/NotificationWrapper.h"
#include "Common/Serializables/SNullable.h"
#include "Engine/Device/Notifications.h"

namespace Vellamir::Common::Notifications::Android {

/// A notification with its channel, its repetition and its hints on presentation.
class AndroidNotificationWrapper final : public NotificationWrapper {
public:
    // Leaves the channel empty and the presentation at the defaults below.
    AndroidNotificationWrapper();
    // Sets content and channel only; the look and the repeat interval have to be set afterwards,
    // as CreateNotification does.
    AndroidNotificationWrapper(std::string channelID, std::string title, std::string body, int amount,
                               std::optional<std::string> data, Engine::DateTime fireTime);

    // Refers to the member itself, so it must not outlive the notification.
    const std::string& ChannelID() const { return _channelID; }
    /// Raises no event.
    void SetChannelID(std::string channelID) { _channelID = std::move(channelID); }

    Engine::GroupAlertBehaviour GroupAlertBehaviour() const { return _groupAlertBehaviour; }
    // Unlike SetChannelID, the setters from here on hand the field and its new value to the
    // inherited Update instead of assigning directly.
    void SetGroupAlertBehaviour(Engine::GroupAlertBehaviour behaviour) { Update(_groupAlertBehaviour, behaviour); }
    bool GroupSummary() const { return _groupSummary; }
    void SetGroupSummary(bool isSummary) { Update(_groupSummary, isSummary); }
    const std::optional<std::string>& Group() const { return _group; }
    // An empty text is not turned into nullopt here; only CopyPresentation does that, for the
    // texts it takes from its template.
    void SetGroup(std::optional<std::string> group) { Update(_group, std::move(group)); }
    bool UsesStopwatch() const { return _usesStopwatch; }
    void SetUsesStopwatch(bool uses) { Update(_usesStopwatch, uses); }
    bool ShouldAutoCancel() const { return _shouldAutoCancel; }
    void SetShouldAutoCancel(bool cancels) { Update(_shouldAutoCancel, cancels); }
    // Unwraps the stored SNullable, so callers deal with a plain optional.
    std::optional<Engine::Color> Color() const { return _nullableColor.NullableValue(); }
    void SetColor(std::optional<Engine::Color> color) { Update(_nullableColor, color); }
    Engine::NotificationStyle Style() const { return _style; }
    void SetStyle(Engine::NotificationStyle style) { Update(_style, style); }
    const std::optional<std::string>& LargeIcon() const { return _largeIcon; }
    void SetLargeIcon(std::optional<std::string> icon) { Update(_largeIcon, std::move(icon)); }
    std::optional<Engine::TimeSpan> RepeatInterval() const { return _nullableRepeatInterval.NullableValue(); }
    // This comes from the single Notif and not from the template, so a value set on
    // defaultNotification has no effect on new notifications.
    void SetRepeatInterval(std::optional<Engine::TimeSpan> interval) { Update(_nullableRepeatInterval, interval); }
    const std::optional<std::string>& SmallIcon() const { return _smallIcon; }
    void SetSmallIcon(std::optional<std::string> icon) { Update(_smallIcon, std::move(icon)); }
    const std::optional<std::string>& SortKey() const { return _sortKey; }
    void SetSortKey(std::optional<std::string> key) { Update(_sortKey, std::move(key)); }

    /// Takes the hints on presentation of `defaults`, where an empty text counts as none.
    void CopyPresentation(const AndroidNotificationWrapper& defaults);
    /// What the platform is sent.
    Engine::NotificationRecord ToRecord() const;
    /// Its saved form.
    std::string ToString() const;

    // Covers the inherited fields as well as those below. The id and the GUID are needed to find a
    // notification again after a restart. A field missing from this list is not carried over to
    // the next run, so a new one has to be added here too.
    JSON_FIELDS(AndroidNotificationWrapper, _id, _guid, _title, _body, _amount, _data, _fireTimeUTC, _channelID,
                _groupAlertBehaviour, _groupSummary, _group, _usesStopwatch, _shouldAutoCancel, _nullableColor, _style,
                _largeIcon, _nullableRepeatInterval, _smallIcon, _sortKey)

private:
    // Handed to the platform beside the record, both on sending and on updating.
    std::string _channelID;
    Engine::GroupAlertBehaviour _groupAlertBehaviour = Engine::GroupAlertBehaviour::All;
    bool _groupSummary = false;
    std::optional<std::string> _group;
    bool _usesStopwatch = false;
    bool _shouldAutoCancel = false;
    // Starts as nullopt, which leaves the record without a colour.
    SNullable<Engine::Color> _nullableColor{std::nullopt};
    Engine::NotificationStyle _style = Engine::NotificationStyle::None;
    std::optional<std::string> _largeIcon;
    SNullable<Engine::TimeSpan> _nullableRepeatInterval{std::nullopt};
    std::optional<std::string> _smallIcon;
    std::optional<std::string> _sortKey;
};

}  // namespace Vellamir::Common::Notifications::Android
