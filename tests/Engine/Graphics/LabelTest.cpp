/*
 * Exercises text labels through the numbers they report, and once through a rendered screenshot. A
 * shared fixture owns one label on one scene object; setting text and then reading a width, line
 * count or character corners has to give current layout without stepping a frame. Character
 * indices count laid-out characters, not bytes or tags, and positions are converted to world space
 * before they are compared or used to look up links.
 */
#include "Engine/Core/Error.h"
#include "Engine/Device/Screen.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Text/Localization.h"
#include "Support/EngineTest.h"
#include "Support/Screenshot.h"

namespace Vellamir::Engine {
namespace {

class LabelTest : public Testing::EngineTest {
protected:
    // Replaces the label's text as a side effect, so a test that needs other text must set it
    // after measuring.
    float WidthOf(std::string text) {
        label.SetText(std::move(text));
        return label.PreferredWidth();
    }

    // Corners 0 and 2 are diagonal, so their mean is the middle of the character, also when the
    // object is rotated.
    Vector2 CenterOf(int index) const {
        const Quad corners = label.CharacterCorners(index);
        return object.LocalToWorld().Point((corners[0] + corners[2]) * 0.5F);
    }

    // Must stay declared before the label, whose initializer adds it to this object.
    SceneObject& object = SceneObject::Create("Label");
    Label& label = object.Add<Label>();
};

TEST_F(LabelTest, MeasuresWithKerningAndSpacingWhateverTheWindow) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5F);
    const float width = WidthOf("Word");
    Screen::SetPixelSize({200, 300});
    EXPECT_EQ(WidthOf("<s>Word</s> "), width);
    label.SetFontSize(50.5F);
    label.SetLetterSpacing(0.2F);
    // The first width was taken at the default size of 40, hence the 50.5 / 40. Spacing is a
    // fraction of the font size and falls only between letters: three gaps of 0.2 * 50.5 = 10.1
    // add 30.3.
    EXPECT_NEAR(WidthOf("Word"), width * 50.5F / 40 + 3 * 0.2F * 50.5F, 0.01F);
}

TEST_F(LabelTest, WrapsBetweenWordsWhereItCan) {
    // Exactly as wide as "one two", so that text must still fit on one line, while a long word
    // without spaces has to break inside itself.
    object.SetSize({WidthOf("one two"), 500});
    label.SetWrapping(true);
    const std::pair<std::string, int> cases[] = {
        {"", 0}, {"one two", 1}, {"one two one", 2}, {"one\n\ntwo", 3}, {"oneoneoneone", 2}};
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.LineCount(), lines) << text;
    }

    label.SetText("one two !");
    // Index 4 is the t of "two". World y grows upwards, so a smaller y means a lower line.
    EXPECT_LT(CenterOf(4).y, CenterOf(0).y - 30) << "the mark takes its word with it";
}

TEST_F(LabelTest, ShrinksToFitAndGrowsBack) {
    const float width = WidthOf("Félicitations");
    label.SetAutoSize(20);
    for (const bool wraps : {false, true}) {
        label.SetWrapping(wraps);
        // Wanted sizes are 40 * room, held between the minimum of 20 and the set size of 40: 0.75
        // gives 30, 0.1 would give 4 but stops at 20, and 2.0 would give 80 but stops at 40. The
        // roomy case comes last to show that shrinking is not permanent.
        for (const auto& [room, size] : {std::pair{0.75F, 30}, {0.1F, 20}, {2.0F, 40}}) {
            object.SetSize({width * room, 200});
            EXPECT_NEAR(label.FittedFontSize(), size, 0.3F);
        }
    }
}

TEST_F(LabelTest, PlacesCharactersAndFindsLinks) {
    label.SetSprites({"coin"});
    label.SetText("H");
    EXPECT_LT(glm::distance(CenterOf(0), object.WorldPosition()), 0.5F);

    // The characters are 0 the sprite, 1 the space, 2 the linked H and 3 the plain H, which makes
    // 4 the first index out of range.
    label.SetText(R"(<sprite index=0> <link="terms">H</link>H)");
    label.SetAlignment(Anchor::Left);
    object.SetRotation(30);
    EXPECT_NEAR(label.CharacterCorners(0)[0].x, object.LocalRect().min.x, 3);
    EXPECT_TRUE(label.IsCharacterVisible(0) && !label.IsCharacterVisible(1));
    EXPECT_EQ(label.LinkAt(CenterOf(2)), "terms");
    EXPECT_EQ(label.LinkAt(CenterOf(3)), std::nullopt);
    EXPECT_THROW(label.CharacterCorners(4), OutOfRangeError);
}

TEST_F(LabelTest, FollowsTheLanguageUntilGivenAText) {
    Localization::ImportCsv("Key,English,French,Spanish,Portuguese\nPlay,Play,Jouer,Jugar,Jogar\n");
    label.SetTerm("Play");
    Localization::SetCurrentLanguageCode("fr");
    EXPECT_EQ(label.Text(), "Jouer");
    // Setting a text drops the term; otherwise the switch to Spanish would turn it into "Jugar".
    label.SetText("7");
    Localization::SetCurrentLanguageCode("es");
    EXPECT_EQ(label.Text(), "7");
}

TEST_F(LabelTest, DrawsItsInkWhereItsCornersAre) {
    constexpr Color Red = Color::Hex(0xFF0000);
    Screen::SetPixelSize({270, 480});
    label.SetFontSize(400);
    label.SetText("I<color=red>I");
    const Vector2 lift(0, 500);
    // The lift is multiplied by the index, so character 0 stays put and character 1 rises by 500.
    label.SetGlyphModifier([lift](int index, Quad& corners) {
        for (Vector2& corner : corners) corner += lift * static_cast<float>(index);
    });

    const Testing::Screenshot shot;
    EXPECT_TRUE(shot.Shows(CenterOf(0), Color::White()));
    // Reported corners leave out the modifier: the second letter's laid-out place is empty, and
    // its ink shows one lift higher.
    EXPECT_TRUE(shot.Shows(CenterOf(1), Color::Black()));
    EXPECT_TRUE(shot.Shows(CenterOf(1) + lift, Red));
}

}  // namespace
}  // namespace Vellamir::Engine
