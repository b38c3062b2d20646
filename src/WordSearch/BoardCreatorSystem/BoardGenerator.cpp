/*
 * Turns a recipe into a finished board, on the calling thread or on a worker. Both entry points
 * copy what a generation needs into a `Job` and hand it to `Run`, which normalizes the words,
 * prepares a working board, and then places a manual layout or searches until time or candidates
 * run out. `Finish` gives some words special types and builds the result. The job is made before
 * the work starts, because `MakeJob` reads the shared settings and random source.
 */
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <fmt/format.h>

#include "Common/Services/Log.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/BoardCreatorSystem/BoardPlacement.h"
#include "WordSearch/BoardCreatorSystem/TrieNode.h"
#include "WordSearch/Datas/WordPicker.h"
#include "WordSearch/Game/GameSettings.h"

namespace Vellamir::WordSearch::BoardGenerator {
namespace {

void LogStart(std::string_view action, const Job& job) {
    const JSONBoardConfig& recipe = job.recipe;
    Engine::EngineLog::Info(fmt::format(
        "BoardGenerator: {} board {} {} with {} words, with {} ms allowed. Manual = {}.", action, recipe.id,
        recipe.title, recipe.Words().size(), recipe.algoTimeoutInMilliseconds, job.layout ? "True" : "False"));
}

[[noreturn]] void ThrowNoWords() {
    throw Engine::Error("Booooh ! Pas de moooots.");
}

// Brings the words to the form in which they are placed, one letter per cell: "ice-cream" becomes
// "ICECREAM".
void NormalizeWords(JSONBoardConfig& recipe) {
    JSONBoardConfig::WordList words = recipe.Words();
    for (std::string& word : words) {
        std::erase_if(word, [](char character) { return character == ' ' || character == '-'; });
        word = Engine::Unicode::ToUpper(word);
    }
    // In two steps, because a word that is nothing but accents only becomes empty in the first.
    recipe.SetForcedWords(words);
    words = recipe.Words();
    std::erase(words, "");
    recipe.SetForcedWords(words);
}

BoardConfig::Builder PlaceLayout(WorkingBoard& board, Job& job) {
    if (job.layout->empty()) ThrowNoWords();
    board.BeginUndo();
    for (const WordPosition& position : *job.layout) {
        // `PlaceWord` steps from cell to cell by stride without bounds checks, so a word that
        // leaves the grid has to be stopped here.
        if (!position.FitsIn(board.config.size)) {
            throw Engine::ArgumentError(
                fmt::format("BoardGenerator: The manual word \"{}\" does not lie inside the grid of board {}. "
                            "Action: check its start and direction",
                            position.word, board.config.id));
        }
        // Decoded so that one `char32_t` fills one cell; the recorded position keeps the text as
        // given.
        PlaceWord(board, Engine::Unicode::Decode(position.word), board.CellAt(position.startPosition),
                  position.direction);
        board.wordPositions.push_back(position);
    }
    return CreateBoard(board, job.random);
}

// Makes one random attempt after another on the same working board and keeps a finished copy of
// the best.
BoardConfig::Builder SearchBestBoard(WorkingBoard& board, Job& job, Engine::WorkClock& clock, Result& result) {
    if (job.recipe.algoTimeoutInMilliseconds <= 0) {
        throw Engine::NotImplementedError("BoardGenerator: Generating board with timeout = 0 is no longer supported");
    }

    SearchTimer timer(clock, std::chrono::milliseconds(job.recipe.algoTimeoutInMilliseconds));
    WordPicker picker(job.recipe, job.rules.SmallWordsRatio(), job.rules.BigWordsRatio());
    TrieNode hopelessBeginnings;
    std::optional<BoardConfig::Builder> best;

    while (picker.HasCandidates() && timer.BeginAttempt()) {
        const Pick pick = picker.Pick(job.random);
        // The board is still untouched here, so skipping needs no reset, and it does not count as
        // an attempt.
        if (hopelessBeginnings.IsPrefixMatch(pick)) continue;

        // The return value does not matter here: a board with part of the pick is scored like a
        // full one.
        PlaceNextWord(board, pick, 0, timer, job.random);
        const BoardScore score = job.rules.Evaluate(job.recipe, board);
        // Strictly greater, so on a tie the earlier board stays.
        if (score.score > result.score.score) {
            // Has to come before the reset below, which wipes the letters and positions it copies.
            best = CreateBoard(board, job.random);
            result.score = score;
        } else if (score.score == 0) {
            // Remembers just the first two words: if a pick A, B, C scores 0, later picks that
            // begin with A, B are skipped. A pick of one word is stored whole.
            hopelessBeginnings.Insert(pick.first(std::min<std::size_t>(pick.size(), 2)));
        }
        ++result.attempts;
        ResetWorkingBoard(board);
    }
    // `ResetWorkingBoard` does not clear this counter, so it covers the whole search and not just
    // the last attempt.
    result.placements = board.nPlacement;

    Engine::EngineLog::Info(
        fmt::format("BoardGenerator: Generated {} boards, best score: {}", result.attempts, result.score.ToString()));
    if (!best) ThrowNoWords();
    return std::move(*best);
}

std::shared_ptr<BoardConfig> Finish(BoardConfig::Builder builder, Job& job) {
    const JSONBoardConfig& recipe = job.recipe;
    // Types go onto the builder's positions, so this precedes `Build`. A count of 0 leaves star
    // words out when the job does not allow them.
    ApplySpecialWordTypes(builder, job.random, recipe.lettersInSecretWords, recipe.lettersInMysteryWords,
                          recipe.nNonListedWord, job.starWordsEnabled ? recipe.numberOfStarWords : 0);
    const auto board = builder.Build();
    board->SetMode(recipe.boardMode);
    board->SetCombinaisonMode(recipe.boardCombinaisonMode);
    board->SetTime(recipe.timeLimit);
    board->SetBlocksFillRatio(recipe.blocksFillRatio);
    return board;
}

Job MakeJob(JSONBoardConfig recipe, const BoardEvaluatorSO* evaluator) {
    // The worker gets a copy of the rules alone, and not of the asset that holds them.
    const ScoringRules& rules = evaluator ? *evaluator : GameSettings::BoardEvaluator();
    // The fork gives the job its own random source, so the worker does not draw from the shared
    // one.
    return {std::move(recipe), rules, GameSettings::CollectionFeatureEnabled(), Engine::Random::Shared().Fork()};
}

}  // namespace

// `recipe` is declared first and so is initialized first; `layout` reads the member because
// `source` has been moved from by then.
Job::Job(JSONBoardConfig source, ScoringRules scoring, bool withStarWords, Engine::Random randomSource)
    : recipe(std::move(source)),
      layout(recipe.ManualWordsConfig()),
      rules(std::move(scoring)),
      starWordsEnabled(withStarWords),
      random(randomSource) {
    recipe.SetForcedWords(recipe.Words());
    recipe.SetForcedSubtitle(recipe.Subtitle());
}

// A coroutine, so the recipe comes by value: a reference could dangle once the caller has moved
// on. Cancellation is looked at once, before the worker starts; the running search does not see
// the token.
BoardTask GenerateBoardAsync(JSONBoardConfig recipe, Engine::CancellationToken token, const BoardEvaluatorSO*) {
    Job job = MakeJob(std::move(recipe), nullptr);
    LogStart("GenerateBoardAsync", job);
    if (token.stop_requested()) throw Engine::CancelledError();
    // `mutable` lets the closure give its job away to `Run`, so it is good for one call.
    co_return co_await Engine::RunOnWorker(
        [own = std::move(job)](Engine::WorkClock& clock) mutable { return Run(std::move(own), clock).board; });
}

std::shared_ptr<BoardConfig> GenerateBoard(const JSONBoardConfig& recipe, const BoardEvaluatorSO* evaluator) {
    const bool isVirtual = Engine::Service<Engine::Clock>().IsVirtual();
    // When the engine's clock is virtual, the time budget is counted with `VirtualTick` instead of
    // the default.
    auto clock = isVirtual ? Engine::WorkClock(Engine::Workers::VirtualTick) : Engine::WorkClock();
    return Run(MakeJob(recipe, evaluator), clock).board;
}

Result Run(Job job, Engine::WorkClock& clock) {
    LogStart("Generating", job);
    const Vector2Short size = job.recipe.size;
    // Checked first, because the grid is allocated from these numbers.
    if (size.x <= 0 || size.y <= 0) {
        throw Engine::ArgumentError(
            fmt::format("BoardGenerator: Board {} has {} columns and {} rows. Action: give it a positive size",
                        job.recipe.id, size.x, size.y));
    }
    NormalizeWords(job.recipe);
    WorkingBoard board(job.recipe);
    InitWorkingBoard(board);

    if (job.layout) return {Finish(PlaceLayout(board, job), job)};

    Result result;
    // The search writes its score and counters into `result`, while the board comes back through
    // `Finish`.
    result.board = Finish(SearchBestBoard(board, job, clock, result), job);
    Engine::EngineLog::Info(
        fmt::format("BoardGenerator: Done generating the board, got {}/{} words on it, generated {} boards in {} ms",
                    result.board->GetWordAmount(), job.recipe.GetMaxNbWords(), result.attempts,
                    std::chrono::round<std::chrono::milliseconds>(clock.Elapsed()).count()));
    return result;
}

// Works on indices: each word drawn leaves the pool, so no word gets two types.
void ApplySpecialWordTypes(BoardConfig::Builder& builder, Engine::Random& random,
                           std::span<const int> lettersInSecretWords, std::span<const int> lettersInMysteryWords,
                           int nNonListed, int nStar) {
    std::vector<int> pool(builder.NWord());
    std::iota(pool.begin(), pool.end(), 0);

    bool ranOut = false;
    const auto assign = [&](WordType type, int nSpecialLetters) {
        // Set when a draw finds the pool empty, not when the last word is taken: 3 words cover
        // exactly 2 secret and 1 mystery, and a fourth request is the first to run out.
        ranOut = pool.empty();
        if (ranOut) return;
        const auto drawn = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        WordPosition& position = builder.WordPositions()[*drawn];
        position.type = type;
        position.nSpecialLetters = nSpecialLetters;
        pool.erase(drawn);
    };
    for (const int letters : lettersInSecretWords) assign(WordType::Secret, letters);
    for (const int letters : lettersInMysteryWords) assign(WordType::Mystery, letters);
    for (int i = 0; i < nNonListed && !ranOut; ++i) assign(WordType::NonListed, 0);
    for (int i = 0; i < nStar && !ranOut; ++i) assign(WordType::Star, 0);

    if (ranOut) {
        // Logged rather than thrown, so the board is still delivered with the types given so far.
        Common::Log::Exception(
            Engine::OutOfRangeError("Too many special word in configuration. "
                                    "Action: ensure you do not set more special word amount than word amount"));
    }
}

}  // namespace Vellamir::WordSearch::BoardGenerator
