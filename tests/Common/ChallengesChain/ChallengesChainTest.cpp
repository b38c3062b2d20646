/*
 * Plays through chains of challenges that open one after another, with the test clock set to
 * chosen local times. A chain takes its current index and state from saved results and from a
 * provider that says when the next challenge becomes available. The tests cover the legal moves
 * and the refused ones, saves of another length, and the forcing of states. Further tests cover
 * the date providers by themselves, the view that draws a challenge, and a developer button that
 * acts on the main chain.
 */
#include "Common/ChallengesChain/AvailabilityFromDateTimeOffsetProvider.h"
#include "Common/ChallengesChain/ChainStateManager.h"
#include "Common/ChallengesChain/ChainStateManagerButtonHandler.h"
#include "Common/ChallengesChain/ChallengeStateImageStyliser.h"
#include "Common/ChallengesChain/ChallengeStateView.h"
#include "Common/ChallengesChain/MaxAvailableDateTimeProvider.h"
#include "Common/ChallengesChain/NearestDayFromDateTimeAvailabilityProvider.h"
#include "Common/Saves/SaveManager.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Widgets/Button.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"
#include "Support/TimeZone.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;
using Testing::ThrowsWith;

class ChallengesChainTest : public Testing::EngineTest {
protected:
    // Every chain made here has the same id and so the same save, which lets one test read a save
    // with two lengths but also makes earlier results carry over. The provider opens the next
    // challenge one calendar day later at 08:00.
    static std::shared_ptr<ChainStateManager> MakeChain(int length) {
        return ChainStateManager::CreateInstance(
            "chain", length,
            AvailabilityFromDateTimeOffsetProvider::CreateInstance("from", TimeSpan::FromDays(1), TimeSpot(8, 0)));
    }

    /// Local time in March 2024, whose 4th is a Monday.
    static DateTime March(int day, int hour, int minute = 0) {
        return {2024, 3, day, hour, minute, 0, DateTimeKind::Local};
    }
    // The clock is set in UTC, so a local time is converted by the zone in force when this is
    // called.
    void SetNow(DateTime now) { clock->SetUtcNow(now.ToUtcTime()); }

    // The order matters: a challenge that has not been started cannot be marked as succeeded.
    static void Win(ChainStateManager& chain) {
        chain.StartCurrentChallenge("board");
        chain.MarkCurrentChallengeAsSucceeded();
    }
};

TEST_F(ChallengesChainTest, TheNextChallengeOpensTheDayAfterAWinAtTheLocalHour) {
    const Testing::TimeZone zone(Testing::TimeZone::CentralEurope);
    // The clocks change in the night after the 30th.
    for (const DateTime won : {March(4, 22), March(4, 0, 10), March(30, 23, 30)}) {
        SCOPED_TRACE(won.ToString());
        const auto chain = MakeChain(3);
        // The chains of the three rounds share a save, so the win of the round before has to be
        // cleared.
        chain->ResetChain();
        SetNow(won);
        Win(*chain);

        // The wait depends on the calendar day, not on hours passed. A win at 22:00 on the 4th
        // waits 10 hours and one at 00:10 waits almost 32, yet both open at 08:00 on the 5th.
        // After 23:30 on the 30th the wait is only 7.5 hours, because the night loses an hour.
        SetNow(March(won.Day() + 1, 7, 59));
        EXPECT_EQ(chain->ChainState(), ChainState::PendingNewChallenge);
        // While the next challenge is pending, the index stays on the one just won; it moves on
        // only when the next opens.
        EXPECT_EQ(chain->CurrentChallengeIndex(), 0);
        EXPECT_EQ(chain->Provider().PendingTimeBeforeBeingAvailable(), TimeSpan::FromMinutes(1));

        SetNow(March(won.Day() + 1, 8));
        EXPECT_EQ(chain->ChainState(), ChainState::NewChallenge);
        EXPECT_EQ(chain->CurrentChallengeIndex(), 1);
        SetNow(March(won.Day() + 1, 9));
        // Once the opening time has passed, the remaining time stops at zero and does not turn
        // negative.
        EXPECT_EQ(chain->Provider().PendingTimeBeforeBeingAvailable(), TimeSpan::Zero());
    }
}

