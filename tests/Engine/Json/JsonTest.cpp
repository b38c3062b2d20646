/*
 * Pins down the JSON mapping of structs, enums, floats and dates. Reading is lenient about a
 * value's form but strict about its range: what cannot be represented throws instead of being
 * rounded or wrapped. Most checks write a value, read it back and compare, or read loose text and
 * write it in its normal form.
 */
#include <bit>
#include <cmath>
#include <random>

#include <gmock/gmock.h>

#include "Engine/Json/Json.h"
#include "Engine/Json/JsonTime.h"

namespace Vellamir::Engine {
namespace {

enum class Mode { Fixed, Cycle = 2 };

// The defaults are distinctive, so a field that was left alone can be told from one that was read
// as zero or empty.
struct Gift {
    std::string name = "none";
    int coins = 7;
    float ratio = 0.3F;
    Mode mode = Mode::Fixed;
    std::optional<std::vector<int>> amounts;

    JSON_FIELDS(Gift, name, coins, ratio, mode, amounts)
};

TEST(Json, WritesFieldsInOrderAndReadsLeniently) {
    EXPECT_EQ(ToJson(Gift{.mode = Mode::Cycle}), R"({"name":"none","coins":7,"ratio":0.3,"mode":2,"amounts":null})");
    // The unknown key is skipped, the null leaves coins at 7, the number becomes a string, the
    // enum is read by name, and "20" and 3.0 both become ints.
    const auto gift = FromJson<Gift>(R"({"other":1,"name":68,"coins":null,"mode":"Cycle","amounts":["20",3.0]})");
    EXPECT_EQ(ToJson(gift), R"({"name":"68","coins":7,"ratio":0.3,"mode":2,"amounts":[20,3]})");
}

TEST(Json, WhatDoesNotFitIsAJsonError) {
    // Well-formed but 100,000 levels deep, under a key Gift does not have: even skipped values
    // must end in an error, not exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "[]", "null", "{} x", R"({"coins":2147483648})", R"({"coins":1.5})",
                                  R"({"coins":"nan"})", R"({"coins":1e999})", R"({"name":{}})", R"({"mode":"Other"})",
                                  R"({"amounts":3})", "{\"name\":\"\xFF\"}", R"({"deep":)" + deep + R"(,"coins":1})"}) {
        EXPECT_THROW(FromJson<Gift>(text), JsonError) << text.substr(0, 40);
    }
}

TEST(Json, AnEnumKeepsANumberWithoutANameUnlessItCannotHoldIt) {
    enum class Small : std::uint8_t { One = 1 };
    EXPECT_EQ(FromJson<Small>("255"), Small{255});
    // Cut down to eight bits, 257 would become 1 and pass for One, so the range has to be checked
    // before the cast.
    EXPECT_THROW(FromJson<Small>("257"), JsonError);
}

TEST(Json, FloatsComeBackBitForBit) {
    using Limits = std::numeric_limits<float>;
    // 7.038531e-26 reads back as its neighbour when it goes through the nearest double.
    std::vector<float> values{-0.0F, 7.038531e-26F, Limits::max(), Limits::denorm_min(), -Limits::infinity()};
    // The fixed seed repeats the same bit patterns on each run. The generator's result type may be
    // wider than 32 bits, and bit_cast needs equal sizes, hence the conversion.
    std::mt19937 random(1);
    for (int count = 0; count < 2000; ++count) values.push_back(std::bit_cast<float>(std::uint32_t(random())));
    for (const float value : values) {
        const auto back = FromJson<float>(ToJson(value));
        // NaN only has to stay NaN; its payload bits are not compared.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            // Comparing bits tells -0.0 from 0.0, which == would not.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << value;
        }
    }
}

TEST(Json, DatesKeepTheirKindAndEveryTick) {
    // 120 milliseconds are written as .12 without the trailing zero, and Z marks UTC; the default
    // date below has neither fraction nor suffix.
    EXPECT_EQ(ToJson(DateTime(2024, 3, 5, 7, 8, 9, 120, DateTimeKind::Utc)), R"("2024-03-05T07:08:09.12Z")");
    EXPECT_EQ(ToJson(DateTime()), R"("0001-01-01T00:00:00")");
    for (const DateTime& date : {DateTime::MaxValue(), DateTime(2024, 7, 1, DateTimeKind::Local)}) {
        const auto back = FromJson<DateTime>(ToJson(date));
        EXPECT_EQ(back, date);
        EXPECT_EQ(back.Kind(), date.Kind());
    }
    // 2024 is a leap year, but its February still ends on the 29th.
    EXPECT_THROW(FromJson<DateTime>(R"("2024-02-30")"), JsonError);
}

}  // namespace
}  // namespace Vellamir::Engine
