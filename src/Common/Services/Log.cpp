/*
 * Formats log entries and hands them to the engine log and the crash reporter. The overloads
 * without a context forward to those with one, and messages then pass through Write, which adds
 * the source file's name. Exceptions go straight to WriteEntry, so they carry no such prefix and
 * do not reach the crash reporter.
 */
#include "Common/Services/Log.h"

#include <filesystem>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Device/Application.h"
#include "Engine/Device/CrashReporter.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common::Log {
namespace {

using Engine::LogLevel;

// Tries the kinds of object in turn. A component has no name of its own here, so it gets its
// owner's, which is asked for only while the component is alive; otherwise the name is empty.
std::string NameOf(const Engine::Object& object) {
    if (const auto* asset = dynamic_cast<const Engine::Asset*>(&object)) return asset->name;
    if (const auto* sceneObject = dynamic_cast<const Engine::SceneObject*>(&object)) return sceneObject->Name();
    const auto* component = dynamic_cast<const Engine::Component*>(&object);
    return component && component->IsAlive() ? component->Owner().Name() : "";
}

void WriteEntry(LogLevel level, std::string text, const Engine::Object* context) {
    // Appends the dynamic type and the name, as in: [Shop] Sold out (Timer "Clock").
    if (context) text += fmt::format(" ({} \"{}\")", Engine::TypeName(typeid(*context)), NameOf(*context));
    Engine::EngineLog::Write(level, text);
}

void Write(LogLevel level, std::string_view message, const Engine::Object* context,
           const std::source_location& caller) {
    // Only the stem is kept: a caller in "src/Game/Shop.cpp" gives "[Shop] Sold out".
    const std::string line = fmt::format("[{}] {}", std::filesystem::path(caller.file_name()).stem().string(), message);
    WriteEntry(level, line, context);
    // WriteEntry took a copy of the line, so the crash reporter gets it without the context.
    if (!Engine::Application::IsBatchMode()) Engine::CrashReporter::Log(line);
}

}  // namespace

void Info(std::string_view message, std::source_location caller) {
    // Passes the caller on explicitly; the default argument would name this file instead.
    Info(message, nullptr, caller);
}
void Warning(std::string_view message, std::source_location caller) {
    Warning(message, nullptr, caller);
}
void Error(std::string_view message, std::source_location caller) {
    Error(message, nullptr, caller);
}
void Exception(const std::exception& error) {
    Exception(error, nullptr);
}
void Exception(const std::exception_ptr& error) {
    Exception(error, nullptr);
}

void Info(std::string_view message, const Engine::Object* context, std::source_location caller) {
    Write(LogLevel::Info, message, context, caller);
}
void Warning(std::string_view message, const Engine::Object* context, std::source_location caller) {
    Write(LogLevel::Warning, message, context, caller);
}
void Error(std::string_view message, const Engine::Object* context, std::source_location caller) {
    Write(LogLevel::Error, message, context, caller);
}
void Exception(const std::exception& error, const Engine::Object* context) {
    WriteEntry(LogLevel::Exception, Engine::Describe(error), context);
}
void Exception(const std::exception_ptr& error, const Engine::Object* context) {
    WriteEntry(LogLevel::Exception, Engine::Describe(error), context);
}

void Initialize() {}

}  // namespace Vellamir::Common::Log