TEST_F(ChallengesChainTest, MovesFollowTheStateAndNoneErasesAWin) {
    const auto chain = MakeChain(2);
    EXPECT_EQ(chain->ChainState(), ChainState::NewChallenge);
    // A new chain writes nothing until its first move.
    EXPECT_EQ(SaveManager::GetString("chain.challenges"), "");
    EXPECT_THAT([&] { chain->MarkCurrentChallengeAsSucceeded(); }, ThrowsWith("must be started"));

    chain->StartCurrentChallenge("first");
    chain->MarkCurrentChallengeAsFailed();
    EXPECT_EQ(chain->ChainState(), ChainState::RetryChallenge);
    chain->MarkCurrentChallengeAsStarted();
    EXPECT_EQ(chain->ChainState(), ChainState::ContinueChallenge);
    chain->MarkCurrentChallengeAsSucceeded();
    EXPECT_THAT([&] { chain->StartCurrentChallenge("early"); }, ThrowsWith("returning Available"));
    // A success is stored as 2 and an untouched challenge as 0. The refused start just above
    // changed neither this text nor the last started id.
    EXPECT_EQ(SaveManager::GetString("chain.challenges"), "[2,0]");
    EXPECT_EQ(chain->LastStartedChallengeID(), "first");

    SetNow(March(6, 9));
    Win(*chain);
    SetNow(March(7, 9));
    // Both challenges are won by now, so another day brings nothing new to start.
    EXPECT_THAT([&] { chain->StartCurrentChallenge("again"); }, ThrowsWith("not available"));
    EXPECT_EQ(chain->ChainState(), ChainState::ChainCompletedPendingAction);
    chain->MarkFinalChainActionAsPerformed();
    // Once the final action is performed, a single challenge can no longer be reset; only
    // resetting the whole chain leads back to the start.
    EXPECT_THAT([&] { chain->ResetCurrentChallengeState(); }, ThrowsWith("You have to reset the chain"));

    chain->ResetChain();
    EXPECT_EQ(chain->ChainState(), ChainState::NewChallenge);
    EXPECT_EQ(chain->CurrentChallengeIndex(), 0);
}

TEST_F(ChallengesChainTest, ASaveOfAnotherLengthIsPaddedOrCut) {
    // The save holds three wins. A chain of two ignores the third and counts as complete, but must
    // not cut the save itself: the chain of five read afterwards still finds three wins and stands
    // at index 3, its fourth challenge.
    SaveManager::SetString("chain.challenges", "[2,2,2]");
    EXPECT_EQ(MakeChain(2)->ChainState(), ChainState::ChainCompletedPendingAction);

    const auto longer = MakeChain(5);
    EXPECT_EQ(longer->CurrentChallengeIndex(), 3);
    EXPECT_THAT([&] { longer->GetChallengeStateAt(5); }, ThrowsWith("5 is out of range. Min index: 0, Max index: 4"));
    EXPECT_THROW(longer->GetChallengeStateAt(-1), OutOfRangeError);
}

TEST_F(ChallengesChainTest, AnyStateCanBeForcedFromAnyOther) {
    const auto chain = MakeChain(3);
    // Goes through all 36 ordered pairs of the values 0 to 5, including each state forced onto
    // itself, so that nothing left by the first state can distort the second.
    for (int from = 0; from <= 5; ++from) {
        for (int to = 0; to <= 5; ++to) {
            chain->ForceState(static_cast<ChainState>(from));
            chain->ForceState(static_cast<ChainState>(to));
            EXPECT_EQ(static_cast<int>(chain->ChainState()), to) << "from " << from;
        }
    }
}

TEST_F(ChallengesChainTest, TheNearestDayKeepsTheTimeOfDayAndRefusesADayThatIsNone) {
    const auto monday =
        Asset::Create<NearestDayFromDateTimeAvailabilityProvider>([](auto& each) { each.guid = "week"; });
    // The 4th is a Monday. From Wednesday the 6th the nearest Monday is the 11th; from the 4th it
    // is the same day, or the 11th if the same day is not allowed. The hour stays at 10:00 in each
    // case.
    for (const auto& [from, sameDay, expected] : {std::tuple{6, true, 11}, {4, true, 4}, {4, false, 11}}) {
        monday->SetFromDateTime(March(from, 10));
        monday->SetAllowSameDay(sameDay);
        EXPECT_EQ(monday->AvailableDateTime(), March(expected, 10));
    }
    monday->SetAvailabilityDay(static_cast<DayOfWeek>(7));
    EXPECT_THAT([&] { monday->AvailableDateTime(); }, ThrowsWith("not a day of the week"));
}

