#pragma once

#include <string>

#include "Engine/Input/IKeyboardHandler.h"
#include "Engine/Widgets/Selectable.h"

namespace Vellamir::Engine {

class Label;

/// One line of editable text. A press gives it the keyboard; Enter or a press elsewhere ends the edit, and Escape ends
/// it with the text as it was before.
class InputField : public Selectable, public IKeyboardHandler {
public:
    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

    /// Shows the text as it is, tags included, with a bar for the caret during an edit.
    Handle<Label> textLabel;
    /// Optional: active while there is no text and no edit.
    Handle<SceneObject> placeholder;
    /// How many characters can be typed; 0 for no limit.
    int characterLimit = 0;

    const std::string& Text() const { return text_; }
    /// Puts the caret at the end.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

    void OnFocusChanged(bool focused) override;
    void OnText(std::string_view text) override;
    void OnKey(Key key) override;

protected:
    void OnCreated() override { ShowText(); }
    void OnDeactivated() override;

private:
    /// Replaces the bytes from `begin` to `end`, and puts the caret after the replacement.
    void Replace(std::size_t begin, std::size_t end, std::string_view replacement);
    void MoveCaret(std::size_t to);
    void EndEdit();
    void ShowText() const;

    std::string text_;
    std::string textBeforeEdit_;
    /// A byte offset, always between two characters.
    std::size_t caret_ = 0;
    bool focused_ = false;
};

}  // namespace Vellamir::Engine
