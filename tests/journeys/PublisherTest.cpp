/*
 * Asks the publisher service for adverts and legal pages and checks that each leaves the game as
 * it found it. Input is locked beforehand, so a break that simply turned it back on at its end
 * would be caught. Answers to adverts gather in one list, which shows both their order and any
 * repeated call.
 */
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Publisher.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Time/Time.h"
#include "WordSearch/Startup/GameScenes.h"
#include "journeys/JourneyTest.h"

namespace Vellamir::Testing {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class PublisherTest : public JourneyTest {
protected:
    void StartWithInputLocked() {
        WaitUntil([] { return Engine::Scenes::ActiveIndex() == WordSearch::GameSceneIndex; });
        Wait(5);
        Engine::EventSystem::Current()->SetEnabled(false);
    }

    static Engine::Publisher& Publisher() { return Engine::Service<Engine::Publisher>(); }

    // The callback holds this test and may run many frames later, so the answer is read from the
    // list after waiting.
    void AskForAdvert() {
        Publisher().ShowRewardedAd([this](bool watched) { answers.push_back(watched); });
    }

    std::vector<bool> answers;
};

TEST_F(PublisherTest, ABreakAnswersOnceAndLeavesTheLockAndTheGamesTimeAsTheyWere) {
    StartWithInputLocked();
    const double before = Engine::Time::SinceStart();
    AskForAdvert();
    Wait(1.5);
    Shot("advert-break");
    EXPECT_THAT(GameState::Buttons(), ElementsAre(Field(&Driving::ButtonState::name, "Close")));

    driver.Minimise();
    Wait(60);
    driver.Restore();
    Wait(1.4);
    EXPECT_THAT(answers, IsEmpty());
    // Equal to the last digit: neither the break nor the minute spent minimised moves the game's
    // clock.
    EXPECT_EQ(Engine::Time::SinceStart(), before);

    WatchAdvert();
    EXPECT_THAT(answers, ElementsAre(true));

    AskForAdvert();
    SkipAdvert();
    // Leaves time for a second answer to the same advert to turn up.
    Wait(5);
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_TRUE(GameState::IsInputLocked());
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(PublisherTest, TheLegalPagesOpenInThePlayersLanguageAndClose) {
    SetLanguage("fr");
    StartWithInputLocked();

    Publisher().ShowPrivacyPolicy();
    WaitForPopup("LegalPage");
    Shot("privacy-fr");
    EXPECT_TRUE(Shows("Supprimez ce dossier"));

    // Opens over the privacy policy, so two taps on Close are needed: the first takes away the
    // terms, the second the policy.
    Publisher().ShowTermsAndConditions();
    Wait(1);
    EXPECT_TRUE(Shows("sans garantie"));
    Tap("Close");
    Wait(1);
    EXPECT_FALSE(Shows("sans garantie"));
    Tap("Close");
    WaitUntil([] { return !HasPopup("LegalPage"); });
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace Vellamir::Testing
