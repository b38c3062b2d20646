#pragma once

#include <vector>

#include "Common/RandomSelector/UIAnnulusSector.h"
#include "Engine/Scene/Template.h"

namespace Vellamir::Common {

/// Lays equal sectors around its centre, anticlockwise from sector 0 on its x axis.
class UIAnnulusSectorWheel final : public Engine::Component {
public:
    int NSector() const { return static_cast<int>(allSectors_.size()); }
    void SetNSector(int count);

    /// Of one sector, with a `UIAnnulusSector` on its root.
    const Engine::Template& Template() const { return template_; }
    void SetTemplate(Engine::Template sector);

    float InnerOffset() const { return innerOffset_; }
    void SetInnerOffset(float radius);

    /// Throws `OutOfRangeError`.
    UIAnnulusSector& GetSectorAt(int index) const;
    /// -1 when it is none of ours.
    int GetIndexOf(const UIAnnulusSector& sector) const;

    void UpdateAllSectors(int newNSector);

private:
    Engine::Template template_;
    float innerOffset_ = 0;
    std::vector<Engine::Handle<UIAnnulusSector>> allSectors_;
};

}  // namespace Vellamir::Common
