/*
 * Follows a player's progress on one board: which words are found or hinted, when the board is
 * complete, and how that progress is saved and restored. The manager combines a fixed board with a
 * state that refers to words by their index in the board's list. Without a state it begins a new
 * one, and a state that does not fit the board is replaced by an empty one. The order in which
 * words are found and hinted is part of the state and has to survive JSON.
 */
#include "WordSearch/Datas/BoardConfig.h"
#include "WordSearch/Datas/BoardManager.h"
#include "WordSearch/Datas/BoardState.h"
#include "WordSearch/GameDataTest.h"

namespace Vellamir::WordSearch {
namespace {

using testing::ElementsAre;

class BoardManagerTest : public Testing::GameDataTest {
protected:
    // The tests and the saved states address these words by index, so changing their order changes
    // the expected results. Two are Normal, the default type, followed by one Star and one
    // NonListed word.
    const std::vector<WordPosition> words{{"ANT", {0, 0}, WordDirection::Right},
                                          {"BEE", {0, 1}, WordDirection::Right},
                                          {"COW", {0, 2}, WordDirection::Right, WordType::Star},
                                          {"DOG", {0, 3}, WordDirection::Right, WordType::NonListed}};
    // The initializer reads words, so this member has to be declared after it.
    std::shared_ptr<BoardConfig> board = BoardConfig::Builder({3, 4}).SetID("b").AddWordPositions(words).Build();
};

TEST_F(BoardManagerTest, ABoardIsCompleteWithoutItsNonListedWords) {
    BoardManager manager(board, nullptr);
    EXPECT_TRUE(manager.MarkAsFound(words[1]));
    // Marking a word twice reports false the second time, which lets a caller tell a new find from
    // a repeated one.
    EXPECT_FALSE(manager.MarkAsFound(words[1]));
    // The text alone is not enough: ANT is on the board, but it starts at column 0 and not at 1.
    EXPECT_FALSE(manager.MarkAsFound({"ANT", {1, 0}, WordDirection::Right}));
    EXPECT_TRUE(manager.WordIsFound("BEE"));
    EXPECT_EQ(manager.CurrentWordPosition(), words[1]);
    EXPECT_THAT(manager.GetNonFoundWords(WordType::Normal), ElementsAre("ANT"));

    manager.MarkAsFound(words[0]);
    EXPECT_FALSE(manager.IsCompleted());
    manager.MarkAsFound(words[2]);
    // DOG is still missing here, but as a non-listed word it does not hold up completion.
    EXPECT_TRUE(manager.IsCompleted());
    EXPECT_EQ(manager.GetFoundWordsAmount(WordType::Normal), 2);
    EXPECT_EQ(manager.GetNonFoundWordsAmount(WordType::NonListed), 1);
}

TEST_F(BoardManagerTest, HintedWordsAreNotHintedAgain) {
    BoardManager manager(board, nullptr);
    manager.UseHint(words[0]);
    // The flag decides whether words that were already hinted are included: ANT is left out with
    // false and returns with true, in board order.
    EXPECT_THAT(manager.GetNonFoundWordPositions(WordType::Normal, false), ElementsAre(words[1]));
    EXPECT_THAT(manager.GetNonFoundWordPositions(WordType::Normal, true), ElementsAre(words[0], words[1]));

    for (const int index : {0, 1, 2}) manager.MarkAsFound(words[index]);
    // With the first three words found, DOG is the last candidate. A non-listed word can thus be
    // hinted even though the board is complete without it.
    EXPECT_TRUE(manager.HasRemainingWordsToHint());
    manager.UseHint(words[3]);
    EXPECT_FALSE(manager.HasRemainingWordsToHint());

    manager.UseHint({"EEL"});
    EXPECT_EQ(log.Take("Args wordToShow not found in config"), 1);
    // The count includes the hint for the unknown word: ANT, DOG and EEL make 3.
    EXPECT_EQ(manager.State()->NUsedHint(), 3);
}

TEST_F(BoardManagerTest, ProgressKeepsItsOrderThroughJson) {
    BoardManager played(board, nullptr);
    // The indexes are deliberately out of order, so a state that sorted them would not produce the
    // expected text.
    for (const int index : {2, 0}) played.MarkAsFound(words[index]);
    for (const int index : {3, 1}) played.UseHint(words[index]);
    played.UseFan();
    played.AddHiddenLetterPositionFromFan("21");
    for (int turn = 0; turn < 3; ++turn) played.UseRotation();
    played.SetScore(40);
    played.SetElapsedSeconds(1.5F);

    const std::string text = played.State()->ToJson();
    EXPECT_EQ(text, R"({"_id":"b","_foundWordIndexes":[2,0],"_foundWordIndexesFromHint":[3,1],)"
                    R"("_hiddenLetterPositionsFromFan":["21"],"_nUsedHint":2,"_nUsedFan":1,"_nRotationUsed":3,)"
                    R"("_score":40,"_currentRotation":180.0,"_elapsedSeconds":1.5,"_timeLevelElapsedTime":0.0})");
    const BoardManager restored(board, BoardState::FromJson(text));
    EXPECT_EQ(restored.State()->ToJson(), text);
    // Found words come back in the order of finding, index 2 before index 0, and not in the order
    // of the board.
    EXPECT_THAT(restored.GetFoundWords(), ElementsAre("COW", "ANT"));
    EXPECT_THAT(restored.GetHintedWordPosition(), ElementsAre(words[3], words[1]));
    EXPECT_THAT([&] { restored.State()->SetNUsedFan(-1); }, FailsWith("Cannot be less than 0"));
}

TEST_F(BoardManagerTest, TheProgressOfAnotherBoardIsReplaced) {
    for (const char* fields :
         {R"("_id":"other")", R"("_id":"b","_foundWordIndexes":[4])", R"("_id":"b","_foundWordIndexes":[0,-1])",
          R"("_id":"b","_foundWordIndexesFromHint":[-1])"}) {
        const BoardManager manager(board, BoardState::FromJson(std::string(R"({"_score":9,)") + fields + "}"));
        // The replacement is complete: even the score of 9 is dropped, so nothing of the rejected
        // state is left on the board.
        EXPECT_EQ(manager.State()->ToJson(), BoardState("b").ToJson()) << fields;
        EXPECT_EQ(log.Take("State has no the same id of the config"), 1);
    }
}

}  // namespace
}  // namespace Vellamir::WordSearch
