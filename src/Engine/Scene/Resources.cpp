/*
 * Holds the run's templates, assets and texts in one table each, keyed by path. Templates and
 * texts are stored as given, while an asset is made by its factory on the first load and then kept
 * for later ones. Releasing removes nothing from these tables: it only raises an event for those
 * who subscribe.
 */
#include "Engine/Scene/Resources.h"

#include <map>

#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine::Resources {
namespace {

struct AssetEntry {
    std::function<std::shared_ptr<Asset>()> make;
    std::shared_ptr<Asset> loaded;
};

struct State {
    std::map<std::string, Template> templates;
    std::map<std::string, AssetEntry> assets;
    std::map<std::string, std::string> texts;
    Event<> releaseRequested;
};

std::string LastSegment(const std::string& path) {
    // "ui/panel" gives "panel". Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0, so
    // the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

template <class Value>
Value* Find(std::map<std::string, Value>& entries, const std::string& path) {
    // The pointer stays valid while other paths are added, since a map does not move its entries.
    const auto entry = entries.find(path);
    return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace

void AddTemplate(const std::string& path, Template::Build build) {
    PerRun<State>().templates[path] = Template(LastSegment(path), std::move(build));
}

const Template* FindTemplate(const std::string& path) {
    return Find(PerRun<State>().templates, path);
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : PerRun<State>().templates) paths.push_back(entry.first);
    return paths;
}

void AddAssetFactory(const std::string& path, std::function<std::shared_ptr<Asset>()> make) {
    // Replacing also forgets the loaded asset, so the next load calls the new factory; holders of
    // the old asset keep it.
    PerRun<State>().assets[path] = {std::move(make), nullptr};
}

std::shared_ptr<Asset> LoadAsset(const std::string& path) {
    AssetEntry* entry = Find(PerRun<State>().assets, path);
    if (!entry) return nullptr;
    if (!entry->loaded) {
        // Stored and named before activation, so that `OnActivated` can read the name, or load
        // this same path without making a second asset.
        entry->loaded = entry->make();
        entry->loaded->name = LastSegment(path);
        entry->loaded->Activate();
    }
    return entry->loaded;
}

std::vector<std::string> AssetPaths(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& entry : PerRun<State>().assets) {
        // A plain prefix, not a whole segment: "icons" also matches "icons2/a", but "icons/" does
        // not.
        if (entry.first.starts_with(folder)) paths.push_back(entry.first);
    }
    return paths;
}

void AddText(const std::string& path, std::string text) {
    PerRun<State>().texts[path] = std::move(text);
}

std::optional<std::string> LoadText(const std::string& path) {
    const std::string* text = Find(PerRun<State>().texts, path);
    return text ? std::optional(*text) : std::nullopt;
}

void ReleaseUnused() {
    ReleaseRequested().Raise();
}

Event<>& ReleaseRequested() {
    return PerRun<State>().releaseRequested;
}

}  // namespace Vellamir::Engine::Resources
