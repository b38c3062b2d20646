/*
 * Builds the plain widgets of the developer tools: a titled panel with a grid, and the tiles and
 * buttons that go into it. Callers put their tools under the `grid` that `Panel` returns, where
 * the layout gives them their size and place. A button is a tile made pressable, so both look the
 * same.
 */
#include "WordSearch/Cheat/ToolKit.h"

#include "Common/Cheat/ActiveIfCheat.h"
#include "Engine/Layout/GridLayout.h"

namespace Vellamir::WordSearch::ToolKit {

using namespace Engine;
namespace Kit = Common::Kit;
namespace Style = Common::Style;

// The title and the note share one header node, anchored to its left and right ends, while the
// vertical layout stacks that header above the grid.
PanelParts Panel(SceneObject& parent, std::string name, std::string title, const Kit::Box& box) {
    constexpr float Gap = 12;
    SceneObject& panel = Kit::Shape(parent, std::move(name), box, Style::Ink, 36).Owner();
    panel.Add<VerticalLayout>(VerticalLayout::Settings{.spacing = Gap, .padding = Margins::All(18)});
    panel.Add<Common::ActiveIfCheat>();

    SceneObject& header = Kit::Node(panel, "Header", Kit::Sized(Columns * CellSize.x, 48));
    Kit::Text(header, "Title", {},
              {.text = std::move(title), .size = Style::SmallestText, .color = Style::Gold, .alignment = Anchor::Left});
    Label& note = Kit::Text(header, "Note", {},
                            {.size = Style::SmallestText, .color = Style::Disabled, .alignment = Anchor::Right});

    SceneObject& grid = Kit::Node(panel, "Tools");
    grid.Add<GridLayout>(GridLayout::Settings{.cellSize = CellSize, .spacing = Vector2(Gap), .columns = Columns});
    return {panel, note, grid};
}

Label& Tile(SceneObject& parent, std::string name, std::string text, Color color) {
    SceneObject& tile = Kit::Shape(parent, std::move(name), {}, color, 22).Owner();
    return Kit::Text(tile, "Text", Kit::Filling(Margins::Sides(10, 0)),
                     {.text = std::move(text), .size = Style::SmallestText, .color = Style::White, .wraps = true});
}

Button& ToolButton(SceneObject& parent, std::string name, std::string text, Color color) {
    // `Tile` returns the label, so its parent is taken to make the whole tile pressable and not
    // just the text.
    return Kit::MakeButton(*Tile(parent, std::move(name), std::move(text), color).Owner().Parent());
}

}  // namespace Vellamir::WordSearch::ToolKit
