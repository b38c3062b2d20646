#include <gtest/gtest.h>

#include "Engine/Text/Unicode.h"

namespace Vellamir::Engine::Unicode {
namespace {

TEST(UnicodeTest, WorksOnCodePoints) {
    EXPECT_EQ(Length("añ€😀"), 4U);
    EXPECT_EQ(ToUpper("œuf à l'été"), "ŒUF À L'ÉTÉ");
    EXPECT_EQ(Normalize("\u00E9", Form::D), "e\u0301");
    EXPECT_EQ(Normalize("e\u0301", Form::C), "\u00E9");
    EXPECT_EQ(Normalize("", Form::C), "");
}

TEST(UnicodeTest, BrokenBytesBecomeReplacements) {
    EXPECT_EQ(Decode("a\xFFz\xC3"), U"a\uFFFDz\uFFFD");
    EXPECT_EQ(Normalize("\xFF", Form::C), "\uFFFD");
    EXPECT_EQ(Encode(char32_t{0xD800}), "\uFFFD");
    EXPECT_FALSE(IsValid("\xC0\x80"));
    EXPECT_TRUE(IsValid("\uFFFD"));
}

}  // namespace
}  // namespace Vellamir::Engine::Unicode
