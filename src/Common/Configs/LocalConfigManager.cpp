/*
 * Keeps one manager per run and reads descriptors from the data folder. Instance returns the
 * registered manager or builds one, and OnCreated registers the first and removes later ones. File
 * reads go through TryGetLocalConfig, which fetches the text and parses it on a worker, and
 * GetLocalConfig turns its empty result into an error.
 */
#include "Common/Configs/LocalConfigManager.h"

#include <utility>

#include <fmt/format.h>

#include "Common/Server/Request.h"
#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Tasks/Worker.h"

namespace Vellamir::Common {
namespace {

using Descriptor = ConfigWithDownloadableContent;

struct State {
    Engine::Handle<LocalConfigManager> instance;
};

}  // namespace

Engine::Handle<LocalConfigManager> LocalConfigManager::Instance() {
    auto& instance = Engine::PerRun<State>().instance;
    // A manager placed in a scene has registered itself once its OnCreated has run, and then
    // nothing is built here.
    if (!instance) {
        const auto shipped = Engine::Resources::Load<LocalConfigData>("LocalConfigData");
        instance = Engine::SceneObject::Create("LocalConfigManager").Add<LocalConfigManager>();
        // Applies only to a manager made here; one placed in a scene keeps the asset assigned to
        // it.
        instance->localConfigData = shipped ? shipped : Engine::Asset::Create<LocalConfigData>();
    }
    return instance;
}

void LocalConfigManager::OnCreated() {
    auto& instance = Engine::PerRun<State>().instance;
    // The handle may already refer to this very component, which must not count as a duplicate of
    // itself.
    if (instance && instance.Get() != this) {
        // Removes the whole object, not just this component, and returns before the registered
        // handle could be overwritten.
        Owner().Destroy();
        return;
    }
    instance = this;
    // Detached before it is kept, so that its life does not depend on a parent in the scene.
    Owner().SetParent({});
    Owner().KeepAcrossScenes();
}

Engine::Handle<LocalConfigData> LocalConfigManager::ConfigData() const {
    if (!localConfigData) {
        Engine::EngineLog::Error("LocalConfigData is not assigned! Please assign it in the Inspector.");
    }
    return localConfigData.get();
}

// Needs an assigned asset, since the handle from ConfigData is dereferenced directly.
std::string LocalConfigManager::GetApiUrl() const {
    return ConfigData()->apiUrl;
}

bool LocalConfigManager::AreSecretWordsMandatory() const {
    return ConfigData()->areSecretWordsMandatory;
}

std::optional<Descriptor> LocalConfigManager::ParsedCollectionItemsData() const {
    return Parse<Descriptor>(&LocalConfigData::collectionsConfig);
}

Engine::Task<std::optional<Descriptor>> LocalConfigManager::TryGetLocalConfig(std::string fileName) {
    // Request takes a URL, so the path in the data folder is given the file protocol.
    const std::string url = Request::ToReadOnlyDataPath(fileName, /*addFileProtocol=*/true);
    Request::Result<std::string> reply = co_await Request::Get(url);
    if (reply.error) {
        Log::Error(fmt::format("LocalConfigManager: Error getting config from {} => {} using Request. Error: {}",
                               fileName, url, reply.error.ToString()));
        // Only a failed read ends here. A parse error leaves through the await below, and a
        // loader's ParseAnyConfig catches it.
        co_return std::nullopt;
    }

    // The content can be the whole level list as one escaped text.
    auto descriptor = co_await Engine::RunOnWorker([text = std::move(reply.data)](Engine::WorkClock&) {
        // Parsing into an optional lets a file that holds null give nothing, while malformed text
        // still throws.
        return Engine::FromJson<std::optional<Descriptor>>(text);
    });
    // Reports the read, so it is also logged when the file held null.
    Log::Info(fmt::format("LocalConfigManager: Got config from {} => {} using Request.", fileName, url));
    co_return descriptor;
}

Engine::Task<Descriptor> LocalConfigManager::GetLocalConfig(std::string fileName) {
    // The name is passed as a copy because the error below still needs it. An unreadable file and
    // one holding null both lead there.
    if (auto descriptor = co_await TryGetLocalConfig(fileName)) co_return std::move(*descriptor);
    throw Engine::Error(
        fmt::format("Local Config not found Action: check system, you must have file ({}) in {} folder at least",
                    fileName, Engine::Application::Info().dataFolder.filename().string()));
}

}  // namespace Vellamir::Common
