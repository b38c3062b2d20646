/*
 * Finds templates and texts among the built-in resources and turns a missing one into an error
 * that tells how to supply it. Lookups consult a per-run template cache first, but only
 * LoadAndCacheTemplateAsync fills it. The asynchronous lookup ends in the synchronous one, so both
 * fail with the same error.
 */
#include "Common/Services/ResourcesTools.h"

#include <map>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Text/Strings.h"

namespace Vellamir::Common::ResourcesTools {
namespace {

struct State {
    std::map<std::string, const Engine::Template*> templateCache;
};

// Asks without inserting; indexing the map with an unknown path would add a null entry.
bool IsCached(const std::string& path) {
    return Engine::PerRun<State>().templateCache.contains(path);
}

}  // namespace

const Engine::Template& GetTemplateOrThrow(const std::string& path) {
    if (IsCached(path)) return *Engine::PerRun<State>().templateCache[path];
    // Not stored in the cache, so an uncached path is looked up anew on each call.
    if (const Engine::Template* found = Engine::Resources::FindTemplate(path)) return *found;
    throw Engine::Error(fmt::format(
        R"(No template object found at path "{0}". Action: Create a template object at path "{0}" in a "Resources" folder)",
        path));
}

// Takes the path by value, because the coroutine reads it again after the wait, when a caller's
// string may be gone.
Engine::Task<const Engine::Template*> GetTemplateOrThrowAsync(std::string path) {
    if (!IsCached(path)) co_await Engine::NextFrame();
    co_return &GetTemplateOrThrow(path);
}

Engine::Task<> LoadAndCacheTemplateAsync(std::string path) {
    // Catches a repeat only once the first preload has finished. Two that overlap both pass this
    // check, and the later one overwrites the entry.
    if (IsCached(path)) {
        Log::Warning(
            fmt::format("You are trying to preload twice the same template object \"{}\". Action: call only one time "
                        "LoadAndCacheTemplateAsync per object",
                        path));
        co_return;
    }
    const Engine::Template* loaded = co_await GetTemplateOrThrowAsync(path);
    // Reached only when the lookup succeeded; an error leaves the cache without an entry for the
    // path.
    Engine::PerRun<State>().templateCache[path] = loaded;
}

void Detail::ThrowMissingComponent(const std::string& path, const std::string& type) {
    throw Engine::Error(
        fmt::format("Template object at path \"{0}\" does not have component of type {1}. Action: Add component of "
                    "type {1} on template object at path \"{0}\" (it's in a Resources folder)",
                    path, type));
}

void Detail::ThrowMissingAsset(const std::string& path, const std::string& type, const std::string& menu) {
    throw Engine::Error(
        fmt::format("You must create a {} instance from \"Create/{}\" menu and add it to a Resource folder. Its path "
                    "must be : \"{}\" from the Resource folder.",
                    type, menu, path));
}

std::string Detail::GetJsonTextOrThrow(const std::string& path) {
    // Resources are looked up without the extension: "Data/levels.json" becomes "Data/levels".
    // Every ".json" in the path is removed, not just one at the end.
    if (auto text = Engine::Resources::LoadText(Engine::Strings::ReplaceAll(path, ".json", "")))
        return *std::move(text);
    throw Engine::Error(fmt::format(
        R"(No textasset found at path "{0}". Action: Create a json at path "{0}" in a "Resources" folder)", path));
}

}  // namespace Vellamir::Common::ResourcesTools
