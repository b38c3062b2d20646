/*
 * Sets up a camera and a gradient mesh that takes its colours from a shared palette asset, and
 * works out colours for that palette. `AddBackdrop` gives the renderer and the gradient the same
 * camera, while `ConfigureBackdropPalette` fills a palette through `BackdropColors`, which samples
 * a blend with three stops.
 */
#include "WordSearch/UI/Scenery/Backdrop.h"

#include "Common/Background/GradientBackground.h"
#include "Common/Colors/ColorPalette.h"
#include "Common/Math/Geometry/Sampling.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Scene/Resources.h"
#include "Engine/World/Camera.h"
#include "Engine/World/MeshHolder.h"
#include "Engine/World/MeshRenderer.h"

namespace Vellamir::WordSearch {
namespace {

using Engine::Color;

/// The last colour of a palette holds for a whole band, so there are enough of them to keep that band thin.
constexpr int NColor = 13;
// Lower than the -90 of the `Background` canvas, so the pictures are drawn over the gradient.
constexpr int BackdropDrawOrder = -100;

}  // namespace

void AddBackdrop(Engine::SceneObject& scene) {
    auto& camera = scene.AddChild("Camera").Add<Engine::Camera>();
    camera.farClipPlane = 100;

    Engine::SceneObject& backdrop = scene.AddChild("Backdrop");
    backdrop.Add<Engine::MeshHolder>();
    auto& renderer = backdrop.Add<Engine::MeshRenderer>();
    renderer.camera = camera;
    renderer.SetDrawOrder(BackdropDrawOrder);

    using Common::GradientBackground;
    auto& gradient =
        backdrop.Add<GradientBackground>(GradientBackground::Settings{.useColorPalette = true, .nPlaneDivision = 2});
    gradient.camera = camera;
    gradient.colorPalette = BackdropPalette();
    gradient.strength = 0;
}

std::shared_ptr<Common::ColorPalette> BackdropPalette() {
    return Engine::Resources::Load<Common::ColorPalette>("BackdropPalette");
}

void ConfigureBackdropPalette(Common::ColorPalette& palette) {
    palette.colors = BackdropColors(Color::Hex(0x4A63E7), Color::Hex(0x8C6AEF), Color::Hex(0xF29FC8));
}

std::vector<Color> BackdropColors(Color top, Color middle, Color bottom) {
    // 13 colours have 12 steps between them, so a stop at 7 twelfths falls on the eighth colour
    // when the ratio runs from 0 to 1 over the list.
    const Engine::Gradient blend({{0, top}, {7.0F / 12, middle}, {1, bottom}});
    std::vector<Color> colors;
    colors.reserve(NColor);
    for (int index = 0; index < NColor; ++index) colors.push_back(blend.Evaluate(Common::RatioAlong(index, NColor)));
    return colors;
}

}  // namespace Vellamir::WordSearch
