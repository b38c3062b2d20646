#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/Template.h"

/// The built-in resources, by path. Adding under a path that is taken replaces what was there.
namespace Vellamir::Engine::Resources {

void AddTemplate(const std::string& path, Template::Build build);
/// Null when the path has none.
const Template* FindTemplate(const std::string& path);
std::vector<std::string> TemplatePaths();

/// `make` is called on the first load, and its asset is then named and activated.
void AddAssetFactory(const std::string& path, std::function<std::shared_ptr<Asset>()> make);

/// A T whose fields `configure` sets.
template <class T>
void AddAsset(const std::string& path, std::function<void(T&)> configure = {}) {
    AddAssetFactory(path, [configure = std::move(configure)] {
        auto asset = std::make_shared<T>();
        if (configure) configure(*asset);
        return asset;
    });
}

std::shared_ptr<Asset> LoadAsset(const std::string& path);

/// One path always gives the same asset. Null when it has none, or one of another type.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

/// The paths that start with `folder`, in alphabetical order.
std::vector<std::string> AssetPaths(const std::string& folder);

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : AssetPaths(folder)) {
        if (auto asset = Load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
}

void AddText(const std::string& path, std::string text);
std::optional<std::string> LoadText(const std::string& path);

/// Asks whoever caches pictures or sounds to let go of those that nothing uses.
void ReleaseUnused();
Event<>& ReleaseRequested();

}  // namespace Vellamir::Engine::Resources
