#pragma once

#include "Engine/Widgets/Button.h"

namespace Vellamir::WordSearch {

/// One touch area across a row of equal segments, which tells which of them was pressed.
class NavigationBarButton final : public Engine::Button {
public:
    /// As the pointer goes down.
    Engine::Event<int> OnSegmentSelected;

    int NbSegments() const { return nbSegments_; }
    void SetNbSegments(int count) { nbSegments_ = count; }

    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    int nbSegments_ = 1;
};

}  // namespace Vellamir::WordSearch
