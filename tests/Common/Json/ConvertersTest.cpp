/*
 * Pins down the JSON forms of vectors, times, ranges and the wrappers that keep their value as
 * text. Most checks convert in one direction or there and back, and compare exact texts, because
 * these forms are what stored data and configurations contain. Wrong input either throws a
 * JsonError or is logged and replaced by a default, depending on the type.
 */
#include <gmock/gmock.h>

#include "Common/Json/JsonArrayUtility.h"
#include "Common/Json/RangeConverter.h"
#include "Common/Json/TimeConverters.h"
#include "Common/Json/VectorConverters.h"
#include "Common/Serializables/SDateTime.h"
#include "Common/Serializables/SNullable.h"
#include "Common/Serializables/STimeSpan.h"
#include "Support/EngineTest.h"

namespace Vellamir::Common {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::FromJson;
using Engine::ToJson;
using ConvertersTest = Testing::EngineTest;

/// The text read as a T and written again, or why it cannot be read.
template <class T>
std::string Rewrite(const std::string& text) {
    // The text is quoted as JSON, read as a T, written again and unquoted. Only a JsonError
    // becomes the result; another exception would escape and fail the test.
    try {
        return FromJson<std::string>(ToJson(FromJson<T>(ToJson(text))));
    } catch (const Engine::JsonError& error) {
        return error.what();
    }
}

TEST_F(ConvertersTest, VectorsAreArraysAndAWrongLengthOnlyWarns) {
    EXPECT_EQ(ToJson(Engine::Vector2(1.5F, 2)), "[1.5,2.0]");
    // The constructor takes w first, whereas the array is written as x, y, z, w.
    EXPECT_EQ(ToJson(Engine::Quaternion(1, 0, 0, 0)), "[0.0,0.0,0.0,1.0]");
    EXPECT_EQ(FromJson<Engine::Vector3Int>("[1,2,3,4]"), Engine::Vector3Int(1, 2, 3));
    EXPECT_EQ(log.Take("Json array has more values (4) than Vector3Int (3). Some data are unused"), 1);
    // The missing fourth value is alpha, so the colour becomes fully transparent, not opaque.
    EXPECT_EQ(FromJson<Engine::Color>("[1,0.5,0]"), (Engine::Color{1, 0.5F, 0, 0}));
    EXPECT_EQ(log.Take("Json array has less values (3) than Color (4). Falling back to default value (0)"), 1);
    EXPECT_THROW(FromJson<Engine::Vector2>(R"({"x":1,"y":2})"), Engine::JsonError);
}

TEST_F(ConvertersTest, TimesOfDayAndTheirRanges) {
    // The missing minute becomes 0, and the second is clamped from 99 to 59 without an error.
    EXPECT_EQ(FromJson<TimeSpot>(R"({"Hour":7,"Second":99})"), TimeSpot(7, 0, 59));
    EXPECT_EQ(ToJson(TimeSpot(1, 2, 3, 4)), R"({"Hour":1,"Minute":2,"Second":3,"Millisecond":4})");

    EXPECT_EQ(Rewrite<DayTime>("monday 8:00"), "Monday 08:00:00");
    EXPECT_EQ(Rewrite<DayTime>("Monday"), R"(Invalid format. Cannot parse "Monday" to DayTime)");
    EXPECT_EQ(Rewrite<DayTime>("Mon x"), R"(Invalid format. Cannot parse "Mon" to DayOfWeek)");
    // The end is one day and 20 hours. A span keeps the day, while a time of day drops it and
    // leaves 20:00.
    EXPECT_EQ(Rewrite<TimeSpanRange>("8:00-1.20:00"), "08:00:00 - 1.20:00:00");
    EXPECT_EQ(Rewrite<TimeSpotRange>("8:00-1.20:00"), "08:00:00 - 20:00:00");
    EXPECT_EQ(Rewrite<TimeSpanRange>("08:00"), R"(Invalid format. Cannot parse "08:00" to TimeSpotRange)");
    EXPECT_EQ(Rewrite<TimeSpotRange>("a - b"), R"(Invalid format. Cannot parse "a" to TimeSpan)");
}

TEST_F(ConvertersTest, ARangeMayLeaveOutAnEnd) {
    // An open end is filled with 2 to the power of 31, the nearest float to the largest int. A
    // leading dash always means an open start and not a minus sign, so "-3-7" ends at 3.
    constexpr float Limit = 2147483648.0F;
    EXPECT_EQ(FromJson<std::vector<Range>>(R"(["3-7","-7","3-","-3-7"])"),
              (std::vector<Range>{{3, 7}, {-Limit, 7}, {3, Limit}, {-Limit, 3}}));
    // These are a bare number instead of a text, an end that is no number, and an end too large
    // for an int.
    for (const auto* text : {"3", R"("a-7")", R"("1-99999999999")"}) {
        EXPECT_THROW(FromJson<Range>(text), Engine::JsonError) << text;
    }
}

TEST_F(ConvertersTest, ArraysEscapeTheirTexts) {
    const std::vector<std::string> words{"a\"b", "c\\"};
    EXPECT_EQ(JsonArrayUtility::ToJson(words), R"(["a\"b","c\\"])");
    EXPECT_EQ(JsonArrayUtility::FromJson<std::string>(JsonArrayUtility::ToJson(words)), words);
}

TEST_F(ConvertersTest, WrappersKeepTheirValuesAsText) {
    const DateTime moment(2024, 3, 5, 7, 8, 9, 123, DateTimeKind::Utc);
    // The wrapper is given a local time but writes the same moment in UTC, as the Z shows, so the
    // text does not depend on the time zone.
    const SDateTime local = moment.ToLocalTime();
    EXPECT_EQ(local.JsonText(), R"("2024-03-05T07:08:09.123Z")");
    const DateTime back = FromJson<SDateTime>(ToJson(local));
    EXPECT_EQ(back, moment);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);

    STimeSpan duration = Engine::TimeSpan(1, 30, 0);
    // The wrapper stores its value as JSON text inside a JSON field, hence the escaped inner
    // quotes.
    EXPECT_EQ(ToJson(duration), R"({"json":"\"01:30:00\""})");
    // Reading into a wrapper that already holds 90 minutes has to replace that value.
    Engine::Json(STimeSpan(Engine::TimeSpan(0, 0, 5))).get_to(duration);
    EXPECT_EQ(duration.GetValue().Seconds(), 5);

    // A wrapper built without arguments holds a default value and is not null. One built from
    // nullopt writes its flag along with a zero value.
    EXPECT_EQ(SNullable<Engine::Color>().NullableValue(), Engine::Color::Clear());
    EXPECT_EQ(ToJson(SNullable<int>(std::nullopt)), R"({"isNull":true,"_value":0})");
}

TEST_F(ConvertersTest, AnUnreadableWrapperIsLoggedOnce) {
    const SDateTime broken("soon");
    // The failure is remembered: both reads return the default date, but only the first one logs.
    for (int read = 0; read < 2; ++read) EXPECT_EQ(broken.GetValue(), DateTime());
    EXPECT_EQ(log.Take("Cannot deserialize DateTime from following json : soon"), 1);
    EXPECT_EQ(log.Take(Engine::LogLevel::Exception, ""), 1);
}

}  // namespace
}  // namespace Vellamir::Common
