#pragma once

#include <span>
#include <vector>

#include "Common/RandomSelector/RandomSelectorInterfaces.h"
#include "Common/RandomSelector/UIAnnulusSectorWheel.h"

namespace Vellamir::Common {

struct WheelSectorStyle {
    Engine::Color color;
    Engine::Sprite iconSprite;
};

/// Gives a wheel one sector for each of its styles.
class AWheelStyliser : public Engine::Component, public IStyliser {
public:
    void ApplyStyle() override;
    /// Throws: a styliser whose wheel is spun must override it.
    void ApplyStyleForSelectedChallenge(int selectedIndex) override;

    virtual std::span<const WheelSectorStyle> SectorStyles() const = 0;
    virtual UIAnnulusSectorWheel& Wheel() const = 0;
};

/// Takes the wheel and the styles from its template.
class WheelStyliser : public AWheelStyliser {
public:
    Engine::Handle<UIAnnulusSectorWheel> wheel;
    std::vector<WheelSectorStyle> sectorStyles;

    std::span<const WheelSectorStyle> SectorStyles() const override { return sectorStyles; }
    UIAnnulusSectorWheel& Wheel() const override { return *wheel; }
};

}  // namespace Vellamir::Common
