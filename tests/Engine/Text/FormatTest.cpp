#include <gtest/gtest.h>

#include "Engine/Core/Error.h"
#include "Engine/Text/Format.h"
#include "Engine/Time/DateTime.h"

namespace Vellamir::Engine {
namespace {

TEST(FormatTest, FillsItemsOfEveryKind) {
    EXPECT_EQ(Format("{1}{0}{1} {{{2}}} {3}", 'a', "é", true, DateTimeKind::Utc), "éaé {True} Utc");
    EXPECT_EQ(Format("[{0,3}|{0,-3}]", std::string("é")), "[  é|é  ]");
    EXPECT_EQ(Format("{0}:{1:00} {1:D3} {2:X2}", 3, -7, 171), "3:-07 -007 AB");
    EXPECT_EQ(Format(R"({0:dd\D\ hh\:mm\:ss} {0})", TimeSpan(1, 2, 3, 4)), "01D 02:03:04 1.02:03:04");
    EXPECT_EQ(Format("{0:yyyy 'day' d}", DateTime(2024, 3, 5)), "2024 day 5");
    EXPECT_EQ(Format("{0} {1}", 0.1F, 100.0F), "0.1 100");
    EXPECT_EQ(Format("nothing"), "nothing");
}

TEST(FormatTest, LaysNumbersOutByPattern) {
    const std::vector<std::tuple<double, const char*, const char*>> cases{
        {16.66, "0.0", "16.7"},         {59.5, "0.", "60"},           {2.5, "0", "3"},          {2.675, "F2", "2.68"},
        {-0.04, "0.0", "0.0"},          {999.96, "#,0.0", "1,000.0"}, {0.5, "#.##", ".5"},      {3, "x0.## s", "x3 s"},
        {-1234567, "N0", "-1,234,567"}, {NAN, "00", "NaN"},           {1e-300, "0.00", "0.00"},
    };
    for (const auto& [number, pattern, text] : cases) EXPECT_EQ(FormatNumber(number, pattern), text);
}

TEST(FormatTest, RefusesMalformedFormats) {
    for (const char* format : {"{", "}", "{0", "{}", "{1}", "{-1}", "{name}", "{0,x}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

}  // namespace
}  // namespace Vellamir::Engine
