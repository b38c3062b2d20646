#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "Common/Configs/ConfigWithDownloadableContent.h"
#include "Common/Configs/LocalConfigData.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

/// Holds the configuration for the whole run, and reads the configuration files of the data folder. Nothing caches a
/// key, so a test sets one with `LocalConfigManager::Instance()->ConfigData()->apiUrl = ...`.
class LocalConfigManager final : public Engine::Component {
public:
    /// The first one of the run; later ones destroy themselves. With none, it is made with the resource
    /// "LocalConfigData", or with the defaults when there is no such resource.
    static Engine::Handle<LocalConfigManager> Instance();

    std::shared_ptr<LocalConfigData> localConfigData;

    /// Logs an error and is empty when no asset is assigned.
    Engine::Handle<LocalConfigData> ConfigData() const;
    std::string GetApiUrl() const;
    bool AreSecretWordsMandatory() const;

    // Each parses its key anew into a record that the caller names, since those belong to the game. A text that does
    // not parse is logged, and gives a default record or nothing.

    template <class MissionsSettings>
    MissionsSettings GetParsedMissionSettings() const {
        if (ConfigData()->missionsSettings.empty()) {
            Engine::EngineLog::Error("missionsSettings is null or empty!");
            return MissionsSettings();
        }
        return Parse<MissionsSettings>(&LocalConfigData::missionsSettings, "Failed to parse missionsSettings: ")
            .value_or(MissionsSettings());
    }

    template <class DailyChallengeChainConfig>
    std::optional<DailyChallengeChainConfig> ParseDailyChallengeChain() const {
        return Parse<DailyChallengeChainConfig>(&LocalConfigData::dailyChallengeChain,
                                                "Error parsing dailyChallengeChain: ");
    }

    template <class RemoteGameSettings>
    RemoteGameSettings ParseGameSettings() const {
        return Parse<RemoteGameSettings>(&LocalConfigData::gameSettings).value_or(RemoteGameSettings());
    }

    template <class RemoteSettings>
    RemoteSettings ParsedDailyGifts() const {
        return Parse<RemoteSettings>(&LocalConfigData::dailyGift).value_or(RemoteSettings());
    }

    std::optional<ConfigWithDownloadableContent> ParsedCollectionItemsData() const;

    /// Nothing for a file that holds null, or that cannot be read, which is logged. Fails for a file that holds
    /// anything but a descriptor.
    static Engine::Task<std::optional<ConfigWithDownloadableContent>> TryGetLocalConfig(std::string fileName);
    /// Fails where `TryGetLocalConfig` gives nothing.
    static Engine::Task<ConfigWithDownloadableContent> GetLocalConfig(std::string fileName);

private:
    void OnCreated() override;

    template <class T>
    std::optional<T> Parse(std::string LocalConfigData::* key, const std::string& failurePrefix = {}) const {
        try {
            const Engine::Handle<LocalConfigData> data = localConfigData.get();
            return Engine::FromJson<std::optional<T>>((*data).*key);
        } catch (const std::exception& error) {
            Engine::EngineLog::Error(failurePrefix + error.what());
            return std::nullopt;
        }
    }
};

}  // namespace Vellamir::Common
