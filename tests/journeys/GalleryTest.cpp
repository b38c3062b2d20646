// Visits every screen, popup and kind of board in every language, and checks what a machine can of how they look. To
// look yourself, set TESSALY_SHOTS, and TESSALY_WINDOW for another size of window.

#include <regex>

#include "Common/Cheat/CheatButton.h"
#include "Common/Missions/MissionController.h"
#include "Common/Missions/MissionsManager.h"
#include "Common/Saves/SaveManager.h"
#include "Common/UI/Kit/Style.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/FileSystem.h"
#include "Engine/Device/PlayerWrites.h"
#include "Engine/Graphics/HitTest.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Widgets/Selectable.h"
#include "WordSearch/AdventureMode/AdventureModeProgressionToRewardProvider.h"
#include "WordSearch/Game/UserDatas.h"
#include "WordSearch/Game/WordList/WordList.h"
#include "WordSearch/Levels/LevelConfigsManager.h"
#include "WordSearch/ProgressionToRewards/ProgressionToRewardsPopup.h"
#include "WordSearch/Tutorial/TutorialPopUp.h"
#include "journeys/SessionJourney.h"

namespace Vellamir::Testing {
namespace {

using namespace std::chrono_literals;
using namespace WordSearch;
using Common::MissionsManager;
using Common::SaveManager;
using Common::UIManager;
using Engine::Label;
namespace Style = Common::Style;

/// A glyph's corners include the room for its smoothed edge, and accents and tails may leave a snug line.
bool FitsItsBox(const Label& label) {
    // The margin grows with the type: at a fitted size of 40 it is 6 units across and 12 units up
    // and down.
    const Engine::Rect box = label.Owner().LocalRect().Grown(Engine::Vector2(0.15F, 0.3F) * label.FittedFontSize());
    for (int index = 0; index < label.CharacterCount(); ++index) {
        if (!label.IsCharacterVisible(index)) continue;
        const auto isInside = [&](Engine::Vector2 corner) { return box.Contains(corner); };
        if (!std::ranges::all_of(label.CharacterCorners(index), isInside)) return false;
    }
    return true;
}

bool LacksAGlyph(const Label& label) {
    constexpr char32_t Unassigned = 0x0378;
    auto& fonts = Engine::Service<Engine::IFonts>();
    const Engine::Glyph missing = fonts.GlyphOf(label.GetFont(), Unassigned);
    // The text is decoded into code points first, as fonts are asked by character and an accented
    // letter takes several bytes.
    return std::ranges::any_of(Engine::Unicode::Decode(label.PlainText()), [&](char32_t character) {
        const Engine::Glyph glyph = fonts.GlyphOf(label.GetFont(), character);
        // All three measures must agree, since different letters can well share an advance or one
        // corner of their boxes.
        return glyph.advance == missing.advance && glyph.box.min == missing.box.min && glyph.box.max == missing.box.max;
    });
}

/// A placeholder, a tag, or a term's key such as "Pause/Title", "COIN_PLURAL" or "LevelFormat".
bool LooksRaw(const std::string& text) {
    // The three alternatives catch a stray mark of markup or of a key, a slash between letters,
    // and a capital right after a small letter. A count such as "0/20" passes, because its slash
    // stands between digits. Being static, the expression is compiled once only.
    static const std::regex raw("[{}<>_]|[A-Za-z]/[A-Za-z]|[a-z][A-Z]");
    return std::regex_search(text, raw);
}

/// Only French puts a space before "!", "?", ":" and ";".
bool IsPunctuatedForAnother(const std::string& text, std::string_view language) {
    // Only the plain space is matched, so a no-break space before the mark passes in each
    // language.
    static const std::regex spaced(" [!?:;]");
    return language != "fr" && std::regex_search(text, spaced);
}

// Gathers one sentence for each flaw on the screen as it is now; an empty list means that all is
// well. It asserts nothing itself, so that a caller can strike out the flaws it expects before
// judging the rest.
std::vector<std::string> Flaws(std::string_view language) {
    std::vector<std::string> flaws;
    for (const auto& label : Engine::VisibleLabels()) {
        // The text comes first, in quotes, and the flaw ends the sentence. SeePopupNamingAFolder
        // recognises a flaw by that ending, quote included, so a change of wording here must be
        // made there too.
        const auto flag = [&](const char* flaw) { flaws.push_back('"' + label->PlainText() + "\" " + flaw); };
        if (!FitsItsBox(*label)) flag("overflows");
        if (label->FittedFontSize() < Style::SmallestText) flag("is too small to read");
        if (LooksRaw(label->PlainText())) flag("is not for players");
        if (IsPunctuatedForAnother(label->PlainText(), language)) flag("is punctuated for French");
        if (LacksAGlyph(*label)) flag("lacks a glyph");
    }
    std::ranges::copy(GameState::Overlaps(), std::back_inserter(flaws));
    std::ranges::copy(GameState::Unseen(), std::back_inserter(flaws));
    for (const auto& list : UIManager::Root()->GetAllInChildren<WordList>()) {
        if (list->FontSizeIsTooTaller()) flaws.emplace_back("The words overflow their list");
    }
    // A control is judged by its shorter side, with half a unit of tolerance.
    for (const auto& control : UIManager::Root()->GetAllInChildren<Engine::Selectable>()) {
        const Engine::SceneObject& object = control->Owner();
        const bool isSmall = std::min(object.Size().x, object.Size().y) < Style::TouchSize - 0.5F;
        // Only a control that would itself take a press at its own centre is reported. One that
        // lies under a popup, or whose centre belongs to something else, cannot be pressed there
        // now, so its size does not matter.
        if (isSmall && Engine::EventSystem::PressTargetAt(object.WorldBounds().Center()).Get() == &object) {
            flaws.push_back(object.Name() + " is too small to press");
        }
    }
    return flaws;
}

// Each test is a journey through the game that runs once for each language, which is the test's
// parameter. The journeys lead to a state by way of taps and stored values, and See judges what is
// there.
class GalleryTest : public SessionJourney, public testing::WithParamInterface<const char*> {
protected:
    // The language is set while the fixture is built, ahead of the first line of any test body, so
    // that even the loading screen can be checked in it.
    GalleryTest() { SetLanguage(GetParam()); }
    // A board with blocks gets them as it starts, and says so.
    ~GalleryTest() override { log.Take("adding automatically"); }

