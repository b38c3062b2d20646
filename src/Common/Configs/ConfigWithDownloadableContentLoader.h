#pragma once

#include <map>
#include <string>

#include "Common/Configs/ConfigWithDownloadableContent.h"
#include "Common/Services/InitializationState.h"
#include "Common/Services/ResourcesTools.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

/// A settings asset that fills itself from the file "<key>.json" of the data folder.
class ConfigWithDownloadableContentLoaderBase : public Engine::Asset {
public:
    /// The name of the descriptor that was last loaded for each key.
    static const std::map<std::string, std::string>& RemoteConfigKeysToConfigurationNames();

    virtual std::string RemoteConfigKey() const = 0;
    std::string FileName() const { return RemoteConfigKey() + ".json"; }
    Common::InitializationState InitializationState() const { return state_; }

    /// Loads the file once, and never fails: what goes wrong is logged, and the loader keeps the records it had. A
    /// call made during the load does not wait for it.
    virtual Engine::Task<> Initialize();

protected:
    /// Reads the content into the loader's own records. An error that leaves it fails the load.
    virtual void ParseConfig(const ConfigWithDownloadableContent& config) = 0;
    Engine::Task<bool> ParseAnyConfig();
    /// Lets the next `Initialize` load again.
    void OnDeactivated() override { state_ = Common::InitializationState::None; }

private:
    Common::InitializationState state_ = Common::InitializationState::None;
};

/// The base of a loader T that is the resource of its own name.
template <class T>
class ConfigWithDownloadableContentLoader : public ConfigWithDownloadableContentLoaderBase {
public:
    static Engine::Handle<T> Instance() { return ResourcesTools::GetSOInstanceOrThrow<T>().get(); }

private:
    ConfigWithDownloadableContentLoader() = default;
    friend T;
};

}  // namespace Vellamir::Common
