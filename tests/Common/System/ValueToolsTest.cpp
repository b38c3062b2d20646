/*
 * Checks ranges, number grouping, text helpers and enum lookup at their edges, such as reversed
 * ends, INT_MIN and nested braces.
 */
#include <climits>
#include <set>

#include "Common/System/EnumTools.h"
#include "Common/System/IntExtension.h"
#include "Common/System/Range.h"
#include "Common/System/StringExtension.h"
#include "Support/EngineTest.h"
#include "Support/ThrowsWith.h"

namespace Vellamir::Common {
namespace {

using namespace StringExtension;
using testing::ElementsAre;
using Testing::ThrowsWith;
using ValueToolsTest = Testing::EngineTest;

// Declared out of numeric order, so the listing test can tell that values come sorted by number,
// -1, 0, 5.
enum class Tide { High = 5, Unknown = -1, Low = 0 };

TEST_F(ValueToolsTest, ARangeMayRunBackwards) {
    const Range range{3, 1};
    // Starting at 3, a quarter of the way to 1 is 3 - 0.5 = 2.5.
    EXPECT_EQ(range.Lerp(0.25F), 2.5F);
    EXPECT_EQ(range.InverseLerp(2.5F), 0.25F);
    EXPECT_EQ(range.Clamp(7), 3);
    for (const bool includeMax : {false, true}) {
        // The maximum is the larger end, 3, even though it comes first, so it is the value missing
        // when includeMax is false. A hundred draws make it very unlikely that a possible value is
        // missed.
        std::set<int> drawn;
        for (int draw = 0; draw < 100; ++draw) drawn.insert(range.RandomToInt(includeMax));
        EXPECT_EQ(drawn, (includeMax ? std::set{1, 2, 3} : std::set{1, 2}));
    }
    // Both ends lie beyond int, so the result stops at INT_MAX.
    EXPECT_EQ((Range{1e20F, 1e30F}.RandomToInt(true)), INT_MAX);
}

TEST_F(ValueToolsTest, GroupsDigits) {
    EXPECT_EQ(IntExtension::WithSpaceSeparator(0), "0");
    EXPECT_EQ(IntExtension::WithSpaceSeparator(-999), "-999");
    EXPECT_EQ(IntExtension::WithSpaceSeparator(INT_MIN), "-2 147 483 648");
    EXPECT_EQ(WithSpaceSeparator(" +123456 "), "123 456");
    EXPECT_THAT([] { WithSpaceSeparator("12a"); }, ThrowsWith("12a is not parsable as int."));
}

TEST_F(ValueToolsTest, CutsAndStripsTexts) {
    EXPECT_EQ(StringAfterFirst("a::b::c", "::"), "b::c");
    EXPECT_EQ(StringBeforeLast("a::b::c", "::"), "a::b");
    EXPECT_EQ(StringAfterLast("abc", "/"), "abc");
    // ø and œ are not a base letter with an accent, so they stay.
    EXPECT_EQ(RemoveDiacritics("Été garçon ação øœ"), "Ete garcon acao øœ");
}

TEST_F(ValueToolsTest, FillsNamedPlaceholders) {
    const auto fill = [](std::string_view text) {
        return FormatWithTemplate(text, {{"Coins", 5}, {"Who", "{Coins}"}});
    };
    // Double braces give a literal brace, so {{{Coins}}} becomes {5}. Inserted text is not scanned
    // again, which leaves the value of Who as {Coins}, and braces without a name are kept.
    EXPECT_EQ(fill("{Coins} {{Coins}} {{{Coins}}} {Who} {} } {"), "5 {Coins} {5} {Coins} {} } {");
    EXPECT_THAT([&] { fill("{Coins}}"); }, ThrowsWith("Unbalanced braces"));
    EXPECT_THAT([&] { fill("{Missing}"); }, ThrowsWith("Not found: Missing"));
}

TEST_F(ValueToolsTest, ListsAndReadsEnums) {
    EXPECT_THAT(EnumTools::GetValues<Tide>(), ElementsAre(Tide::Unknown, Tide::Low, Tide::High));
    EXPECT_EQ(EnumTools::StringToEnum<Tide>("hIGH"), Tide::High);
    EXPECT_EQ(EnumTools::StringToEnum<Tide>("-1"), Tide::Unknown);
    EXPECT_THROW(EnumTools::StringToEnum<Tide>("Neap"), Engine::ArgumentError);
}

}  // namespace
}  // namespace Vellamir::Common
