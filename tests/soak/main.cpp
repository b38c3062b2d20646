/*
 * Reads the command line, builds a list of trials and hands it to RunTrials. The bot makes one
 * trial, the monkey one for each seed. Each trial carries the arguments that repeat it alone, so a
 * failure in a long run can be replayed by itself. Failed trials end in a Fault thrown to
 * App::RunProgram.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "App/CommandLine.h"
#include "soak/Bot.h"
#include "soak/Fault.h"
#include "soak/Monkey.h"
#include "soak/Trials.h"

namespace Vellamir::Soak {
namespace {

struct Flags {
    bool isShort = false;
    std::uint64_t firstSeed = 1;
    std::uint64_t seeds = 1;
    double minutes = 10;
    int jobs = 1;
};

Trial BotTrial(bool isShort) {
    const Bot::Plan plan = isShort ? Bot::Plan{8, 1, 2} : Bot::Plan{std::numeric_limits<int>::max(), 10, 10};
    // The options stay at their defaults here, while a monkey's come from its seed.
    return {.name = "bot", .replay = isShort ? "bot --short" : "bot", .play = [plan](Session& session) {
                Bot(session).Play(plan);
            }};
}

std::vector<Trial> MonkeyTrials(const Flags& flags) {
    const Engine::Seconds time(flags.minutes * 60);
    std::vector<Trial> trials;
    // `--first 5 --seeds 3` gives seed-5, seed-6 and seed-7.
    for (auto seed = flags.firstSeed; seed < flags.firstSeed + flags.seeds; ++seed) {
        trials.push_back({.name = fmt::format("seed-{}", seed),
                          .replay = fmt::format("monkey --first {} --minutes {}", seed, flags.minutes),
                          .options = Monkey::OptionsFor(seed),
                          .play = [seed, time](Session& session) { Monkey(session, seed).Play(time); }});
    }
    return trials;
}

}  // namespace
}  // namespace Vellamir::Soak

int main(int argc, char** argv) {
    using namespace Vellamir;
    using namespace Vellamir::Soak;

    // A seed must replay on any machine.
    setenv("TZ", "UTC", 1);
    // Done before any trial is forked, so the children inherit the time zone.
    tzset();

    Flags flags;
    CLI::App program("Plays Tessaly for a long time without a display, and reports what goes wrong.", "tessaly-soak");
    program.require_subcommand(1);
    CLI::App& bot = *program.add_subcommand("bot", "Play every level and mode, and watch for growth");
    bot.add_flag("--short", flags.isShort, "Only the first and last levels, and fewer boards");
    CLI::App& monkey = *program.add_subcommand("monkey", "Do random things at random moments");
    monkey.add_option("--first", flags.firstSeed, "The first seed")->capture_default_str();
    monkey.add_option("--seeds", flags.seeds, "How many seeds")->capture_default_str()->check(CLI::PositiveNumber);
    monkey.add_option("--minutes", flags.minutes, "Of frames, for each")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    monkey.add_option("--jobs", flags.jobs, "Seeds at a time")->capture_default_str()->check(CLI::PositiveNumber);

    return App::RunProgram(program, argc, argv, [&] {
        App::Game::CheckInstallation();
        // Exactly one subcommand is required, so if it wasn't the bot it was the monkey.
        const auto trials = bot.parsed() ? std::vector{BotTrial(flags.isShort)} : MonkeyTrials(flags);
        const int failures = RunTrials(trials, flags.jobs);
        if (failures > 0) throw Fault(fmt::format("{} of {} failed", failures, trials.size()));
    });
}
