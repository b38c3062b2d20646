/*
 * Checks times of day, ranges between them and the search for the next weekly moment, mostly at
 * their boundaries.
 */
#include <set>

#include <gmock/gmock.h>

#include "Common/Timing/DateTimeExtension.h"
#include "Common/Timing/DayTime.h"
#include "Common/Timing/TimeRange.h"
#include "Common/Timing/TimeSpot.h"
#include "Engine/Core/Error.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using Engine::DateTime;
using enum Engine::DayOfWeek;
using TimeSpotTest = Testing::EngineTest;

TEST_F(TimeSpotTest, ClampsAndConverts) {
    // Each field is clamped by itself instead of carrying over, and 999 milliseconds print as four
    // digits.
    EXPECT_EQ(TimeSpot(24, 60, 60, 1000).ToString(), "23:59:59.0999");
    // Whole days are dropped, so 26 hours give 02:00, while a negative span gives midnight.
    EXPECT_EQ(TimeSpot(Engine::TimeSpan::FromHours(26)), TimeSpot(2, 0));
    EXPECT_EQ(TimeSpot(Engine::TimeSpan::FromHours(-1.5)), TimeSpot());
    EXPECT_TRUE(TimeSpot(8, 30) == DateTime(1999, 1, 2, 8, 30, 0));
    EXPECT_THROW(TimeSpot::Min({}), Engine::ArgumentError);
    EXPECT_THROW(DateTimeExtension::WithYear(DateTime(2024, 2, 29), 2025), Engine::OutOfRangeError);
}

TEST_F(TimeSpotTest, RangesIncludeBothEndsAndNeverWrap) {
    // The reversed ends are read as 06:00 to 22:00, not as a night, so 23:00 is outside. The <=
    // operator compares with the earlier end, 06:00.
    const TimeSpotRange day{{22, 0}, {6, 0}};
    EXPECT_TRUE(day.Contains({6, 0}) && TimeSpot(6, 0) <= day);
    EXPECT_FALSE(day.Contains({23, 0}) || TimeSpot(7, 0) <= day);

    std::set<TimeSpot> drawn;
    // Draws are whole seconds: the half second of the start is cut off, and both ends can come up.
    for (int draw = 0; draw < 100; ++draw) drawn.insert(TimeSpotRange{{8, 0, 0, 500}, {8, 0, 2}}.Random());
    EXPECT_THAT(drawn, testing::ElementsAre(TimeSpot(8, 0, 0), TimeSpot(8, 0, 1), TimeSpot(8, 0, 2)));
}

TEST_F(TimeSpotTest, FindsTheNextWeeklyMoment) {
    // A Wednesday at 10:00, so 09:00 that day is past and, on its own, moves a week on to the
    // 13th.
    const DateTime from(2024, 3, 6, 10, 0, 0, Engine::DateTimeKind::Utc);
    const auto next = [&](const std::vector<DayTime>& moments) {
        return DayTime::GetNextNearestDateTime(from, moments).ToString("ddd d HH:mmK");
    };
    EXPECT_EQ(next({{Wednesday, {9, 0}}, {Friday, {8, 0}}}), "Fri 8 08:00Z");
    EXPECT_EQ(next({{Wednesday, {9, 0}}}), "Wed 13 09:00Z");
    // A moment equal to the start counts as the next one.
    EXPECT_EQ(next({{Wednesday, {10, 0}}}), "Wed 6 10:00Z");
    EXPECT_EQ(next({{Monday, {1, 0}}}), "Mon 11 01:00Z");
    EXPECT_THROW(next({}), Engine::OutOfRangeError);
}

}  // namespace
}  // namespace Vellamir::Common
