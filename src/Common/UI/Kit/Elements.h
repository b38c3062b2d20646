#pragma once

#include <string>

#include "Common/UI/Kit/Box.h"
#include "Common/UI/Kit/Style.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LinearLayout.h"

/// The parts of the kit that only show something. Each adds a child to `parent`.
namespace Vellamir::Common::Kit {

using Engine::SceneObject;

SceneObject& Row(SceneObject& parent, std::string name, const Box& box, const Engine::LinearLayoutSettings& settings);
SceneObject& Column(SceneObject& parent, std::string name, const Box& box,
                    const Engine::LinearLayoutSettings& settings);

Engine::Image& Shape(SceneObject& parent, std::string name, const Box& box, Engine::Color color,
                     float radius = Engine::Image::Pill);
/// White, rounded, with a soft shadow.
SceneObject& Card(SceneObject& parent, std::string name, const Box& box);
/// Undistorted. `color` is for icons.
Engine::Image& Picture(SceneObject& parent, std::string name, const Box& box, Engine::Sprite sprite,
                       Engine::Color color = Style::White);

struct TextLook {
    /// Translated, now and when the language changes.
    std::string term;
    /// Shown as it is, when there is no term.
    std::string text;
    float size = Style::BodyText;
    Engine::Color color = Style::Ink;
    Engine::Vector2 alignment = Engine::Anchor::Center;
    bool wraps = false;
};

/// Shrinks to fit its box.
Engine::Label& Text(SceneObject& parent, std::string name, const Box& box, const TextLook& look = {});
/// Body text for the card of a popup: as wide as the card allows, and as tall as its lines need.
Engine::Label& Paragraph(SceneObject& card, std::string name, std::string term = {});
/// A screen's white title, under the top bar.
Engine::Label& ScreenTitle(SceneObject& screen, std::string term);

/// A red disc on the top right corner of `parent`. The label's parent is the badge.
Engine::Label& Badge(SceneObject& parent, std::string name, std::string text = "!");

struct BarParts {
    SceneObject& object;
    /// Filled from the left; empty at first.
    Engine::Image& fill;
    Engine::Label& label;
};

BarParts Bar(SceneObject& parent, std::string name, const Box& box, Engine::Color color = Style::Mint);

}  // namespace Vellamir::Common::Kit
