#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// Shows a ratio, or what it leaves of 1, as the fill of the image on its object.
class ImageRatioView final : public Engine::Component {
public:
    float Ratio() const { return ratio_; }
    void SetRatio(float ratio);
    bool InverseRatio() const { return inverseRatio_; }
    void SetInverseRatio(bool inverse);

    void UpdateView();

private:
    float ratio_ = 1;
    bool inverseRatio_ = false;
};

}  // namespace Vellamir::Common
