#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Configs/ConfigWithDownloadableContentLoader.h"
#include "WordSearch/Levels/LevelConfig.h"

namespace Vellamir::WordSearch {

/// The adventure's endless levels: those of the configured list, and then ones made up from the themes.
class LevelConfigsManager final : public Common::ConfigWithDownloadableContentLoader<LevelConfigsManager> {
public:
    std::string RemoteConfigKey() const override { return "levelsConfigV3"; }
    /// Completes, for every caller, once the list is read. The board of the player's level is then on its way.
    Engine::Task<> Initialize() override;
    void ParseConfig(const Common::ConfigWithDownloadableContent& config) override;

    /// Never null. Past the list it needs `ThemesConfig`, and one number always gets the same theme.
    std::shared_ptr<LevelConfig> GetLevelConfig(int levelID);

    // These know the list and the levels made up so far, by rising number.
    std::shared_ptr<LevelConfig> TryGetLevelConfig(int levelID) const;
    /// The first that grants this reward id, in any case; else null.
    std::shared_ptr<LevelConfig> TryGetLevelConfigWithReward(std::string_view rewardId) const;
    std::vector<std::shared_ptr<LevelConfig>> AllLevelConfigs() const;

private:
    std::map<int, std::shared_ptr<LevelConfig>> idsToLevelConfigs_;
    std::optional<Engine::Task<>> loading_;
};

}  // namespace Vellamir::WordSearch
