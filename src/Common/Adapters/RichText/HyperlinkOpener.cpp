/*
 * Hands a clicked link to the device to open.
 */
#include "Common/Adapters/RichText/HyperlinkOpener.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Device.h"
#include "Engine/Graphics/Label.h"

namespace Vellamir::Common::RichText {

void HyperlinkOpener::OnPointerClick(const Engine::PointerEvent& event) {
    const auto link = Get<Engine::Label>()->LinkAt(event.position);
    if (link && link->starts_with("http")) Engine::Service<Engine::Device>().OpenUrl(*link);
}

void HyperlinkOpener::OnCreated() {
    Get<Engine::Label>()->SetRaycastTarget(true);
}

}  // namespace Vellamir::Common::RichText
