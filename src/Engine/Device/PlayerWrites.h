#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Vellamir::Engine {

/// Why a write did not reach the disk, in the terms that a player can act on.
enum class WriteProblem { NoRoom, NoPermission, FolderGone, Other };

/// From the system's reason that an `IoError` carries; `Other` for any other error.
WriteProblem ProblemOf(const std::exception& error);
/// In plain English, for a line on the terminal: "there is no room left on the disk".
std::string_view Describe(WriteProblem problem);

struct WriteFailure {
    /// Where the writer keeps its files.
    std::filesystem::path folder;
    WriteProblem problem = WriteProblem::Other;
};

/// The writes that a player relies on: the saves, the preferences, the scheduled notifications. Every writer reports
/// each attempt under its own name. A run of failures begins when one fails while none is failing, and ends once the
/// writers that failed have all written again; it is logged once, and a later failure of the same run goes to the
/// log's file only.
namespace PlayerWrites {

void Failed(std::string_view writer, const std::filesystem::path& folder, const std::exception& error);
void Succeeded(std::string_view writer);

/// The latest failure of the run going on; nothing while every writer's last attempt worked.
std::optional<WriteFailure> Failing();
/// Raised once, with the failure that begins each run of failures.
Event<const WriteFailure&>& OnFailing();

}  // namespace PlayerWrites
}  // namespace Vellamir::Engine