TEST_F(ChallengesChainTest, TheLatestOfSeveralProvidersCountsAndBrokenOnesAreSkipped) {
    const auto latest = Asset::Create<MaxAvailableDateTimeProvider>();
    EXPECT_EQ(latest->Availability(), Availability::Available);
    // The longer offset comes first, so a provider that merely took the last entry would fail.
    // Each round also adds an empty entry, which accounts for the two log messages.
    for (const int hours : {5, 3}) {
        const auto provider =
            AvailabilityFromDateTimeOffsetProvider::CreateInstance("from", TimeSpan::FromHours(hours));
        provider->SetNowAsFromDateTime();
        latest->availabilityFromDateTimeProviderObjs.push_back(provider);
        latest->availabilityFromDateTimeProviderObjs.emplace_back();
    }
    // The exact comparison relies on the test clock standing still between the two readings.
    EXPECT_EQ(latest->AvailableDateTime(), DateTime::Now().AddHours(5));
    EXPECT_EQ(log.Take("Invalid or null provider"), 2);
}

TEST_F(ChallengesChainTest, AViewTakesTheLastStyleOfItsStateAndRedrawsOnceAFrame) {
    auto& view = SceneObject::Create("View").Add<ChallengeStateView>();
    view.stateIcon = view.Owner().AddChild("Icon").Add<Image>();
    view.fillBackground = view.Owner().AddChild("Fill").Add<Image>();
    view.challengeStateSpriteStyliser =
        Asset::Create<ChallengeStateImageStyliser>([](ChallengeStateImageStyliser& styles) {
            styles.currentChallengeStyle.sprite = "current";
            styles.challengesToColorizedSprites = {{ChallengeState::None, {"idle", {}}},
                                                   {ChallengeState::Succeeded, {"old", {}}},
                                                   {ChallengeState::Succeeded, {"won", {}}}};
        });
    // The state and the current mark are both set before the Step, so the view sees them together.
    // The single message for the missing style at the end shows that two changes do not cause two
    // redraws.
    const auto show = [&](ChallengeState state, bool isCurrent) {
        view.SetState(state);
        view.SetIsCurrent(isCurrent);
        Step(3);
        return std::pair(view.stateIcon->GetSprite().Name(), view.fillBackground->FillAmount());
    };
    using testing::Pair;
    // The current style applies only where the state does not bring a stronger one: an untouched
    // challenge shows "current", a won one shows "won" even when current. Of the two styles for
    // Succeeded, the later counts. Failed has no style, so the earlier sprite stays while the fill
    // still drops to 0.
    EXPECT_THAT(show(ChallengeState::None, true), Pair("current", 0));
    EXPECT_THAT(show(ChallengeState::None, false), Pair("idle", 0));
    EXPECT_THAT(show(ChallengeState::Succeeded, true), Pair("won", 1));
    EXPECT_THAT(show(ChallengeState::Failed, true), Pair("won", 0));
    EXPECT_EQ(log.Take("Style not found for challengeState Failed"), 1);
}

TEST_F(ChallengesChainTest, ADeveloperButtonDrivesTheMainChainAndReportsOnlyWhatWasDone) {
    auto& button = SceneObject::Create("Fail").Add<Button>();
    int performed = 0;
    button.Owner().Add<MarkChallengeAsFailedButtonHandler>().Performed.Subscribe([&] { ++performed; });
    Step();
    // Raising the event directly, instead of tapping, lets an exception from the handler reach the
    // matcher.
    const auto click = [&] { button.Clicked.Raise(); };
    EXPECT_THAT(click, ThrowsWith("has no chain"));

    // The chain is not handed to the button, which has to find it by itself at the moment of the
    // click.
    const auto chain = MakeChain(3);
    EXPECT_THAT(click, ThrowsWith("must be started"));
    chain->StartCurrentChallenge("board");
    click();
    EXPECT_EQ(chain->ChainState(), ChainState::RetryChallenge);
    // Of the three clicks two threw, and those must not be reported as performed.
    EXPECT_EQ(performed, 1);
}

}  // namespace
}  // namespace Vellamir::Common
