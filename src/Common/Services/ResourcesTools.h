#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/Template.h"
#include "Engine/Tasks/Task.h"

/// Loads built-in resources, or throws an error that says how to supply them. With no path, the path is the type's
/// name.
namespace Vellamir::Common::ResourcesTools {
namespace Detail {

[[noreturn]] void ThrowMissingComponent(const std::string& path, const std::string& type);
[[noreturn]] void ThrowMissingAsset(const std::string& path, const std::string& type, const std::string& menu);
std::string GetJsonTextOrThrow(const std::string& path);

template <class T>
std::string PathOrTypeName(const std::string& path) {
    return path.empty() ? Engine::TypeName<T>() : path;
}

template <class T>
T& ComponentOrThrow(const Engine::Template& source, const std::string& path) {
    const auto component = source.Prototype().Get<T>();
    if (!component) ThrowMissingComponent(path, Engine::TypeName<T>());
    return *component;
}

}  // namespace Detail

const Engine::Template& GetTemplateOrThrow(const std::string& path);
/// Never null. Unless the template is cached, it completes on the next frame.
Engine::Task<const Engine::Template*> GetTemplateOrThrowAsync(std::string path);
Engine::Task<> LoadAndCacheTemplateAsync(std::string path);

/// The T of the template itself, to read its fields: it is in no scene and is never called.
template <class T>
T& GetTemplateComponentOrThrow(const std::string& path = {}) {
    const std::string fullPath = Detail::PathOrTypeName<T>(path);
    return Detail::ComponentOrThrow<T>(GetTemplateOrThrow(fullPath), fullPath);
}

template <class T>
Engine::Task<Engine::Handle<T>> GetTemplateComponentOrThrowAsync(std::string path = {}) {
    path = Detail::PathOrTypeName<T>(path);
    const Engine::Template* source = co_await GetTemplateOrThrowAsync(path);
    co_return Detail::ComponentOrThrow<T>(*source, path);
}

/// The T of a new copy, which is a root unless a parent is given.
template <class T>
T& CreateInstanceFromTemplateOrThrow(const std::string& path = {}, Engine::Handle<Engine::SceneObject> parent = {}) {
    const std::string fullPath = Detail::PathOrTypeName<T>(path);
    const Engine::Template& source = GetTemplateOrThrow(fullPath);
    Detail::ComponentOrThrow<T>(source, fullPath);
    return source.Instantiate<T>(std::move(parent));
}

/// Never null. The error names the `static constexpr auto CreateMenu` of a T that declares one.
template <class T>
std::shared_ptr<T> GetSOInstanceOrThrow(const std::string& path = {}) {
    const std::string fullPath = Detail::PathOrTypeName<T>(path);
    if (auto asset = Engine::Resources::Load<T>(fullPath)) return asset;

    std::string menu = "<!> Menu not found <!>";
    if constexpr (requires { T::CreateMenu; }) menu = T::CreateMenu;
    Detail::ThrowMissingAsset(fullPath, Engine::TypeName<T>(), menu);
}

/// Reads a text resource, named with or without ".json", through T's `from_json`.
template <class T>
T GetJsonOrThrow(const std::string& path) {
    return Engine::FromJson<T>(Detail::GetJsonTextOrThrow(path));
}

template <class T>
std::vector<T> GetJsonArrayOrThrow(const std::string& path) {
    return GetJsonOrThrow<std::vector<T>>(path);
}

}  // namespace Vellamir::Common::ResourcesTools
