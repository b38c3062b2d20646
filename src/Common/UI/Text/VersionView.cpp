/*
 * Puts the application's version into the template text once, at the start; without a text view it
 * does nothing.
 */
#include "Common/UI/Text/VersionView.h"

#include "Common/UI/Text/ITextView.h"
#include "Engine/Device/Application.h"
#include "Engine/Text/Format.h"

namespace Vellamir::Common {

void VersionView::OnStarted() {
    if (const auto view = Get<ITextView>()) {
        view->SetText(Engine::Format(textTemplate, Engine::Application::Info().version));
    }
}

}  // namespace Vellamir::Common
