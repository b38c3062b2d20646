/*
 * Checks that enumerators turn into their names and back, including negative values and values
 * with gaps between them.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "Engine/Core/Enum.h"

namespace Vellamir::Engine {
namespace {

enum class Status { None = -1, New = 0, TWO_WORDS = 5 };
enum class Small : std::uint8_t { Only = 3 };

TEST(EnumTest, NamesGoBothWaysAndOtherValuesHaveNone) {
    EXPECT_EQ(EnumName(Status::None), "None");
    EXPECT_EQ(EnumName(Status::TWO_WORDS), "TWO_WORDS");
    EXPECT_EQ(EnumName(Small::Only), "Only");
    // A value without an enumerator is written as its number.
    EXPECT_EQ(EnumName(Status{2}), "2");
    EXPECT_EQ(EnumName(Status{-900}), "-900");
    EXPECT_FALSE(IsEnumerator(Small{255}));

    EXPECT_EQ(ParseEnum<Status>("None"), Status::None);
    EXPECT_EQ(ParseEnum<Status>("TWO_WORDS"), Status::TWO_WORDS);
    // Parsing minds the case, and does not take numbers although EnumName may write them.
    for (const char* unknown : {"", "new", "0"}) EXPECT_EQ(ParseEnum<Status>(unknown), std::nullopt);
}

}  // namespace
}  // namespace Vellamir::Engine
