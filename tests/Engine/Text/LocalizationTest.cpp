#include <gmock/gmock.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Localization.h"
#include "Support/EngineTest.h"

namespace Vellamir::Engine::Localization {
namespace {

using LocalizationTest = Testing::EngineTest;

constexpr auto Table = "Key,French,English\nPlay,Jouer,Play!\nCheers/Wow,,Wow\nCheers/Good,Bien,Good\nCheersUp\n";

TEST_F(LocalizationTest, TranslatesIntoThePlayersLanguageThenEnglish) {
    info.language = "fr";
    Restart();
    ImportCsv(Table);

    EXPECT_EQ(Translate("Play"), "Jouer");
    EXPECT_EQ(Translate("Cheers/Wow"), "Wow");
    EXPECT_EQ(Translate("Missing"), "Missing");
    EXPECT_FALSE(TryTranslate("Missing"));
    EXPECT_THAT(Terms("Cheers"), testing::ElementsAre("Cheers/Wow", "Cheers/Good"));
}

TEST_F(LocalizationTest, AnnouncesRealChangesOnly) {
    info.language = "de";
    Restart();
    std::vector<std::string> seen;
    LanguageChanged().Subscribe([&] { seen.push_back(CurrentLanguageCode()); });

    for (const char* name : {"English", "Klingon", "Spanish", "Spanish"}) SetCurrentLanguage(name);
    EXPECT_THAT(seen, testing::ElementsAre("es"));
}

TEST_F(LocalizationTest, AnImportReplacesEverythingOrNothing) {
    ImportCsv(Table);
    for (const char* broken : {"", "Play,Go\n", "Key,English\nPlay,Go\nStop,\"Halt"}) {
        EXPECT_THROW(ImportCsv(broken), FormatError);
        EXPECT_EQ(Translate("Play"), "Play!");
    }
    ImportCsv("Key,English\nStop,Halt");
    EXPECT_THAT(Terms(), testing::ElementsAre("Stop"));
}

}  // namespace
}  // namespace Vellamir::Engine::Localization
