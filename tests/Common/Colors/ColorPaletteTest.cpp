/*
 * Checks how a colour palette clamps its lookups and when filling a range changes it and raises
 * its event.
 */
#include <gmock/gmock.h>

#include "Common/Colors/ColorPalette.h"
#include "Engine/Core/Error.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

TEST(ColorPalette, ClampsLookupsAndBlendsOnlyWithinItself) {
    ColorPalette palette;
    EXPECT_THROW(palette.GetColor(0), OutOfRangeError);
    palette.colors = {Color::Black(), Color::Clear(), Color::Black(), Color::White(), Color::Hex(0xFF0000)};
    // With five colours, 0.99 × 4 = 3.96 is rounded down to index 3.
    EXPECT_EQ(palette.GetColor(0.99F), palette.colors[3]);
    EXPECT_EQ(palette.GetColor(-0.3F), palette.colors[0]);
    EXPECT_EQ(palette.GetColor(7), palette.colors[4]);

    int changes = 0;
    palette.OnChanged.Subscribe([&] { ++changes; });
    palette.FillTilesWithColorLerp(0, 5);
    EXPECT_EQ(changes, 0);
    palette.FillTilesWithColorLerp(1, 3);
    // The reversed range raises the event but leaves index 2 halfway between clear and white, as
    // the call before set it.
    palette.FillTilesWithColorLerp(3, 0);
    EXPECT_EQ(palette.colors[2], Color::White() * 0.5F);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Vellamir::Common
