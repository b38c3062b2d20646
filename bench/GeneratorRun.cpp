/*
 * Runs the board generator repeatedly on one recipe and prints the means of its results.
 * `RunGenerator` checks the arguments, sets up a runtime on the system clock with a random seed,
 * and fills the recipe that `Measure` then runs. Bad usage gives 2, an engine error 1 with its
 * message on stderr, and success 0.
 */
#include "GeneratorRun.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include <fmt/format.h>

#include "Engine/Core/Error.h"
#include "Engine/Runtime.h"
#include "Engine/Text/Strings.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/Themes/ThemeDefinition.h"

namespace Vellamir::Bench {
namespace {

using namespace WordSearch;

// Text that does not parse becomes 0, so it is refused together with zero and negative numbers.
int ParsePositive(const char* text) {
    const int number = Engine::Strings::ParseInt(text).value_or(0);
    if (number <= 0) throw Engine::ArgumentError(fmt::format("{} is not a positive number", text));
    return number;
}

// Words are split at any white space, so a line may hold several.
ThemeDefinition ReadTheme(const char* path) {
    std::ifstream file(path);
    if (!file) throw Engine::IoError(fmt::format("Cannot read {}", path));
    return {.words = {std::istream_iterator<std::string>(file), {}}};
}

void Measure(const JSONBoardConfig& recipe, int runs) {
    double attempts = 0;
    double placements = 0;
    double score = 0;
    double words = 0;
    // Each run gets its own clock and its own fork of the random numbers, so that runs differ
    // although the recipe stays the same.
    for (int run = 0; run < runs; ++run) {
        Engine::WorkClock clock;
        const auto result = BoardGenerator::Run({recipe, {}, false, Engine::Random::Shared().Fork()}, clock);
        attempts += static_cast<double>(result.attempts);
        placements += static_cast<double>(result.placements);
        score += result.score.score;
        words += result.board->GetWordAmount();
    }
    fmt::print("{}x{}: {:.0f} attempts, {:.0f} placements, best score {:.3f}, {:.1f}/{} words (means of {} runs)\n",
               recipe.size.x, recipe.size.y, attempts / runs, placements / runs, score / runs, words / runs,
               recipe.GetMaxNbWords(), runs);
}

}  // namespace

int RunGenerator(std::span<char* const> arguments) {
    if (arguments.size() != 6) {
        fmt::print(stderr, "usage: tessaly-bench generator WORD_FILE COLUMNS ROWS MAX_WORDS BUDGET_MS RUNS\n");
        return 2;
    }
    try {
        const Engine::Runtime runtime({.isBatchMode = true}, std::make_shared<Engine::SystemClock>(),
                                      std::random_device()());
        JSONBoardConfig recipe;
        recipe.size = Vector2Short(Engine::Vector2Int(ParsePositive(arguments[1]), ParsePositive(arguments[2])));
        recipe.maxNbWords = ParsePositive(arguments[3]);
        recipe.algoTimeoutInMilliseconds = ParsePositive(arguments[4]);
        // Needs `recipe.size` set already, since the board's size decides which words are usable.
        recipe.SetForcedWords(ReadTheme(arguments[0]).GetUsableWords(recipe.size));
        Measure(recipe, ParsePositive(arguments[5]));
        return 0;
    } catch (const Engine::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace Vellamir::Bench
