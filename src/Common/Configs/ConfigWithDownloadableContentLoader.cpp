/*
 * Drives a loader from idle to initialized: it reads the descriptor through LocalConfigManager,
 * hands it to the subclass's ParseConfig, and records the descriptor's name under the loader's
 * key. The names are shared by all loaders of the run, while the state belongs to each loader.
 */
#include "Common/Configs/ConfigWithDownloadableContentLoader.h"

#include <exception>

#include "Common/Configs/LocalConfigManager.h"
#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TypeName.h"

namespace Vellamir::Common {
namespace {

struct Loaded {
    std::map<std::string, std::string> names;
};

}  // namespace

const std::map<std::string, std::string>&
ConfigWithDownloadableContentLoaderBase::RemoteConfigKeysToConfigurationNames() {
    return Engine::PerRun<Loaded>().names;
}

Engine::Task<> ConfigWithDownloadableContentLoaderBase::Initialize() {
    if (state_ != Common::InitializationState::None) co_return;
    // Set before the first suspension, so that a second call made during the load returns at once
    // instead of parsing twice.
    state_ = Common::InitializationState::IsInitializing;
    Log::Info("Initializing " + Engine::TypeName(typeid(*this)) + "...");
    if (!co_await ParseAnyConfig()) Log::Info("Missing or broken bundled configuration.");
    // Reached after a failed load too, so a failure is not retried until OnDeactivated resets the
    // state.
    state_ = Common::InitializationState::Initialized;
}

Engine::Task<bool> ConfigWithDownloadableContentLoaderBase::ParseAnyConfig() {
    Log::Info("Parsing any config file possible...");
    try {
        const ConfigWithDownloadableContent config = co_await LocalConfigManager::GetLocalConfig(FileName());
        ParseConfig(config);
        // Recorded only after ParseConfig returns, so content that is rejected leaves the previous
        // name in place.
        Engine::PerRun<Loaded>().names[RemoteConfigKey()] = config.name;
        co_return true;
    } catch (const std::exception& error) {
        Log::Error(Engine::Describe(error));
        co_return false;
    }
}

}  // namespace Vellamir::Common
