#pragma once

#include "Engine/Graphics/Label.h"

namespace Vellamir::Common {

/// A label that shows the smoothed frame time and rate.
class FPSTextDisplay final : public Engine::Label {
public:
    static constexpr auto DISPLAY_TEXT_FORMAT = "{0:0.0} ms ({1:0.} fps)";

private:
    void OnFrame() override;

    float deltaTime_ = 0;
};

}  // namespace Vellamir::Common
