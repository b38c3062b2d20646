#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Math/Gradient.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Camera;
class MeshHolder;
}  // namespace Vellamir::Engine

namespace Vellamir::Common {

class Circle;
class ColorPalette;
class MeshDefinition;
class Plane;

enum class GradientType { LINEAR, RADIAL };

/// A gradient that fills the view of a camera, just inside its far plane. It needs a `MeshHolder` on its object.
///
/// Its placement follows the camera every frame. Its mesh is made at creation, by the setters, and when the palette
/// changes; a change to a public field shows from then on.
class GradientBackground final : public Engine::Component {
public:
    using ColorKey = Engine::Gradient::Key;

    /// How it starts.
    struct Settings {
        GradientType gradientType = GradientType::LINEAR;
        /// Reverses the colours, and leaves their times.
        bool reverseGradient = false;
        bool useColorPalette = false;
        /// Hard bands in place of a blend.
        bool isFixed = false;
        /// In degrees. At 0, a linear gradient runs down the screen.
        float angle = 0;
        /// The spokes of a radial gradient, and the columns of a linear one.
        int nCircleDivision = 12;
        int nPlaneDivision = 12;
    };

    Engine::Handle<Engine::Camera> camera;
    Engine::Gradient gradient;
    std::shared_ptr<ColorPalette> colorPalette;

    /// How far waves push the boundaries between colours outward; 0 for none.
    float strength = 1;
    /// The amplitude at the calm end; that at the other end is 1 less this.
    float offset = 0;
    /// How much of the full amplitude reaches the calm end. A radial blend ignores it.
    float distanceCoeff = 0;
    int nWave = 6;
    int seed = 1337;

    GradientBackground() : GradientBackground(Settings{}) {}
    explicit GradientBackground(Settings settings) : settings_(settings) {}

    int NCircleDivision() const { return settings_.nCircleDivision; }
    void SetNCircleDivision(int value) { Change(settings_.nCircleDivision, value); }
    float Angle() const { return settings_.angle; }
    void SetAngle(float value) { Change(settings_.angle, value); }
    GradientType GetGradientType() const { return settings_.gradientType; }
    void SetGradientType(GradientType value) { Change(settings_.gradientType, value); }
    bool ReverseGradient() const { return settings_.reverseGradient; }
    void SetReverseGradient(bool value) { Change(settings_.reverseGradient, value); }
    bool IsFixed() const { return settings_.isFixed; }
    void SetIsFixed(bool value) { Change(settings_.isFixed, value); }
    bool UseColorPalette() const { return settings_.useColorPalette; }

    /// Throws when there is no colour, or too few divisions to make a surface.
    void Generate();
    void UpdateTransform();
    /// The colours in order, between a copy of the first at time 0 and a copy of the last at time 1.
    std::vector<ColorKey> GenerateColorKeys() const;

private:
    using Keys = std::span<const ColorKey>;

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnLateFrame() override { UpdateTransform(); }
    void ColorPalette_OnChanged() { Generate(); }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        // Before its creation, the template may not have given it a camera yet.
        if (!meshHolder_) return;
        Generate();
        UpdateTransform();
    }

    void GenerateLinearBlendGradient(Keys keys);
    void GenerateLinearFixedGradient(Keys keys);
    void GenerateRadialBlendGradient(Keys keys);
    void GenerateRadialFixedGradient(Keys keys);
    /// One row, or one ring, for each key, in its colour.
    Plane WavyPlane(Keys keys) const;
    Circle WavyCircle(Keys keys, float reach) const;
    /// By how much a point of boundary `line` out of `nLine` is pushed outward.
    float Displacement(int line, int nLine, float across, float reach) const;
    Engine::Color BandColor(Keys keys, int band) const;
    void Show(MeshDefinition& mesh);

    void UpdateLinearTransform();
    void UpdateRadialTransform();
    void UpdatePositionAndRotation();
    /// The width and the height of the view at the far plane.
    Engine::Vector2 ViewSize() const;

    Settings settings_;
    Engine::Handle<Engine::MeshHolder> meshHolder_;
};

}  // namespace Vellamir::Common
