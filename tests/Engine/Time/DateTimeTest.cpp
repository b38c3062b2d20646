#include "Engine/Core/Error.h"
#include "Engine/Text/Format.h"
#include "Engine/Time/DateTime.h"
#include "Support/EngineTest.h"
#include "Support/TimeZone.h"

namespace Vellamir::Engine {
namespace {

using Testing::TimeZone;
using Texts = std::vector<std::pair<std::string, std::string>>;
using DateTimeTest = Testing::EngineTest;

TEST(TimeSpanTest, ReadsAndWritesTheStandardForms) {
    for (const auto& [text, standard] : Texts{{"1:30", "01:30:00"},
                                              {" 3 ", "3.00:00:00"},
                                              {"-2.03:04:05.06", "-2.03:04:05.0600000"},
                                              {"2:03:04:05", "2.03:04:05"},
                                              {"10675199.02:48:05.4775807", "10675199.02:48:05.4775807"}}) {
        EXPECT_EQ(TimeSpan::Parse(text).ToString(), standard);
    }
    for (const char* text : {"", "-", "24:00", "1:60", "1.5", "1:2:3.", "1:2:3x", "99999999"}) {
        EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
    }
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpanTest, WritesCustomPatterns) {
    const TimeSpan time(13, 4, 32, 4, 215);
    for (const auto& [pattern, text] : Texts{{R"(dd\D\ hh\:mm\:ss)", "13D 04:32:04"},
                                             {"%d", "13"},
                                             {"%h", "4"},
                                             {"%m", "32"},
                                             {"%s", "4"},
                                             {"%f", "2"},
                                             {"ddd fff", "013 215"},
                                             {"%d'd '%h'h'", "13d 4h"},
                                             {"%hh", "44"},
                                             {R"(\%d)", "%13"},
                                             {"'%'d", "%13"}}) {
        EXPECT_EQ(Format("{0:" + pattern + "}", time), text) << pattern;
    }
    for (const char* pattern : {"%", "d%", "%%d", "%\\", "%'"}) {
        EXPECT_THROW(time.ToString(pattern), FormatError) << pattern;
    }
}

TEST(TimeSpanTest, RefusesWhatDoesNotFit) {
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), OutOfRangeError);
    EXPECT_THROW(TimeSpan::FromDays(1e9), OutOfRangeError);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), OutOfRangeError);
    EXPECT_THROW(-TimeSpan::MinValue(), OutOfRangeError);
}

TEST_F(DateTimeTest, CoversTheCalendarAndNothingElse) {
    EXPECT_EQ(DateTime::MinValue().ToString("o"), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(2).ToString("dddd d MMMM yy, h tt"), "Friday 1 March 24, 12 AM");
    EXPECT_EQ(DateTime(2024, 3, 5, 8, 0, 7).ToString("%s"), "7") << "not the sortable form";
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime(2023, 257, 1), OutOfRangeError);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), OutOfRangeError);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), OutOfRangeError);
}

TEST_F(DateTimeTest, ReadsEachFormIntoItsKind) {
    const TimeZone zone(TimeZone::CentralEurope);
    for (const auto& [text, written] : Texts{{"2024-12-11T08:00:53.077104Z", "2024-12-11T08:00:53.077104Z"},
                                             {"2024-07-05T09:00:00-03:30", "2024-07-05T14:30:00+02:00"},
                                             {"2024-03-05", "2024-03-05T00:00:00"},
                                             {"2024-03-05 08:00:10", "2024-03-05T08:00:10"},
                                             {"03/05/2024 8:01", "2024-03-05T08:01:00"},
                                             {"Tue, 05 Mar 2024 08:00:00 GMT", "2024-03-05T08:00:00Z"},
                                             {"0001-01-01T00:00:00+01:00", "0001-01-01T00:00:00+01:00"}}) {
        EXPECT_EQ(DateTime::Parse(text).ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"), written);
    }
    for (const char* text : {"", "soon", "2023-02-29", "2024-03-05T24:00", "2024-03-05T", "2024-03-05T08:00Zx"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST_F(DateTimeTest, NowFollowsTheClockAndTheZone) {
    const TimeZone zone(TimeZone::CentralEurope);
    clock->Advance(std::chrono::minutes(15 * 60 + 30));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 23, 30, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 6));
    EXPECT_EQ(DateTime::Now().ToUtcTime(), clock->UtcNow());
}

TEST_F(DateTimeTest, EveryMomentSurvivesLocalTimeAndItsTextAcrossDaylightSaving) {
    const TimeZone zone(TimeZone::CentralEurope);
    for (const char* eve : {"2024-03-30T00:00Z", "2024-10-26T00:00Z"}) {
        for (int halfHours = 0; halfHours < 120; ++halfHours) {
            const DateTime moment = DateTime::Parse(eve).AddMinutes(30 * halfHours);
            const std::string text = moment.ToLocalTime().ToString("o");
            EXPECT_EQ(DateTime::Parse(text).ToUniversalTime(), moment) << text;
        }
    }
    EXPECT_EQ(DateTime(2024, 3, 31, 2, 30, 0).ToUniversalTime(), DateTime(2024, 3, 31, 1, 30, 0)) << "the skipped hour";
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
}

}  // namespace
}  // namespace Vellamir::Engine
