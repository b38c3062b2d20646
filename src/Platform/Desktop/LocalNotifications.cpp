/*
 * Keeps the notifications in `entries_` and writes the whole list to the file when it changes.
 * `DeliverDue` shows what is due, marks it displayed, and moves it to its next repeat or ends its
 * schedule; `UntilNextDue` tells how long the caller can wait before the next such call. An entry
 * has two flags, scheduled and displayed, and the cancelling methods drop it once both are clear.
 * A refused write leaves `unsaved_` set, for a later save to make good.
 */
#include "Platform/Desktop/LocalNotifications.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Device/PlayerWrites.h"

namespace Vellamir::Platform {
namespace {

using Engine::NotificationRecord;
using Engine::Seconds;
using Engine::UtcTime;
using Json = nlohmann::ordered_json;

/// How the player's writes name this one.
constexpr std::string_view Writer = "reminders";

UtcTime Now() {
    return Engine::Service<Engine::Clock>().UtcNow();
}

/// Moves a record that is due to its first repeat after `now`. False when it does not repeat.
bool Repeat(NotificationRecord& record, UtcTime now) {
    // Rounded to the clock's ticks. An interval that comes to zero ticks counts as no repeat, and
    // would be a division by zero below.
    const auto interval = std::chrono::round<UtcTime::duration>(record.repeatInterval.value_or(Seconds::zero()));
    if (interval <= UtcTime::duration::zero()) return false;
    // The division drops the remainder, so it counts the whole intervals gone by, and one more
    // lands after `now`. Due at 100, every 60, with now at 250: 150 / 60 is 2, plus 1 is 3, and
    // the next time is 280. Repeats missed in between are skipped, not shown one by one.
    record.fireTime += interval * ((now - record.fireTime) / interval + 1);
    return true;
}

}  // namespace

LocalNotifications::LocalNotifications(std::filesystem::path file, Show show) : file_(std::move(file)) {
    Load();
    // Must come before `show_` is set: with it still empty, what fell due earlier is marked
    // displayed without being shown.
    DeliverDue();
    show_ = std::move(show);
}

void LocalNotifications::DeliverDue() {
    const UtcTime now = Now();
    bool changed = false;
    for (auto& [id, entry] : entries_) {
        // A time equal to `now` is due, and `Repeat` then moves it one full interval on.
        if (!entry.scheduled || entry.record.fireTime > now) continue;
        if (show_) show_(entry.record);
        entry.displayed = true;
        entry.scheduled = Repeat(entry.record, now);
        changed = true;
    }
    if (changed) Save();
}

std::optional<Seconds> LocalNotifications::UntilNextDue() const {
    std::optional<Seconds> earliest;
    for (const auto& [id, entry] : entries_) {
        if (!entry.scheduled) continue;
        // An overdue entry gives zero, not a negative wait.
        const Seconds wait = std::max<Seconds>(entry.record.fireTime - Now(), Seconds::zero());
        earliest = std::min(earliest.value_or(wait), wait);
    }
    return earliest;
}

int LocalNotifications::Send(const NotificationRecord& record, const std::string& /*channelId*/) {
    // Ids start at 1. The counter is saved with the list, so a removed entry's id is not given out
    // again after a restart that can read the file.
    entries_[++lastId_] = {record};
    Save();
    return lastId_;
}

void LocalNotifications::UpdateScheduled(int id, const NotificationRecord& record, const std::string& /*channelId*/) {
    const auto found = entries_.find(id);
    // One that has fired for the last time is left as it was shown.
    if (found == entries_.end() || !found->second.scheduled) return;
    found->second.record = record;
    Save();
}

void LocalNotifications::CancelScheduled(int id) {
    Clear(&Entry::scheduled, id);
}
void LocalNotifications::CancelDisplayed(int id) {
    Clear(&Entry::displayed, id);
}
void LocalNotifications::CancelAllScheduled() {
    Clear(&Entry::scheduled, std::nullopt);
}
void LocalNotifications::CancelAllDisplayed() {
    Clear(&Entry::displayed, std::nullopt);
}

Engine::DeliveryStatus LocalNotifications::Status(int id) const {
    const auto found = entries_.find(id);
    if (found == entries_.end()) return Engine::DeliveryStatus::Unknown;
    // Displayed goes first: a repeating notification that has been shown counts as delivered,
    // though its next time is still scheduled.
    return found->second.displayed ? Engine::DeliveryStatus::Delivered : Engine::DeliveryStatus::Scheduled;
}

void LocalNotifications::Clear(bool Entry::* flag, std::optional<int> id) {
    bool changed = false;
    for (auto& [entryId, entry] : entries_) {
        // Without an id, `value_or` gives the entry's own, so each entry matches. The exchange
        // returns the old flag, so `changed` stays false, and the file unwritten, when nothing was
        // set.
        if (id.value_or(entryId) == entryId) changed |= std::exchange(entry.*flag, false);
    }
    std::erase_if(entries_, [](const auto& item) { return !item.second.scheduled && !item.second.displayed; });
    if (changed) Save();
}

void LocalNotifications::Load() {
    std::ifstream file(file_);
    if (!file) return;
    try {
        const Json stored = Json::parse(file);
        lastId_ = stored.at("lastId");
        for (const Json& item : stored.at("notifications")) {
            Entry& entry = entries_[item.at("id")];
            entry.record.title = item.at("title");
            entry.record.text = item.at("text");
            entry.record.fireTime = UtcTime(std::chrono::seconds(item.at("fireTime").get<std::int64_t>()));
            // `Save` writes a missing interval as 0, which comes back as a zero interval; `Repeat`
            // treats both alike.
            entry.record.repeatInterval = Seconds(item.at("repeatSeconds").get<double>());
            entry.scheduled = item.at("scheduled");
            entry.displayed = item.at("displayed");
        }
    } catch (const Json::exception& error) {
        // The error may come after some entries were read, and half a list is not kept. `lastId_`
        // stays if it was read, so those ids are not used again.
        entries_.clear();
        Engine::EngineLog::Warning(fmt::format("Cannot read {}: {}", file_.string(), error.what()));
    }
}

void LocalNotifications::Save() {
    Json items = Json::array();
    for (const auto& [id, entry] : entries_) {
        // Rounded up, so that a reload cannot make it due early: 10.2 seconds are kept as 11, not
        // 10.
        const auto fireTime = std::chrono::ceil<std::chrono::seconds>(entry.record.fireTime);
        items.push_back({{"id", id},
                         {"title", entry.record.title},
                         {"text", entry.record.text},
                         {"fireTime", fireTime.time_since_epoch().count()},
                         {"repeatSeconds", entry.record.repeatInterval.value_or(Seconds::zero()).count()},
                         {"scheduled", entry.scheduled},
                         {"displayed", entry.displayed}});
    }

    const std::string text =
        Json{{"lastId", lastId_}, {"notifications", items}}.dump(2, ' ', false, Json::error_handler_t::replace);
    // Set before the attempt and cleared after the rename, so a throw in between leaves it set.
    unsaved_ = true;
    try {
        Engine::FileSystem& disk = Engine::FileSystem::Current();
        // Written beside the file and then renamed over it, so a write that fails midway leaves
        // the last list whole.
        const std::filesystem::path draft = file_.string() + ".tmp";
        disk.Write(draft, text);
        disk.Rename(draft, file_);
        unsaved_ = false;
        Engine::PlayerWrites::Succeeded(Writer);
    } catch (const Engine::IoError& error) {
        Engine::PlayerWrites::Failed(Writer, file_.parent_path(), error);
    }
}

void LocalNotifications::SaveIfUnsaved() {
    if (unsaved_) Save();
}

void ShowOnDesktop(const NotificationRecord& record) {
    const std::string application = "--app-name=" + Engine::Application::Info().productName;
    // The "--" ends the options, so a title that begins with a dash is still taken as text.
    const std::array<const char*, 7> arguments{"notify-send", application.c_str(),  "--icon=" TESSALY_APP_ID,
                                               "--",          record.title.c_str(), record.text.c_str(),
                                               nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) !=
        0) {
        Engine::EngineLog::Info(fmt::format("This desktop cannot show the notification \"{}\"", record.text));
        return;
    }
    // The child must be waited for or it stays a zombie, and a thread of its own keeps the game
    // from stopping meanwhile.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Vellamir::Platform
