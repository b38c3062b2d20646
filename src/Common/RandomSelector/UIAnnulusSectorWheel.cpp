/*
 * Keeps the list of sectors at the wanted length and lays them out evenly. The setters end in
 * UpdateAllSectors, which first drops or adds sectors and then writes the angle, inner radius,
 * position, rotation and name of each one again, so the shares stay equal when the count changes.
 */
#include "Common/RandomSelector/UIAnnulusSectorWheel.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Error.h"

namespace Vellamir::Common {

using namespace Engine;

void UIAnnulusSectorWheel::SetNSector(int count) {
    if (count < 0) throw OutOfRangeError(fmt::format("NSector {}: Cannot be less than 0", count));
    UpdateAllSectors(count);
}

void UIAnnulusSectorWheel::SetTemplate(Engine::Template sector) {
    if (!sector) throw ArgumentNullError("Template");
    template_ = std::move(sector);
    UpdateAllSectors(NSector());
}

void UIAnnulusSectorWheel::SetInnerOffset(float radius) {
    if (std::exchange(innerOffset_, radius) != radius) UpdateAllSectors(NSector());
}

UIAnnulusSector& UIAnnulusSectorWheel::GetSectorAt(int index) const {
    if (index < 0 || index >= NSector()) throw OutOfRangeError(fmt::format("sectorIndex {} is out of range", index));
    return *allSectors_[index];
}

int UIAnnulusSectorWheel::GetIndexOf(const UIAnnulusSector& sector) const {
    // Compares addresses, so another sector with the same settings is not found.
    const auto found = std::ranges::find(allSectors_, &sector, &Handle<UIAnnulusSector>::Get);
    return found == allSectors_.end() ? -1 : static_cast<int>(found - allSectors_.begin());
}

void UIAnnulusSectorWheel::UpdateAllSectors(int newNSector) {
    // Sectors go from the back, so the lower indices keep their objects. An empty handle has
    // nothing to destroy but still leaves the list.
    while (NSector() > std::max(newNSector, 0)) {
        if (allSectors_.back()) allSectors_.back()->Owner().Destroy();
        allSectors_.pop_back();
    }
    while (NSector() < newNSector) {
        auto& sector = template_.Instantiate<UIAnnulusSector>(Owner());
        sector.Owner().SetSize(Owner().Size());
        sector.Owner().SetAsFirstSibling();
        allSectors_.emplace_back(sector);
    }

    for (int index = 0; index < newNSector; ++index) {
        UIAnnulusSector& sector = GetSectorAt(index);
        // With 8 sectors each spans 45 degrees, and sector 2 is turned to 90. With none the loop
        // does not run, so nothing is divided by 0.
        sector.angle = 360 / static_cast<float>(newNSector);
        sector.innerOffset = innerOffset_;
        sector.Owner().SetLocalPosition({});
        sector.Owner().SetRotation(static_cast<float>(index) * sector.angle);
        sector.Owner().SetName(fmt::format("UIAnnulusSector ({})", index));
    }
}

}  // namespace Vellamir::Common
