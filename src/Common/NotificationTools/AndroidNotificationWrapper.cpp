/*
 * Builds Android notifications and turns them into the record that the platform receives. A new
 * one takes its content from the constructor and its look from a template through
 * CopyPresentation; ToRecord then gathers both.
 */
#include "Common/NotificationTools/AndroidNotificationWrapper.h"

namespace Vellamir::Common::Notifications::Android {
namespace {

// Both "" and nullopt come out as nullopt, while "icon" passes unchanged. An absent value does not
// equal "", so it takes the second branch.
std::optional<std::string> NoneIfEmpty(const std::optional<std::string>& text) {
    return text == "" ? std::nullopt : text;
}

}  // namespace

// Serves templates such as defaultNotification. The amount of 1 stays with the template, since
// CopyPresentation does not copy amounts.
AndroidNotificationWrapper::AndroidNotificationWrapper() : NotificationWrapper("", "", 1, std::nullopt, {}) {}

AndroidNotificationWrapper::AndroidNotificationWrapper(std::string channelID, std::string title, std::string body,
                                                       int amount, std::optional<std::string> data,
                                                       Engine::DateTime fireTime)
    : NotificationWrapper(std::move(title), std::move(body), amount, std::move(data), fireTime),
      _channelID(std::move(channelID)) {}

// Title, body, data, amount, channel, fire time and repeat interval stay as they were. A new
// presentation field needs a line here, or the template's value won't reach new notifications.
void AndroidNotificationWrapper::CopyPresentation(const AndroidNotificationWrapper& defaults) {
    SetGroupAlertBehaviour(defaults.GroupAlertBehaviour());
    SetGroupSummary(defaults.GroupSummary());
    SetGroup(NoneIfEmpty(defaults.Group()));
    SetUsesStopwatch(defaults.UsesStopwatch());
    SetShouldAutoCancel(defaults.ShouldAutoCancel());
    SetColor(defaults.Color());
    SetStyle(defaults.Style());
    SetLargeIcon(NoneIfEmpty(defaults.LargeIcon()));
    SetSmallIcon(NoneIfEmpty(defaults.SmallIcon()));
    SetSortKey(NoneIfEmpty(defaults.SortKey()));
}

// The fire time is converted from local time to UTC. The channel is not in the record: callers
// pass ChannelID beside it.
Engine::NotificationRecord AndroidNotificationWrapper::ToRecord() const {
    return {.title = Title(),
            .text = Body(),
            .intentData = Data(),
            .fireTime = FireTime().ToUtcTime(),
            .repeatInterval = RepeatInterval(),
            .number = Amount(),
            .groupAlertBehaviour = GroupAlertBehaviour(),
            .groupSummary = GroupSummary(),
            .group = Group(),
            .usesStopwatch = UsesStopwatch(),
            .shouldAutoCancel = ShouldAutoCancel(),
            .color = Color(),
            .style = Style(),
            .largeIcon = LargeIcon(),
            .smallIcon = SmallIcon(),
            .sortKey = SortKey()};
}

// Uses the fields listed in JSON_FIELDS, so the logged text follows that list.
std::string AndroidNotificationWrapper::ToString() const {
    return Engine::ToJson(*this);
}

}  // namespace Vellamir::Common::Notifications::Android
