/*
 * On a click, reads the source's text as it is at that moment, puts it on the clipboard and then
 * raises `Copied` with it.
 */
#include "Common/UI/Buttons/CopyTextToClipboardOnClick.h"

#include <utility>

#include "Engine/Core/PerRun.h"
#include "Engine/Device/Device.h"

namespace Vellamir::Common {

void CopyTextToClipboardOnClick::SetTextSource(Engine::Handle<ITextView> source) {
    // Checked before the assignment, so a failed call keeps the former source.
    if (!source) throw Engine::ArgumentNullError("TextSource");
    textSource_ = std::move(source);
}

void CopyTextToClipboardOnClick::OnStarted() {
    // The button must be assigned by the time the component starts.
    button->Clicked.Subscribe(this, &CopyTextToClipboardOnClick::Copy);
}

void CopyTextToClipboardOnClick::Copy() {
    if (!TextSource()) return;
    const std::string text = TextSource()->Text();
    Engine::Service<Engine::Device>().SetClipboard(text);
    Copied.Raise(text);
}

}  // namespace Vellamir::Common
