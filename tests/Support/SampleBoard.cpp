/*
 * Builds a fixed, crowded game screen out of shapes, labels and sprites. BuildSampleBoard lays
 * down the background, header, board and buttons, and nearly every graphic comes from AddShape or
 * AddText, which place a child relative to the centre of its parent. Cell positions on the board
 * go through CellAt, so bars and letters share one grid.
 */
#include "Support/SampleBoard.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Graphics/Shadow.h"

namespace Vellamir::Testing {

using namespace Engine;

namespace {

constexpr Color Ink = Color::Hex(0x27305A);
constexpr Color Glass = Color::Hex(0x141A3C, 0.35F);
constexpr float Cell = 82;
// Twelve rows of 11 letters. CellAt centres exactly this size, and the bars below lie over words
// in it, so change them together.
constexpr std::string_view Rows[] = {"DOLPHINCAVE", "ANSKBHSTMUR", "CIFQIGAWZOT", "IOGFUKWHYLE",
                                     "CVRYNIHAJXP", "HRIATKDLSEB", "UKSGLOVENAD", "OPFHKIBCTUM",
                                     "BOYSTERRIGS", "TIDEWQMALOF", "EVSHELLXUNK", "ZAJREEFPYDO"};

Image& AddShape(SceneObject& parent, Vector2 at, Vector2 size, Color color, float radius = Image::Pill) {
    auto& image = parent.AddChild("Shape").Place(Anchor::Center, at, size).Add<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

// Gives the object rather than its image, so that callers can put children on the card.
SceneObject& AddCard(SceneObject& parent, Vector2 at, Vector2 size, float radius = 44) {
    SceneObject& card = AddShape(parent, at, size, Color::White(), radius).Owner();
    card.Add<Shadow>();
    return card;
}

void AddIcon(SceneObject& parent, Sprite sprite, Color color) {
    AddShape(parent, {}, {72, 72}, color, 0).SetSprite(std::move(sprite));
}

void AddText(SceneObject& parent, Vector2 at, std::string text, float size, Color color) {
    auto& label = parent.AddChild("Text").Place(Anchor::Center, at, {Cell, Cell}).Add<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
}

// Cells count from the top left while y points up, hence the flip. {0, 0} lands at (-410, 451) and
// {10, 11} at (410, -451), which centres the grid. Fractions give points between cells.
Vector2 CellAt(Vector2 cell) {
    return Vector2(cell.x - 5, 5.5F - cell.y) * Cell;
}

void AddBar(SceneObject& board, Vector2 from, Vector2 to, std::uint32_t rgb) {
    constexpr float Thickness = 68;
    const Vector2 way = CellAt(to) - CellAt(from);
    // The extra thickness lets each end reach 34 units past the centre of its cell. From {0, 0} to
    // {6, 0} the way is 492 long and the bar 560.
    const Vector2 size(glm::length(way) + Thickness, Thickness);
    SceneObject& bar = AddShape(board, CellAt((from + to) * 0.5F), size, Color::Hex(rgb, 0.9F)).Owner();
    // The angle comes from the flipped positions: {0, 2} to {4, 6} goes down to the right and
    // gives -45 degrees.
    bar.SetRotation(glm::degrees(std::atan2(way.y, way.x)));
    // A child of the bar, so it needs no rotation of its own.
    Image& texture = AddShape(bar, {}, size, Color::White().WithAlpha(0.4F));
    texture.SetSprite("highlighters/star");
    texture.SetType(ImageType::Tiled);
}

void AddHeader(SceneObject& screen) {
    AddIcon(AddShape(screen, {-444, 864}, {112, 112}, Glass).Owner(), "icon:pause", Color::White());
    AddText(AddShape(screen, {80, 864}, {268, 88}, Glass).Owner(), {}, "<sprite name=\"star\"> 34/50", 44, {});
    AddText(AddShape(screen, {370, 864}, {268, 88}, Glass).Owner(), {}, "<sprite name=\"coin\"> 1 250", 44, {});
    AddText(screen, {0, 752}, "LEVEL 17", 44, {});

    SceneObject& words = AddCard(screen, {0, 566}, {960, 280});
    // The card is 280 high, so its top is at 140, and the title's is at 94 + 46 = 140 too. The
    // radii of 44 match the card's corners and replace the pill shape at the top.
    Image& title = AddShape(words, {0, 94}, {960, 92}, Ink);
    title.SetCornerRadii({.topLeft = 44, .topRight = 44});
    AddText(title.Owner(), {}, "🐬 UNDER THE SEA", 46, {});
    AddText(words, {0, -46},
            "<color=#9AA1C4><s>DOLPHIN</s>   <s>CORAL</s>   <s>WHALE</s></color>   OYSTER<sprite name=\"star\">\n"
            "SQUID   REEF   TIDE   SHELL",
            46, Ink);
}

}  // namespace

SceneObject& BuildSampleBoard() {
    SceneObject& screen = SceneObject::Create("Screen").Stretch();
    screen.Add<RectMask>();
    Image& sky = AddShape(screen, {}, {}, Color::White(), 0);
    sky.SetGradient(Color::Hex(0x1580C4), Color::Hex(0x7FDDD2));
    sky.SetCoversWindow(true);
    Image& scenery = AddShape(screen, {}, {}, Color::White(), 0);
    scenery.SetSprite("backgrounds/ocean");
    scenery.SetCoversWindow(true);
    AddHeader(screen);

    SceneObject& board = AddCard(screen, {0, -140}, {960, 1050});
    // The first three bars cover DOLPHIN, CORAL and WHALE, the words struck out in the header.
    AddBar(board, {0, 0}, {6, 0}, 0xFF8FA3);
    AddBar(board, {0, 2}, {4, 6}, 0xFFC857);
    AddBar(board, {7, 2}, {7, 6}, 0x7ADFA0);
    // Ends between cells, past the U of SQUID, like a selection still being dragged. That word is
    // not struck out.
    AddBar(board, {2, 1}, {4.6F, 3.6F}, 0xC3A1FF);
    SceneObject& letters = board.AddChild("Letters");
    for (int y = 0; y < std::ssize(Rows); ++y) {
        for (int x = 0; x < std::ssize(Rows[y]); ++x) AddText(letters, CellAt({x, y}), {Rows[y][x]}, 56, Ink);
    }

    AddIcon(AddCard(screen, {-174, -800}, {140, 140}, Image::Pill), "icon:autorenew", Color::Hex(0x4C63E8));
    AddIcon(AddCard(screen, {0, -800}, {140, 140}, Image::Pill), "icon:lightbulb", Color::Hex(0xF2A516));
    SceneObject& fan = AddCard(screen, {174, -800}, {140, 140}, Image::Pill);
    AddIcon(fan, "icon:air", Color::Hex(0x19A7CE));
    AddText(AddShape(fan, {56, 54}, {62, 62}, Color::Hex(0xF2506E)).Owner(), {}, "2", 38, {});
    return screen;
}

}  // namespace Vellamir::Testing
