#pragma once

#include <filesystem>

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Tells the player what went wrong with the saves, in a message popup over the first screen that is open: a write
/// that failed, once for each run of failures, or saves that no file of the rotation could give back.
class SaveNotice final : public Engine::Component {
public:
    /// Every file of the rotation failed to load; they were moved aside into `folder`, and a new game has begun.
    static void TellUnreadableKept(const std::filesystem::path& folder);

private:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace Vellamir::Common
