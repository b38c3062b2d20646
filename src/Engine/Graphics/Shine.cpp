/*
 * Sweeps a band of white light across a mesh. `OnFrame` turns the elapsed time into a position
 * from 0 to 1, and `Light` adds the lit part of the mesh for that position, or nothing at either
 * end.
 */
#include "Engine/Graphics/Shine.h"

#include "Engine/Device/Application.h"
#include "Engine/Graphics/Clipping.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Engine {

void Shine::Play() {
    playing_ = true;
    elapsed_ = 0;
    position_ = 0;
    Application::KeepAwake();
}

void Shine::Stop() {
    playing_ = false;
    position_ = 0;
}

void Shine::OnFrame() {
    if (!playing_) return;
    elapsed_ += Time::Delta();
    // With a duration of 1 and a delay of 2, the position rests at 1 from second 1 to second 3,
    // then starts over.
    if (loop && elapsed_ >= duration + loopDelay) elapsed_ = 0;
    position_ = duration > 0 ? Clamp01(elapsed_ / duration) : 1;
    if (position_ < 1) {
        Application::KeepAwake();
    } else if (!loop) {
        playing_ = false;
    }
}

void Shine::Light(Mesh& mesh, const Mesh& lit, const Rect& rect) const {
    const Vector2 direction(std::cos(glm::radians(rotation)), std::sin(glm::radians(rotation)));
    const float extent = glm::dot(glm::abs(direction), rect.Size());
    const float half = extent * width / 2;
    if (position_ <= 0 || position_ >= 1 || half <= 0) return;

    // For an extent of 100 and a half width of 10, the middle travels from -60 to 60 around the
    // centre, so the band starts and ends just outside.
    const float middle = glm::dot(direction, rect.Center()) + (position_ - 0.5F) * (extent + 2 * half);
    const Clipping::HalfPlane ahead{direction, middle};
    const std::size_t firstVertex = mesh.Vertices().size();
    Clipping::FadeIn(mesh, lit, ahead.Inset(-half), half);
    Clipping::FadeIn(mesh, lit, ahead.Opposite().Inset(-half), half);

    for (Vertex& vertex : mesh.Vertices().subspan(firstVertex)) {
        vertex.color = Color::White().WithAlpha(vertex.color.a * brightness);
    }
    for (Mesh::Run& run : mesh.Runs()) {
        if (static_cast<std::size_t>(run.firstVertex) >= firstVertex) run.picture.silhouette = true;
    }
}

}  // namespace Vellamir::Engine