    /// Lets things settle, and then checks and photographs them.
    void See(const std::string& name, double settling = 0.5) {
        // The picture is taken before the check, so there is one to look at when the check fails.
        // The check is an EXPECT, and the journey goes on to its later screens after a failure.
        Wait(settling);
        Shot(std::string("gallery-") + GetParam() + "-" + name);
        EXPECT_THAT(Flaws(GetParam()), testing::IsEmpty()) << name;
    }

    void SeePopup(std::string_view popup, const std::string& name, double settling = 0.5) {
        WaitForPopup(popup);
        See(name, settling);
    }

    /// A folder's name is the player's own, and may look like anything.
    void SeePopupNamingAFolder(const std::string& name, const std::string& folderName) {
        WaitForPopup("MessagePopup");
        Wait(0.5);
        Shot(std::string("gallery-") + GetParam() + "-" + name);
        std::vector<std::string> flaws = Flaws(GetParam());
        // A flaw is forgiven only if it names the folder, complains of raw text, and has nothing
        // raw left once the name is taken out. For a folder "/tmp/a_b", the text "Cannot read
        // /tmp/a_b" is forgiven, but "{0} /tmp/a_b" is still reported for its braces.
        std::erase_if(flaws, [&](const std::string& flaw) {
            const std::size_t at = flaw.find(folderName);
            return at != std::string::npos && flaw.ends_with("\" is not for players") &&
                   !LooksRaw(std::string(flaw).erase(at, folderName.size()));
        });
        EXPECT_THAT(flaws, testing::IsEmpty()) << name;
    }

    // Popups may lie on top of each other, so this waits for fewer of them than before the tap,
    // not for none. The count is taken before the tap, as the popup may be gone by the time that
    // Tap returns.
    void Dismiss(std::string_view button = "Close") {
        const std::size_t open = GameState::Popups().size();
        Tap(button);
        WaitUntil([&] { return GameState::Popups().size() < open; });
    }

    // Starts a board that may still be in the making: its result is read only after the task has
    // completed. No earlier progress is passed, so the board opens untouched. The last wait lets
    // it settle before the first drag.
    void Begin(const BoardTask& board) {
        WaitUntil([&] { return board.IsCompleted(); });
        const auto started = Game().StartBoard(board.Result(), nullptr, LevelMode::Adventure);
        WaitUntil([&] { return started.IsCompleted(); });
        WaitForScreen("GameScreen");
        Wait(1.5);
    }

