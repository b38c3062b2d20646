/*
 * Writes a small but complete set of assets to a temporary folder, runs BuildDataFolder on it and
 * inspects the JSON files or the error that comes out. A test names only the files that interest
 * it, and Build supplies the others. The output folder belongs to the fixture, so it can still be
 * read after Build returns.
 */
#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "Support/TempFolder.h"
#include "content/DataFolder.h"
#include "content/Files.h"

namespace Vellamir::Content {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Files = std::map<std::string, std::string>;

const std::string TextsHeader = "Key,English,French,Spanish,Portuguese\n";
// A row needs 16 cells under this header, so the empty ones between commas in the tests have to be
// counted with care.
const std::string LevelsHeader =
    "Level,Theme,Columns,Rows,Words,Difficulty,Star,Secret,Mystery,NonListed,Mode,BlockPercent,BoardSeconds,"
    "WordSeconds,Reward,Milestone\n";
const std::string MissionsHeader = "Id,Period,Type,Goal,ToastStep,Reward\n";

/// Builds a tiny set of assets, in which a test replaces or adds files.
class ContentBuilderTest : public testing::Test {
protected:
    void Build(Files files) const {
        // Inserting into a map leaves existing keys alone, so a file given by the test wins over
        // the default of the same name.
        files.insert({{"config.json", R"({"flag": true, "record": {"a": 1}})"},
                      {"collections.csv", "Item,Stars\ncolor_red,5\n"},
                      {"layouts.csv", ""},
                      {"levels.csv", LevelsHeader + "1,fruit,6,7,2,Easy,,1 2,,,,,,45,COINS_5,\n"},
                      {"missions.csv", MissionsHeader},
                      {"texts/a.csv", TextsHeader + "Hello,Hi {0},Salut {0},Hola {0},Oi {0}\n"},
                      {"themes/1-fruit.json", R"({"icon": "F",
                          "en": {"title": "Fruit", "words": ["pear"]}, "fr": {"title": "Fruits", "words": ["poire"]},
                          "es": {"title": "Frutas", "words": ["pera"]}, "pt": {"title": "Frutas", "words": ["figo"]}})"}});
        const Testing::TempFolder assets;
        for (const auto& [name, text] : files) {
            // Some names contain a folder, such as texts/a.csv, which has to exist before the file
            // is written.
            std::filesystem::create_directories((assets.Path() / name).parent_path());
            WriteText(assets.Path() / name, text);
        }
        BuildDataFolder(assets.Path(), data.Path(), "1.0");
    }

    // The content is a string even when it holds JSON, so callers have to parse it a second time.
    std::string ContentOf(const std::string& file) const { return ReadJson(data.Path() / file).at("content"); }

    Testing::TempFolder data;
};

TEST_F(ContentBuilderTest, MergesTextFilesAndKeepsCommasQuotesAndLineBreaks) {
    // The second file adds a blank line, Windows line ends, a comma and doubled quotes inside a
    // cell, and a line break within quotes.
    Build({{"texts/b.csv", TextsHeader + "\r\nBye,\"Well, \"\"bye\"\"\",\"A\nB\",Adiós,Tchau\r\n"}});

    // The rows come out sorted by key, with Bye ahead of Hello although its file is the later one.
    // The cells below the header are quoted, with inner quotes doubled.
    EXPECT_EQ(ContentOf("localizationConfig.json"), TextsHeader + R"("Bye","Well, ""bye""","A
B","Adiós","Tchau"
"Hello","Hi {0}","Salut {0}","Hola {0}","Oi {0}"
)");
}

TEST_F(ContentBuilderTest, ALevelGetsRowsBeforeColumnsItsTwistAndItsThemesWords) {
    Build({});

    // The default row has 6 columns and 7 rows, which gives "7x6". Its Mode cell is empty, so the
    // 45 under WordSeconds alone selects the timed mode, and "1 2" becomes a list of two numbers.
    // With layouts.csv empty there is no manual layout.
    const Json level = Json::parse(ContentOf("levelsConfigV3.json")).at(0);
    EXPECT_EQ(level["size"], "7x6");
    EXPECT_EQ(level["boardCombinaisonMode"], "TimeLimitedWord");
    EXPECT_EQ(level["timeLimit"], 45);
    EXPECT_EQ(level["lettersInSecretWords"], Json::array({1, 2}));
    EXPECT_EQ(level["words_fr"], Json::array({"poire"}));
    EXPECT_FALSE(level.contains("manualWordsConfig_fr"));
}

TEST_F(ContentBuilderTest, StructuredSettingsBecomeTextAndTheCollectionsKeyMirrorsItsFile) {
    Build({});

    const Json config = ReadJson(data.Path() / "config.json");
    // A plain value keeps its type, while an object is turned into its compact JSON text.
    EXPECT_EQ(config["flag"], true);
    EXPECT_EQ(config["record"], R"({"a":1})");
    EXPECT_EQ(Json::parse(config["collectionsConfig"].get<std::string>()),
              ReadJson(data.Path() / "collectionsConfig.json"));
}

TEST_F(ContentBuilderTest, AMistakeIsReportedWithItsFileAndNothingIsWritten) {
    // Each entry spoils one file of a set that otherwise builds, so the error can only come from
    // it. In the row with 30 and 60, for instance, those cells fall under BlockPercent and
    // BoardSeconds, which may not be used together.
    const struct {
        std::string file, text, message;
    } mistakes[] = {
        {"texts/b.csv", TextsHeader + "Hello,a,b,c,d", "entry Hello: the key is already in"},
        {"texts/b.csv", TextsHeader + "Bye,a,b,,d", "entry Bye: the Spanish text is empty"},
        {"texts/b.csv", TextsHeader + "Bye,{0},{0},{0},{1}", "entry Bye: the Portuguese placeholders differ"},
        {"texts/b.csv", TextsHeader + "Bye,a, b,c,d,e", "entry Bye: has 6 cells instead of 5"},
        {"levels.csv", LevelsHeader + "1,cars,6,7,2,Easy,,,,,,,,,COINS_5,", "there is no theme cars"},
        {"levels.csv", LevelsHeader + "2,fruit,6,7,2,Easy,,,,,,,,,COINS_5,", "expected level 1"},
        {"levels.csv", LevelsHeader + "1,fruit,6,7,two,Easy,,,,,,,,,COINS_5,", "\"Words\" takes whole numbers"},
        {"levels.csv", LevelsHeader + "1,fruit,6,7,2,Easy,,,,,,30,60,,COINS_5,", "exclude each other"},
        {"missions.csv", MissionsHeader + "1,Day,UseXFans,2,1,5_COIN", "there is no term Missions/UseXFans"},
        {"themes/1-fruit.json", R"({"icon": "F"})", "'en' not found"},
    };
    for (const auto& mistake : mistakes) {
        // The matcher calls the builder itself to catch the exception, so it needs a callable and
        // not a finished result.
        const auto build = [&] { Build({{mistake.file, mistake.text}}); };
        EXPECT_THAT(build, ThrowsMessage<AssetError>(AllOf(HasSubstr(mistake.file), HasSubstr(mistake.message))));
        // All entries share one output folder, so it has to be empty after each of them: a file
        // written before the mistake was found would show here.
        EXPECT_TRUE(std::filesystem::is_empty(data.Path())) << mistake.message;
    }
}

}  // namespace
}  // namespace Vellamir::Content
