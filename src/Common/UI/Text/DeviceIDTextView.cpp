/*
 * Asks the device service for the identifier once, at the start; an object without a text view is
 * left alone.
 */
#include "Common/UI/Text/DeviceIDTextView.h"

#include "Common/UI/Text/ITextView.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Device/Device.h"

namespace Vellamir::Common {

void DeviceIDTextView::OnStarted() {
    if (const auto view = Get<ITextView>()) view->SetText(Engine::Service<Engine::Device>().UniqueIdentifier());
}

}  // namespace Vellamir::Common
