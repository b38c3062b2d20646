#pragma once

#include <string>

#include "Common/UI/Kit/Kit.h"

/// What the developer tools are drawn with. Their texts are not translated.
namespace Vellamir::WordSearch::ToolKit {

inline constexpr int Columns = 3;
inline constexpr Engine::Vector2 CellSize{240, Common::Style::TouchSize};

struct PanelParts {
    Engine::SceneObject& object;
    /// Right-aligned beside the title; empty at first.
    Engine::Label& note;
    /// Takes the tools.
    Engine::SceneObject& grid;
};

/// A dark panel that is as large as its tools need, and shows only in the cheat mode.
PanelParts Panel(Engine::SceneObject& parent, std::string name, std::string title, const Common::Kit::Box& box = {});

/// A tile that takes no presses of its own. The label's parent is the tile.
Engine::Label& Tile(Engine::SceneObject& parent, std::string name, std::string text,
                    Engine::Color color = Common::Style::Muted);

Engine::Button& ToolButton(Engine::SceneObject& parent, std::string name, std::string text,
                           Engine::Color color = Common::Style::Muted);

}  // namespace Vellamir::WordSearch::ToolKit
