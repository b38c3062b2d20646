/*
 * Runs trials in forked children and reports how each one ended. RunTrials starts children until
 * `jobs` are running, then waits for any of them to end before starting more. The child plays its
 * trial in Passes and answers only through its exit status; its commands reach the parent through
 * the journal in the trial's folder.
 */
#include "soak/Trials.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/TempFolder.h"

namespace Vellamir::Soak {
namespace {

namespace fs = std::filesystem;

constexpr auto JournalName = "commands.txt";

bool Passes(const Trial& trial, const fs::path& folder) {
    std::ofstream journal(folder / JournalName);
    Driving::DriverOptions options = trial.options;
    options.launch.persistentDataFolder = folder / "data";
    fs::create_directory(options.launch.persistentDataFolder);

    // Outside the `try`, so the handler can still ask the session for its time and screen.
    Session session(options, trial.worstAllowed, journal);
    try {
        trial.play(session);
        return true;
    } catch (const std::exception& fault) {
        fmt::print("{}: after {:.1f} s: {}\n{}\n", trial.name, session.Played().count(), fault.what(),
                   session.Describe(trial.name));
        return false;
    }
}

pid_t Spawn(const Trial& trial, const fs::path& folder) {
    fs::create_directory(folder);
    // Text still buffered would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // `exit` runs the leak check, and leaves the parent's folder alone.
    if (child == 0) std::exit(Passes(trial, folder) ? EXIT_SUCCESS : EXIT_FAILURE);
    return child;
}

void ReportFailure(const Trial& trial, const fs::path& folder, int status) {
    if (WIFSIGNALED(status)) fmt::print("{}: ended by signal {}\n", trial.name, WTERMSIG(status));
    fmt::print("{}: FAILED. Replay it with: tessaly-soak {}\n{}: its commands:", trial.name, trial.replay, trial.name);
    std::ifstream journal(folder / JournalName);
    for (std::string command; std::getline(journal, command);) fmt::print(" {};", command);
    fmt::print("\n");
}

}  // namespace

// `jobs` must be at least 1, or no trial would ever start. Names must differ, as they also name
// the folders.
int RunTrials(const std::vector<Trial>& trials, int jobs) {
    const Testing::TempFolder scratch;
    std::map<pid_t, const Trial*> running;
    int failures = 0;

    for (auto next = trials.begin(); next != trials.end() || !running.empty();) {
        if (next != trials.end() && std::ssize(running) < jobs) {
            running.emplace(Spawn(*next, scratch.Path() / next->name), &*next);
            ++next;
            continue;
        }
        int status = 0;
        // Children end in any order, so the process id finds the trial. An id that isn't in the
        // map is skipped.
        const auto ended = running.extract(wait(&status));
        if (!ended) continue;
        const Trial& trial = *ended.mapped();
        // Zero means a normal exit with EXIT_SUCCESS; a signal or another exit code gives
        // something else.
        if (status == 0) {
            fmt::print("{}: ok\n", trial.name);
        } else {
            ReportFailure(trial, scratch.Path() / trial.name, status);
            ++failures;
        }
        // Only now, because ReportFailure reads the journal from this folder.
        fs::remove_all(scratch.Path() / trial.name);
        std::fflush(stdout);
    }
    return failures;
}

}  // namespace Vellamir::Soak
