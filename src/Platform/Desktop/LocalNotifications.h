#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/Device/Notifications.h"

namespace Vellamir::Platform {

/// Keeps notifications in a file and shows them as they fall due. One that fell due while the game was not running
/// counts as delivered, unshown: the player is already back.
class LocalNotifications final : public Engine::Notifications {
public:
    using Show = std::function<void(const Engine::NotificationRecord&)>;

    /// An unreadable file is logged and starts an empty list. Without `show` nothing is shown.
    explicit LocalNotifications(std::filesystem::path file, Show show = {});

    /// For the loop, paused or not.
    void DeliverDue();
    /// Nothing when none is scheduled.
    std::optional<Engine::Seconds> UntilNextDue() const;
    /// Tries again to write a change that the disk refused; for a quit. A change writes the whole list anyway.
    void SaveIfUnsaved();

    void RegisterChannel(const Engine::NotificationChannel& /*channel*/) override {}
    int Send(const Engine::NotificationRecord& record, const std::string& channelId) override;
    void UpdateScheduled(int id, const Engine::NotificationRecord& record, const std::string& channelId) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    Engine::DeliveryStatus Status(int id) const override;
    /// A desktop notification never starts the game.
    std::optional<std::string> LastIntentData() const override { return std::nullopt; }

private:
    struct Entry {
        Engine::NotificationRecord record;
        bool scheduled = true;
        bool displayed = false;
    };

    /// Clears a flag of one entry, or of all.
    void Clear(bool Entry::* flag, std::optional<int> id);
    void Load();
    /// A refusal is reported to `Engine::PlayerWrites`.
    void Save();

    std::filesystem::path file_;
    Show show_;
    std::map<int, Entry> entries_;
    int lastId_ = 0;
    bool unsaved_ = false;
};

/// Shows it through notify-send, on a desktop that has it.
void ShowOnDesktop(const Engine::NotificationRecord& record);

}  // namespace Vellamir::Platform
