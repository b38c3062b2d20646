#pragma once

#include <exception>
#include <source_location>
#include <string_view>

namespace Vellamir::Engine {
class SceneObject;
}

/// Writes "[<calling source file>] <message>" to the engine log and, when there is a window, to the crash reporter.
/// Any thread may call it.
namespace Vellamir::Common::Log {

void Info(std::string_view message, std::source_location caller = std::source_location::current());
void Warning(std::string_view message, std::source_location caller = std::source_location::current());
void Error(std::string_view message, std::source_location caller = std::source_location::current());

/// Engine log only.
void Exception(const std::exception& error);
void Exception(const std::exception_ptr& error);

}  // namespace Vellamir::Common::Log
