#pragma once

#include <exception>
#include <source_location>
#include <string_view>

namespace Vellamir::Engine {
class Object;
}

/// Writes "[<calling source file>] <message>" to the engine log and, unless the run is in batch mode, to the crash
/// reporter. Any thread may call it.
namespace Vellamir::Common::Log {

void Info(std::string_view message, std::source_location caller = std::source_location::current());
void Warning(std::string_view message, std::source_location caller = std::source_location::current());
void Error(std::string_view message, std::source_location caller = std::source_location::current());

/// Engine log only.
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

// The engine log's entry also names `context`: a scene object, a component or an asset. Main thread only.

void Info(std::string_view message, const Engine::Object* context,
          std::source_location caller = std::source_location::current());
void Warning(std::string_view message, const Engine::Object* context,
             std::source_location caller = std::source_location::current());
void Error(std::string_view message, const Engine::Object* context,
           std::source_location caller = std::source_location::current());
void Exception(const std::exception& error, const Engine::Object* context);
void Exception(const std::exception_ptr& error, const Engine::Object* context);

/// The start-up step. The log works before it too: its sinks come with the process, not with the game, and batch mode
/// comes with the run.
void Initialize();

}  // namespace Vellamir::Common::Log
