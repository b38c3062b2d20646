#pragma once

#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// Beside the image of a backdrop: of several, only that of the last one started shows.
class ExclusiveBlurHandler final : public Engine::Component {
public:
    /// It gives way to others, but never hides them.
    bool nonExclusive = false;

private:
    void OnStarted() override;
    void OnFrame() override;

    Engine::Handle<Engine::Image> image_;
};

}  // namespace Vellamir::WordSearch