    // The words are copied before the first is found, so that the indices hold while the board
    // changes. Asking for more words than there are throws, through at().
    void FindWords(int count) {
        const auto words = Board().words;
        for (int index = 0; index < count; ++index) FindWord(words.at(index).word);
    }

    // Drags over 70% of the word and leaves the finger down, so that a picture shows a selection
    // under way: from x = 100 to x = 600 it stops at 450. The caller must lift the finger, and
    // does so at the word's start, where the word is not selected.
    void DragAlong(const Driving::WordState& word) {
        driver.Down(word.from);
        driver.Move({std::lerp(word.from.x, word.to.x, 0.7F), std::lerp(word.from.y, word.to.y, 0.7F)});
    }
};

TEST_P(GalleryTest, TheFirstLevels) {
    WaitUntil([] { return GameState::Screen() == "LoadingScreen"; });
    // The settling is short, to catch the loading screen while it is still up.
    See("loading", 0.3);
    Start();
    See("tutorial", 3);
    FindWords(1);
    See("tutorial-next", 1.5);
    // The word at index 0 was found above, so the next step of the tutorial takes the one at index
    // 1.
    FindWord(Board().words.at(1).word);
    SeePopup("TutorialMessagePopup", "tutorial-message");
    Tap("GotIt");
    SolveBoard();
    See("board-solved", 2);
    SeePopup("ProgressionToRewardsPopup", "reward-coins", 3);
    Tap("Next");
    SeePopup("BoosterFtuePopup", "booster-lesson");
    // This popup is closed by using the booster that it teaches, so "Hint" stands in for the usual
    // button and the board after it shows the hint.
    Dismiss("Hint");
    See("board-hint", 2);

    Tap("Pause");
    SeePopup("PausePopup", "pause");
    Tap("Privacy");
    SeePopup("LegalPage", "pause-privacy");
    Dismiss();
    // Dismiss took away only the legal page; the pause popup below it is still open and offers the
    // next button.
    Tap("Terms");
    SeePopup("LegalPage", "pause-terms");
    Dismiss();
    Tap("Home");
    WaitForScreen("MenuScreen");
    See("menu-locked", 1);
    // At this early level the mode is still locked, and a tap explains that instead of opening it.
    Tap("Genius");
    SeePopup("GameModeUnlockPopup", "mode-locked");
    Dismiss();
    Tap("DailyGift");
    SeePopup("DailyGiftPopup", "gift-waiting");
    Dismiss();
    // Opened from code, as the journey passes no button that leads to it.
    UIManager::AddPopup<TutorialPopUp>().Open();
    SeePopup("TutorialPopUp", "how-to-play");
}

TEST_P(GalleryTest, TheMenuAndItsPopups) {
    StartWithAStar(31);
    Consumables::SetAmount(Consumable::Coin, 1250);
    // The game comes back a day later, when the gift is due and its popup opens without a tap. The
    // coins are set before that, so the new run starts with them.
    Restart(Ending::Quit, 24h);
    SeePopup("DailyGiftPopup", "gift", 1);
    Tap("Gift2");
    See("gift-opened", 5);
    Dismiss("Collect");
    See("menu", 2);

    Tap("Settings");
    SeePopup("SettingsPopup", "settings");
    Tap("Privacy");
    SeePopup("LegalPage", "privacy");
    Dismiss();
    Tap("Terms");
    SeePopup("LegalPage", "terms");
    Dismiss();
    // The first Dismiss closes the terms and this one the settings below them, which would
    // otherwise lie over the menu's buttons.
    Dismiss();
    Tap("FreeCoins");
    SeePopup("AdvertBreak", "advert-break");
}

TEST_P(GalleryTest, TheCollections) {
    SaveManager::SetInt("star", 0);
    StartAtLevel(StarLevel);
    // Marks the lesson on collections as not yet seen, so that Play opens its slides.
    UserDatas::SetTutoCollectionIsCompleted(false);
    Tap("Play");
    for (const std::string slide : {"1", "2", "3"}) {
        // The slides share one popup, so its name cannot tell them apart, and only the number in
        // the picture's name does. The third "Next" closes it, which the wait after the loop
        // relies on.
        SeePopup("CollectionsTutoPopup", "stars-lesson-" + slide, 0.7);
        Tap("Next");
    }
    WaitForNoPopup();
    // Set while the board is under way, so that the stars it yields come on top of these 19 and
    // bring up the unlock popup.
    Consumables::SetAmount(Consumable::Star, 19);
    SolveBoard();
    SeePopup("CollectionUnlockPopup", "collection-unlock");
    Tap("UseIt");
    Consumables::SetAmount(Consumable::Star, 100);
    Restart();

    Tap("Collections");
    SeePopup("CollectionsPopup", "collection-highlighters");
    Tap("highlighter_spring");
    SeePopup("CollectionsPreviewPopup", "collection-preview");
    Dismiss("UseIt");
    // The tab is tapped by its place, 200 units to the right of the position of "Tabs", so a new
    // layout of the tabs must be followed here.
    driver.Tap(Driving::Point::FromWorld(UIManager::Root()->Find("Tabs")->WorldPosition() + Engine::Vector2(200, 0)));
    See("collection-colors");
}

TEST_P(GalleryTest, EveryKindOfBoard) {
    constexpr int BlocksLevel = 17;
    constexpr int MysteryLevel = 24;
    StartWithAStar(4);
    const auto levels = LevelConfigsManager::Instance();
    // Each entry pairs the name of a picture with the level that shows that kind of board. The
    // names end up in file names and so must differ.
    for (const auto& [name, level] : {std::pair{"two-boosters", 4},
                                      {"secret", SecretLevel},
                                      {"one-word", OneWordLevel},
                                      {"blocks", BlocksLevel},
                                      {"timed", TimedLevel},
                                      {"mystery", MysteryLevel},
                                      {"non-listed", NonListedLevel}}) {
        // StartBoard is given a board and a mode but no level, so the stored level is moved along
        // separately.
        UserDatas::SetLevel(level);
        Begin(levels->GetLevelConfig(level)->GetBoardConfigAsync());
        // On the one-word level the first word is the one to find. Elsewhere a word of the plain
        // type is taken, which leaves the special ones unfound for the picture.
        FindWord(level == OneWordLevel ? Board().words.front().word : WordOfType("Normal").word);
        Wait(1.5);
        DragAlong(Board().words.back());
        See(std::string("board-") + name);
        driver.Up(Board().words.back().from);
    }

    // The recipe is copied and then enlarged, so the level's own one stays as it is. 11 by 12
    // cells and 20 words fill both the grid and the list.
    JSONBoardConfig largest = levels->GetLevelConfig(NonListedLevel)->Recipe();
    largest.size = {11, 12};
    largest.maxNbWords = 20;
    // With no boosters left and few coins, the buttons show their other look, which the boards
    // above do not.
    Consumables::SetAmount(Consumable::Hint, 0);
    Consumables::SetAmount(Consumable::Fan, 0);
    Consumables::SetAmount(Consumable::Coin, 60);
    // This lives until the end of the test, and so outlasts the making of its board, which Begin
    // waits for.
    LevelConfig crowded(NonListedLevel, largest);
    Begin(crowded.GetBoardConfigAsync());
    See("board-largest");
    // The first word found is praised, in the least room that any board leaves.
    FindWord(Board().words.front().word);
    See("board-largest-toast", 0.4);

    Begin(levels->GetLevelConfig(TimedWordLevel)->GetBoardConfigAsync());
    // Running the timer down in two steps gives a picture of the last seconds first, and then of
    // the end.
    RunTimerDownTo(4);
    See("board-timed-word");
    RunTimerDownTo(0);
    See("time-up", 1);
    SeePopup("GameOverPopup", "game-over");
}

/// The board that the README shows.
TEST_P(GalleryTest, ABoardUnderWay) {
    constexpr int PlainLevel = 9;
    PlayLevel(PlainLevel);
    FindWords(1);
    See("board-toast", 0.4);
    // The word at index 0 is already found, so these are the next two.
    for (const int index : {1, 2}) FindWord(Board().words.at(index).word);
    Wait(1.5);
    DragAlong(Board().words.back());
    See("board-under-way");
    driver.Up(Board().words.back().from);
}

TEST_P(GalleryTest, EveryKindOfPrize) {
    PlayLevel(3);
    // Hides the board's own controls, so that the pictures show the prizes alone.
    UIManager::GetScreen<GameScreen>().HideUiContainer();
    for (const auto& [name, level] :
         {std::pair{"hints", 3}, {"background", 5}, {"daily", 8}, {"missions", 11}, {"themes", 15}, {"genius", 30}}) {
        // The provider below is built without arguments, so the level must be stored before it is
        // made for the prize to be the right one.
        UserDatas::SetLevel(level);
        UIManager::AddPopup<ProgressionToRewardsPopup>().OpenAndWaitClose(
            std::make_shared<AdventureModeProgressionToRewardProvider>());
        SeePopup("ProgressionToRewardsPopup", std::string("reward-") + name, 5.5);
        // Closed directly instead of by its button, which would lead on in the game. The wait that
        // follows keeps one prize from lying over the next.
        UIManager::Popups().back()->DirectClose();
        WaitForNoPopup();
    }
}

TEST_P(GalleryTest, TheMissions) {
    StartWithAStar(11);
    // Clears the note that the unlocking was already announced, so that the popup comes up after
    // this board.
    SaveManager::SetBool(MissionsManager::UnlockPopupName, false);
    Play();
    SolveBoard();
    Tap("Next");
    SeePopup("UnlockPopup", "missions-unlocked");
    Tap("Close");
    WaitForLevel(12);
    Wait(2);

    const auto mission = MissionsManager::Instance()->VisibleMissionControllers().front();
    // Puts the mission exactly on its target, which completes it in the middle of the board and
    // brings up the toast.
    mission->SetTo(static_cast<int>(mission->Config().valueToReach));
    See("missions-toast", 1.2);
    SolveBoard();
    SeePopup("ProgressionToRewardsPopup", "missions-list", 3.5);
    Tap("ClaimMission");
    SeePopup("RewardPopup", "missions-reward", 1);
    Dismiss("Next");
    See("missions-upcoming", 2);
}

TEST_P(GalleryTest, TheDailyChallenge) {
    StartWithAStar(10);
    // The menu points at the challenge, and its first visit at the button to play.
    UserDatas::SetDailyFTUEState(GameModesFTUEState::TODO);
    // The menu is built anew, so that it shows the state just stored.
    Restart();
    See("menu-daily-pointer", 1.5);
    Tap("DailyChallenge");
    WaitForScreen("DailyChallengeScreen");
    See("daily", 1);
    Play();
    See("board-daily");
    SolveBoard();
    SeePopup("DailyFTUEPopup", "daily-first-win");
    Tap("Close");
    See("daily-waiting", 4);
    Tap("Back");
    WaitForScreen("MenuScreen");
    See("menu-daily-won");
    Play();
    Tap("DailyShortcut");
    // There is no settling here, as this popup is timed and is seen as soon as it is up.
    SeePopup("DailyTimedMessagePopup", "daily-countdown", 0);
}

TEST_P(GalleryTest, ThemesAndGenius) {
    StartWithAStar(31);
    UserDatas::SetThemesFTUEState(GameModesFTUEState::TODO);
    // The daily challenge must be over and done with, or the menu's pointer could go there instead
    // of to the themes.
    UserDatas::SetDailyFTUEState(GameModesFTUEState::COMPLETED);
    Restart();
    See("menu-pointer", 1.5);
    Tap("Themes");
    WaitForScreen("ThemesScreen");
    See("themes-pointer", 1.5);
    UserDatas::SetThemesFTUEState(GameModesFTUEState::DONE);
    // The scores are stored before the restart, so that the screen of themes is filled from them.
    for (const char* board : {"fruit_Easy", "fruit_Easy", "farm_Easy"}) UserDatas::SaveThemeBoardScore(board, 0);
    Restart();

    Tap("Themes");
    WaitForScreen("ThemesScreen");
    See("themes");
    driver.Down({540, 1500});
    // A short move first turns the press into a drag, and the long one then scrolls. The finger
    // rests for half a second before it lifts, so that the list stands still for the picture.
    driver.Move({540, 1400});
    driver.Move({540, 800});
    Wait(0.5);
    driver.Up({540, 800});
    See("themes-locked");
    Tap("Theme school");
    SeePopup("OfferMessagePopup", "themes-offer");
    Dismiss();
    // Set only now, just before going back, so that the pointer to themes is out of the way when
    // the one for this mode appears.
    UserDatas::SetGeniusFTUEState(GameModesFTUEState::TODO);
    Tap("Back");

    Tap("Genius");
    WaitForScreen("GeniusScreen");
    See("genius-pointer", 1.5);
    UserDatas::SetGeniusFTUEState(GameModesFTUEState::DONE);
    // The tap puts away the pointer that is still open. Leaving and entering again then shows the
    // screen as it is with the state DONE.
    Tap("Backdrop");
    Tap("Back");
    Tap("Genius");
    WaitForScreen("GeniusScreen");
    See("genius");
    Tap("Theme fruit");
    WaitForScreen("GameScreen");
    Wait(2);
    FindWords(2);
    See("board-genius");
    SolveBoard();
    SeePopup("ProgressionToRewardsPopup", "reward-score", 2);
}

TEST_P(GalleryTest, TheNoticesOfSaves) {
    StartAtLevel(3);
    driver.Restart();
    Engine::FileSystem disk;
    // The files are damaged after the game has restarted and before Start goes on, so that the
    // last run can no longer write good ones over them.
    for (const auto& file : disk.ListFiles(folder.Path() / "SaveData")) disk.Write(file, "damaged");
    Start();
    SeePopupNamingAFolder("save-unreadable", (folder.Path() / "SaveData").string());
    // Each of the five damaged files is skipped with its own line in the log, and a single line
    // then says that none was left to read.
    EXPECT_EQ(log.Take("Skipped the save file"), 5);
    EXPECT_EQ(log.Take("No save file could be read"), 1);
    Dismiss();

    // The failure is reported directly, so the notice can be seen without a disk that refuses to
    // write.
    Engine::PlayerWrites::Failed("progress", folder.Path(),
                                 Engine::IoError("Refused", std::make_error_code(std::errc::permission_denied)));
    SeePopup("MessagePopup", "save-failed");
    EXPECT_EQ(log.Take("Refused"), 1);
}

TEST_P(GalleryTest, ANoticeOverTheReward) {
    // The save of the last word fails: the notice comes up on the board, and the reward after it.
    StartAtLevel(3);
    Tap("Play");
    WaitForScreen("GameScreen");
    const auto words = Board().words;
    // All words but one: of eight, seven are found here, and the last waits until the failure has
    // been reported.
    FindWords(static_cast<int>(words.size()) - 1);
    Engine::PlayerWrites::Failed("progress", folder.Path(),
                                 Engine::IoError("Refused", std::make_error_code(std::errc::permission_denied)));
    FindWord(words.back().word);
    // It is enough that the reward is among the open popups, since the notice is open as well.
    WaitUntil([] { return HasPopup("ProgressionToRewardsPopup"); });
    See("save-failed-over-reward", 2);
    EXPECT_EQ(log.Take("Refused"), 1);
}

// The parameter itself names each run, so a failure reads ".../fr" and not ".../1".
INSTANTIATE_TEST_SUITE_P(Languages, GalleryTest, testing::Values("en", "fr", "es", "pt"),
                         [](const auto& test) { return test.param; });

/// These are in English only.
using ToolsGalleryTest = GalleryTest;

TEST_P(ToolsGalleryTest, TheDeveloperTools) {
    // Switched on before the game starts, so that the tools are there when its screens are built.
    Common::CheatButton::SetCheatIsActive(true);
    StartAtLevel(3);
    Tap("Settings");
    SeePopup("SettingsPopup", "tools");
    Tap("CopyBoard");
    SeePopup("MessagePopup", "tools-message");
    Tap("Ok");
    WaitForNoPopup();
    Play();
    Tap("Pause");
    Tap("Levels");
    SeePopup("LevelCheatPopup", "tools-levels");
    Dismiss();
    // The popup of levels has taken the place of the pause popup, which must be opened again for
    // the next tool.
    Tap("Pause");
    Tap("Life cycle");
    SeePopup("UserLifeCyclePopup", "tools-life-cycle");
}

// The alias makes a suite of its own name, which needs its own list of languages; the one above
// does not reach it.
INSTANTIATE_TEST_SUITE_P(Languages, ToolsGalleryTest, testing::Values("en"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace Vellamir::Testing
