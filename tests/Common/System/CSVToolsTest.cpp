/*
 * Runs the CSV helpers over one small text, as a line walk and as record building, and checks
 * where reading stops and what is left after a failure.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "Common/System/CSVTools.h"
#include "Engine/Core/Error.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using Engine::CsvReader;
using testing::ElementsAre;
using CSVToolsTest = Testing::EngineTest;

// The header and the comment take no number, which gives fig 1, kiwi 2, lime 3 and plum 4.
constexpr const char* Words = "word;stars\nfig;1\n# a comment\nkiwi;2\nlime;3\nplum;many\n";

int ReadStars(const CsvReader& row, int) {
    return std::stoi(row["stars"]);
}

TEST_F(CSVToolsTest, WalksFromTheStartLineUntilToldToStop) {
    std::vector<std::string> seen;
    const auto note = [&](const CsvReader& row, int number) {
        seen.push_back(std::to_string(number) + row["word"]);
        // False at number 3 ends the walk, so plum is not visited.
        return number < 3;
    };
    CSVTools::ForEachLine(Words, note, 2);
    EXPECT_THAT(seen, ElementsAre("2kiwi", "3lime"));
    EXPECT_THAT(CSVTools::GetRecords<int>("word;stars\n", ReadStars), testing::IsEmpty());
}

TEST_F(CSVToolsTest, AFailingCallbackNamesItsRowAndKeepsTheEarlierRecords) {
    std::vector<int> stars;
    std::istringstream text(Words);
    // std::stoi throws on "many" in row 4, after the three earlier values have reached the
    // caller's list.
    const auto task = CSVTools::GetRecords<int>(text, ReadStars, stars);
    EXPECT_THAT([&] { task.Result(); }, testing::ThrowsMessage<Engine::Error>("Exception happened by parsing line 4"));
    EXPECT_THAT(stars, ElementsAre(1, 2, 3));

    std::istringstream malformed("word,stars\n\"fig,1\n");
    EXPECT_THROW(CSVTools::GetRecords<int>(malformed, ReadStars).Result(), Engine::FormatError);
}

}  // namespace
}  // namespace Vellamir::Common
