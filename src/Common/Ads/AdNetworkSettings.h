#pragma once

#include <string>

#include "Common/Services/ResourcesTools.h"
#include "Engine/Scene/Asset.h"

namespace Vellamir::Common {

/// The identifiers that an advert network gave to a game.
class AdNetworkSettings final : public Engine::Asset {
public:
    std::string AppId;
    std::string LeaderSlotId;
    std::string BannerSlotId;
    std::string InterstitialSlotId;
    std::string RewardedSlotId;

    /// Throws when the resource is missing.
    static AdNetworkSettings& Instance() { return *ResourcesTools::GetSOInstanceOrThrow<AdNetworkSettings>(); }
};

}  // namespace Vellamir::Common
