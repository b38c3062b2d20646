/*
 * Checks how markup becomes a flat list of characters, each with its own style. Tags that parse
 * vanish into styling, and anything malformed stays as visible text. Sprites and links are kept in
 * side lists that characters refer to by index.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/RichText.h"

namespace Vellamir::Engine {
namespace {

TEST(RichText, DropsTagsAndKeepsWhatOnlyLooksLikeOne) {
    // A closing tag without an opener is dropped, but a bad colour or a sprite index that is
    // negative or too large for an int stays as text. An invalid UTF-8 byte becomes U+FFFD.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<s>é</s><b>t</b><br><color=red>é", "ét\né"},
        {"</color></s></link>a", "a"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<s>a<", "<a<"},
        {"<color=#12>a<color=>", "<color=#12>a<color=>"},
        {"<sprite index=-1><sprite index=99999999999>", "<sprite index=-1><sprite index=99999999999>"},
        {"a\xFF", "a\uFFFD"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::Parse(text).PlainText(), plain);
    EXPECT_EQ(RichText::Literal("<s>a").PlainText(), "<s>a");
}

TEST(RichText, StylesNestAndASpriteIsOneCharacter) {
    // Yields six characters: a, b, c, two sprites and d.
    const auto text = RichText::Parse(R"(<color=#F00>a<color="#00FF0080"><s>b</s></color>c</color>)"
                                      R"(<sprite index=1><link="http://a/b"><sprite name="coin"></link>d)");
    const auto& characters = text.characters;
    ASSERT_EQ(characters.size(), 6U);
    EXPECT_EQ(characters[0].color, Color::Hex(0xFF0000));
    EXPECT_EQ(characters[1].color, Color::Parse("#00FF0080"));
    // Closing the inner colour returns to the outer one, while after the outermost close the
    // colour is unset rather than some default.
    EXPECT_EQ(characters[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(characters[3].color);
    EXPECT_TRUE(characters[1].struck && !characters[2].struck);
    EXPECT_EQ(text.sprites.at(characters[3].sprite).index, 1);
    EXPECT_EQ(text.sprites.at(characters[4].sprite).name, "coin");
    EXPECT_EQ(text.links.at(characters[4].link), "http://a/b");
    // -1 marks a character outside any link, so test for it before indexing the links.
    EXPECT_EQ(characters[5].link, -1);
}

}  // namespace
}  // namespace Vellamir::Engine
