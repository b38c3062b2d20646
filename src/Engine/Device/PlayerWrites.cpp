/*
 * Turns the outcomes of separate writers into one state of failure for the run. `Failed` adds the
 * writer's name to a set and keeps the latest failure; `Succeeded` takes the name out, and drops
 * that failure once the set is empty. A failure that finds none recorded raises the event, while a
 * later one just replaces what `Failing` returns and adds a log line.
 */
#include "Engine/Device/PlayerWrites.h"

#include <cerrno>
#include <set>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Application.h"

namespace Vellamir::Engine {
namespace {

struct State {
    // Holds names, not counts: a writer that failed three times in a row is cleared by one
    // success.
    std::set<std::string, std::less<>> failing;
    /// Of the run going on.
    std::optional<WriteFailure> latest;
    Event<const WriteFailure&> onFailing;
};

State& Writes() {
    return PerRun<State>();
}

}  // namespace

WriteProblem ProblemOf(const std::exception& error) {
    const auto* io = dynamic_cast<const IoError*>(&error);
    // The cases below are errno values, which a code holds only in the generic category; elsewhere
    // the same number may mean something else.
    if (!io || io->Code().category() != std::generic_category()) return WriteProblem::Other;
    switch (io->Code().value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return WriteProblem::NoRoom;
        case EACCES:
        case EPERM:
        case EROFS: return WriteProblem::NoPermission;
        case ENOENT:
        case ENOTDIR: return WriteProblem::FolderGone;
        default: return WriteProblem::Other;
    }
}

std::string_view Describe(WriteProblem problem) {
    switch (problem) {
        case WriteProblem::NoRoom: return "there is no room left on the disk";
        case WriteProblem::NoPermission: return "the folder may not be written to";
        case WriteProblem::FolderGone: return "the folder is gone";
        case WriteProblem::Other: return "the disk refused the write";
    }
    return {};
}

void PlayerWrites::Failed(std::string_view writer, const std::filesystem::path& folder, const std::exception& error) {
    State& writes = Writes();
    writes.failing.emplace(writer);
    const std::string line =
        fmt::format("Cannot save the {} in {}: {}", writer, folder.string(), Engine::Describe(error));
    // Must be read before `latest` is replaced. If writers A and B fail and then A succeeds, B is
    // still in the set and `latest` stays, so another failure of A begins nothing new.
    const bool begins = !writes.latest;
    writes.latest = WriteFailure{.folder = folder, .problem = ProblemOf(error)};
    if (!begins) {
        EngineLog::Info(line);
        return;
    }
    // A quit's failure goes to the log's file alone: the program says it on its way out.
    EngineLog::Write(Application::IsQuitRequested() ? LogLevel::Info : LogLevel::Error, line);
    // Comes last, so a handler that asks `Failing` already sees this failure.
    writes.onFailing.Raise(*writes.latest);
}

void PlayerWrites::Succeeded(std::string_view writer) {
    State& writes = Writes();
    const auto entry = writes.failing.find(writer);
    // Without this return, every ordinary success would find the set empty and log a recovery.
    if (entry == writes.failing.end()) return;
    writes.failing.erase(entry);
    if (!writes.failing.empty()) return;
    writes.latest.reset();
    EngineLog::Info("Every write works again");
}

std::optional<WriteFailure> PlayerWrites::Failing() {
    return Writes().latest;
}

Event<const WriteFailure&>& PlayerWrites::OnFailing() {
    return Writes().onFailing;
}

}  // namespace Vellamir::Engine
