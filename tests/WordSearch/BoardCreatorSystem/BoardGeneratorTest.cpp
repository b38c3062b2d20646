/*
 * Generates whole boards from recipes and judges them by what a player could read off them. Recipe
 * gives a small English baseline that the tests alter, and ExpectSound walks a finished board with
 * direction tables of its own. Synchronous calls check content, while tasks check budgets,
 * cancellation and settings changed during the work. Messages are checked through the fixture's
 * log, where a successful Take also uses up what it counted.
 */
#include <algorithm>
#include <set>
#include <thread>
#include <tuple>

#include "Engine/Json/Json.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/Unicode.h"
#include "WordSearch/BoardCreatorSystem/BoardGenerator.h"
#include "WordSearch/Game/GameSettings.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch::BoardGenerator {
namespace {

using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

/// Reads the board as a player would, with none of the generator's own geometry.
void ExpectSound(const BoardConfig& board) {
    // The numeric value of a direction indexes both tables, and y grows downwards: 0 is (0, -1), 2
    // is (1, 0) and 4 is (0, 1). The enum has to keep this clockwise order.
    constexpr int Dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int Dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    // Each entry is a cell plus an axis. Opposite directions differ by 4, so direction % 4 puts 2
    // and 6 on the same axis: words may cross in a cell but may not share it along one line.
    std::set<std::tuple<int, int, int>> usedLines;
    std::set<std::string> words;
    for (const WordPosition& position : board.WordPositions()) {
        EXPECT_TRUE(words.insert(position.word).second) << position.word << " is there twice";
        const int direction = static_cast<int>(position.direction);
        int x = position.startPosition.x;
        int y = position.startPosition.y;
        for (const char32_t letter : Engine::Unicode::Decode(position.word)) {
            EXPECT_EQ(board.GetCharAt(x, y), letter) << position.word;
            EXPECT_TRUE(usedLines.emplace(x, y, direction % 4).second) << position.word << " lies along another word";
            x += Dx[direction];
            y += Dy[direction];
        }
    }
    // Cells that no word covers count too, so the filling has to leave a letter in each of them.
    for (int y = 0; y < board.Size().y; ++y) {
        for (int x = 0; x < board.Size().x; ++x) EXPECT_TRUE(Engine::Unicode::IsLetter(board.GetCharAt(x, y)));
    }
}

// Only the English list is filled, so a test that switches language has to add the other lists
// itself.
JSONBoardConfig Recipe(Vector2Short size, JSONBoardConfig::WordList words) {
    JSONBoardConfig recipe;
    recipe.size = size;
    recipe.words_en = std::move(words);
    recipe.algoTimeoutInMilliseconds = 300;
    return recipe;
}

class BoardGeneratorTest : public Testing::GameDataTest {
protected:
    // The game resources are added again once the new runtime exists. Call this first in a test,
    // before starting a board or changing the settings.
    void UseRealClock() {
        runtime.reset();
        runtime.emplace(info, std::make_shared<Engine::SystemClock>(), 1);
        AddGameResources();
    }
};

/// A test per number of columns, and in it 20 random recipes for each number of rows.
class BoardGeneratorSizeTest : public BoardGeneratorTest, public testing::WithParamInterface<int> {};

TEST_P(BoardGeneratorSizeTest, BoardsAreSoundAndHaveTheirSpecialWords) {
    // The seed is the number of columns, so each instance draws its own series of recipes.
    Engine::Random random(GetParam());
    // Rows run from 4 to 15, twelve values, so 240 rounds visit each of them 20 times. The loop
    // stops after the first bad board, which keeps the report short.
    for (int round = 0; round < 240 && !HasFailure(); ++round) {
        const Engine::Vector2Int size(GetParam(), 4 + round % 12);
        JSONBoardConfig recipe = Recipe(Vector2Short(size), {});
        // Few letters make for many crossings.
        for (int word = 0; word < 24; ++word) {
            // The upper bound of Range is excluded, so the longest word has size.y letters and
            // fits down a column. With 4 rows the lengths are 2 to 4. Four letters make only 16
            // different pairs, so repeats are likely, and ExpectSound rejects a word placed twice.
            std::u32string letters(random.Range(2, size.y + 1), U' ');
            for (char32_t& letter : letters) letter = U"aeøs"[random.Range(0, 4)];
            recipe.words_en.push_back(Engine::Unicode::Encode(letters));
        }
        recipe.algoTimeoutInMilliseconds = 100;
        // A 3 by 4 grid gives 12 / 8 = 1 and so a limit of 4 or 5 words; bigger grids may ask for
        // more.
        recipe.maxNbWords = random.Range(4, 5 + size.x * size.y / 8);
        const int nSecret = random.Range(0, 3);
        const int nMystery = random.Range(0, 3);
        // The length of each list is the number of words of that type, and each value is the
        // number of special letters in one word.
        recipe.lettersInSecretWords.assign(nSecret, 2);
        recipe.lettersInMysteryWords.assign(nMystery, 1);
        recipe.nNonListedWord = random.Range(0, 3);
        recipe.numberOfStarWords = random.Range(0, 3);

        const auto board = GenerateBoard(recipe);
        SCOPED_TRACE(round);
        ExpectSound(*board);
        EXPECT_EQ(board->Size(), size);
        EXPECT_LE(board->GetWordAmount(), recipe.maxNbWords);
        // A crowded grid may end up with fewer words than there are types to give.
        int left = board->GetWordAmount();
        // The order of this list matters, because earlier types are served first. With 3 words, 2
        // secret and 2 mystery wanted, both secrets are given, then one mystery, and left falls to
        // -1, which clamps to 0 for the types that follow.
        for (const auto& [type, wanted] : {std::pair{WordType::Secret, nSecret},
                                           {WordType::Mystery, nMystery},
                                           {WordType::NonListed, recipe.nNonListedWord},
                                           {WordType::Star, recipe.numberOfStarWords}}) {
            EXPECT_EQ(board->GetWordAmount(type), std::clamp(left, 0, wanted));
            left -= wanted;
        }
        // A negative remainder means that more was asked for than there were words. The message
        // comes once per board, however many types went short.
        EXPECT_EQ(log.Take("Too many special word"), left < 0 ? 1 : 0);
        for (const WordPosition& word : board->WordPositions()) {
            EXPECT_EQ(word.nSpecialLetters, word.type == WordType::Secret ? 2 : word.type == WordType::Mystery ? 1 : 0);
        }
    }
}

// The end is excluded, so the instances cover 3 to 14 columns.
INSTANTIATE_TEST_SUITE_P(Columns, BoardGeneratorSizeTest, testing::Range(3, 15));

TEST_F(BoardGeneratorTest, NormalisesTheWordsAndCopiesTheRecipe) {
    // Seven entries give three words: hyphens, spaces and accents go, "été" and "ETE" become the
    // same word, and the last three have no letters left.
    JSONBoardConfig recipe = Recipe({9, 9}, {"ice-cream", "New York", "été", "ETE", " - ", "", "\u0301"});
    recipe.id = "id";
    recipe.subtitle_en = "Things";
    recipe.rewardID = "COINS_5";
    recipe.boardMode = BoardMode::OneWordAtATime;
    recipe.boardCombinaisonMode = BoardCombinaisonMode::BlocksOnTheGrid;
    recipe.timeLimit = 30;
    recipe.blocksFillRatio = 0.5F;

    const auto board = Await(GenerateBoardAsync(recipe));
    EXPECT_THAT(board->GetAllWords(), UnorderedElementsAre("ICECREAM", "NEWYORK", "ETE"));
    // The total is counted after the words are normalised, hence 3/3 and not 3/7.
    EXPECT_EQ(log.Take("got 3/3 words on it"), 1);
    EXPECT_EQ(std::tuple(board->ID(), board->Subtitle(), board->RewardID(), board->Mode(), board->CombinaisonMode(),
                         board->Time(), board->BlocksFillRatio()),
              std::tuple("id", "Things", "COINS_5", recipe.boardMode, recipe.boardCombinaisonMode, 30, 0.5F));
}

TEST_F(BoardGeneratorTest, AManualLayoutIsPlacedAsWrittenAndNeedsNoBudget) {
    JSONBoardConfig recipe = Recipe({6, 4}, {});
    // A budget of 0 is an error for a board that has to be searched for, but a manual layout needs
    // no search.
    recipe.algoTimeoutInMilliseconds = 0;
    // SAL starts at x = 2, on the S of LISTÓN, and goes down, so the two cross there. The accent
    // has to survive, since manual words are compared exactly as written.
    recipe.manualWordsConfig_en = {{"LISTÓN", {0, 0}, WordDirection::Right, WordType::Secret, 3},
                                   {"SAL", {2, 0}, WordDirection::Down}};
    const auto board = GenerateBoard(recipe);
    ExpectSound(*board);
    EXPECT_EQ(board->WordPositions(), recipe.manualWordsConfig_en);
}

TEST_F(BoardGeneratorTest, SpecialTypesStopWhenTheWordsRunOutAndStarsNeedTheFeature) {
    JSONBoardConfig recipe = Recipe({5, 5}, {"cat", "dog"});
    recipe.numberOfStarWords = 1;
    // With the feature off the star request is ignored, and both words stay normal.
    Config().collectionFeatureEnabled = false;
    EXPECT_EQ(GenerateBoard(recipe)->GetWordAmount(WordType::Normal), 2);

    // Two words for three secrets and one unlisted word: the secrets take the first two letter
    // counts, 1 and 2, and nothing is left for the rest.
    recipe.lettersInSecretWords = {1, 2, 3};
    recipe.nNonListedWord = 1;
    EXPECT_THAT(GenerateBoard(recipe)->GetAllWordPositions(WordType::Secret),
                UnorderedElementsAre(testing::Field(&WordPosition::nSpecialLetters, 1),
                                     testing::Field(&WordPosition::nSpecialLetters, 2)));
    EXPECT_EQ(log.Take("Too many special word in configuration"), 1);
}

TEST_F(BoardGeneratorTest, ImpossibleRecipesFailWithinTheirBudget) {
    // Each JSON text is read over a 4 by 4 recipe that would work. "elephant" is longer than any
    // line of that grid, "1x3" has room for only one of its two words, HORSE needs five columns,
    // and direction 8 lies past the last value, 7.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"words_en":["elephant"]})", "Booooh ! Pas de moooots."},
        {R"({"words_en":[]})", "Booooh ! Pas de moooots."},
        {R"({"size":"1x3","words_en":["cat","dog"]})", "Booooh ! Pas de moooots."},
        {R"({"algoTimeoutInMilliseconds":0})", "timeout = 0 is no longer supported"},
        {R"({"size":"0x4"})", "give it a positive size"},
        {R"({"size":"4x-1"})", "give it a positive size"},
        {R"({"manualWordsConfig_en":"[{\"word\":\"HORSE\",\"direction\":2}]"})", "does not lie inside the grid"},
        {R"({"manualWordsConfig_en":"[{\"word\":\"OX\",\"direction\":0}]"})", "does not lie inside the grid"},
        {R"({"manualWordsConfig_en":"[{\"word\":\"OX\",\"direction\":8}]"})", "does not lie inside the grid"}};
    for (const auto& [changes, message] : cases) {
        JSONBoardConfig recipe = Recipe({4, 4}, {"cat"});
        from_json(Engine::ParseJson(changes), recipe);
        const BoardTask task = GenerateBoardAsync(recipe);
        // This is just over the 300 ms budget, so a search that overruns it noticeably is caught
        // by the next check.
        RunFor(0.34);
        ASSERT_TRUE(task.IsCompleted()) << changes;
        // Starting the task does not throw. The error is kept in it and comes out when the result
        // is asked for.
        EXPECT_THAT([&] { task.Result(); }, FailsWith(message)) << changes;
    }
    // The two orders of the two words, and neither is tried again.
    EXPECT_EQ(log.Take("Generated 2 boards"), 1);

    Engine::CancellationSource cancelled;
    // The stop is requested before the task starts, so even a recipe that is easy to solve has to
    // end as cancelled.
    cancelled.request_stop();
    EXPECT_THROW(Await(GenerateBoardAsync(Recipe({4, 4}, {"cat"}), cancelled.get_token())), Engine::CancelledError);
}

TEST_F(BoardGeneratorTest, TwoWorkersKeepTheLanguageAndSettingsTheyStartedWith) {
    UseRealClock();
    JSONBoardConfig recipe = Recipe({6, 6}, {"cat", "dog"});
    recipe.words_fr = {"chat", "chien"};
    recipe.subtitle_en = "Pets";
    recipe.subtitle_fr = "Animaux";
    recipe.numberOfStarWords = 1;

    const BoardTask english = GenerateBoardAsync(recipe);
    // The language changes while the first board may still be in progress, so each task has to
    // keep the one current at its own start.
    Engine::Localization::SetCurrentLanguageCode("fr");
    const BoardTask french = GenerateBoardAsync(recipe);
    while (!english.IsCompleted() || !french.IsCompleted()) {
        // Every pass overwrites what the workers might read too late. A late read would show as
        // missing words, a wrong subtitle or a lost star word.
        Engine::Localization::SetCurrentLanguageCode("es");
        Config().collectionFeatureEnabled = false;
        GameSettings::BoardEvaluator().nbWordsScoringCurve = {};
        std::this_thread::sleep_for(1ms);
        runtime->Step();
    }

    EXPECT_THAT(english.Result()->GetAllWords(), UnorderedElementsAre("CAT", "DOG"));
    EXPECT_THAT(french.Result()->GetAllWords(), UnorderedElementsAre("CHAT", "CHIEN"));
    EXPECT_EQ(english.Result()->Subtitle(), "Pets");
    EXPECT_EQ(french.Result()->GetWordAmount(WordType::Star), 1);
}

TEST_F(BoardGeneratorTest, QuittingDoesNotWaitOutTheBudget) {
    UseRealClock();
    JSONBoardConfig recipe = Recipe({6, 6}, {"cat", "dog"});
    // That is 86,400,000 ms, so a shutdown that waited for the budget would hang for a day.
    recipe.algoTimeoutInMilliseconds = std::chrono::milliseconds(24h).count();
    GenerateBoardAsync(recipe);
    // The task is still pending when the runtime is destroyed. The message checked next shows that
    // the search wound up and reported.
    runtime.reset();
    EXPECT_EQ(log.Take("BoardGenerator: Generated"), 1);
}

}  // namespace
}  // namespace Vellamir::WordSearch::BoardGenerator
