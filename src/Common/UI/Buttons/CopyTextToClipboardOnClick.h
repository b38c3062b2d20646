#pragma once

#include <string>

#include "Common/UI/AssignedObject.h"
#include "Common/UI/Text/ITextView.h"
#include "Engine/Widgets/Button.h"

namespace Vellamir::Common {

/// Makes a button copy a text to the clipboard.
class CopyTextToClipboardOnClick final : public Engine::Component {
public:
    Engine::Event<const std::string&> Copied;

    /// An `ITextView`, used unless one has been set.
    AssignedObject textSourceObj;
    Engine::Handle<Engine::Button> button;

    /// Empty when the assigned object is of another kind; a click then copies nothing.
    Engine::Handle<ITextView> TextSource() const { return textSource_ ? textSource_ : textSourceObj.As<ITextView>(); }
    /// Throws when it is empty.
    void SetTextSource(Engine::Handle<ITextView> source);

private:
    void OnStarted() override;
    void Copy();

    Engine::Handle<ITextView> textSource_;
};

}  // namespace Vellamir::Common
