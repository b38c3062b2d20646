#pragma once

#include <filesystem>
#include <memory>

#include "Engine/Graphics/DrawList.h"
#include "Platform/Drawing/Bitmap.h"

struct SDL_Window;

namespace Vellamir::Platform {

/// Shows the scene in a window. Needs `InstallArtwork`, and must go before the window does.
class Renderer {
public:
    /// Uses the graphics card if there is one, and the processor otherwise. The window must have no SDL renderer yet.
    explicit Renderer(SDL_Window* window);
    ~Renderer();

    /// The size to give `Screen::SetPixelSize`.
    Engine::Vector2Int PixelSize() const;
    /// Draws and presents the scene, unless it looks as it did the last time; true when it did. With a graphics card
    /// this waits for the display's refresh.
    bool DrawScene();
    /// Makes the next `DrawScene` draw in any case: the window was uncovered.
    void Invalidate();
    /// The same, with every texture made anew: the graphics device was reset, and has lost them.
    void ReloadTextures();

    /// Of the frame last drawn.
    int DrawCalls() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The scene as it is now, at `Screen::PixelSize()`. Needs no display, and keeps nothing.
Bitmap RenderScene();
/// `RenderScene` into a PNG file. Throws when it cannot be written.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace Vellamir::Platform
