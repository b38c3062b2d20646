#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Device/PlayerWrites.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Tells the player what went wrong with the saves, in a message popup over the first screen that is open: a write
/// that failed, once for each run of failures, or saves that no file of the rotation could give back.
class SaveNotice final : public Engine::Component {
public:
    /// Every file of the rotation failed to load; they were moved aside into `folder`, and a new game has begun.
    static void TellUnreadableKept(const std::filesystem::path& folder);

    /// The title and text that the popup shows for each, in the player's language.
    static std::pair<std::string, std::string> TextsFor(const Engine::WriteFailure& failure);
    static std::pair<std::string, std::string> TextsForUnreadable(const std::filesystem::path& folder);

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace Vellamir::Common
