/*
 * Edits UTF-8 text stored as bytes, with the caret as a byte offset. Changes go through Replace,
 * which updates text, caret and label before it raises ValueChanged. The focus itself belongs to
 * EventSystem: EndEdit only asks for it to be dropped, and OnFocusChanged does the closing work.
 */
#include "Engine/Widgets/InputField.h"

#include <algorithm>

#include "Engine/Graphics/Label.h"
#include "Engine/Input/EventSystem.h"

namespace Vellamir::Engine {
namespace {

// Continuation bytes have the form 10xxxxxx. In "é", C3 A9, the first byte starts a character and
// the second does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool IsControl(char byte) {
    // Without the cast, a signed char from 0x80 up would be negative and pass for a control
    // character.
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    do {
        if (offset == 0) return 0;
        --offset;
    } while (!StartsCharacter(text[offset]));
    return offset;
}

// At the end the offset comes back unchanged, so Delete there replaces an empty range.
std::size_t Next(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return offset;
    do {
        ++offset;
    } while (offset < text.size() && !StartsCharacter(text[offset]));
    return offset;
}

}  // namespace

void InputField::SetText(std::string text) {
    Replace(0, text_.size(), text);
}

void InputField::OnFocusChanged(bool focused) {
    // Hands the focus straight back; `focused_` is still false, so losing it raises no EditEnded.
    if (focused && !AcceptsInput()) return EndEdit();
    if (focused_ == focused) return;
    focused_ = focused;
    textBeforeEdit_ = text_;
    MoveCaret(text_.size());
    StateChanged.Raise();
    if (!focused) EditEnded.Raise(std::string(text_));
}

void InputField::OnText(std::string_view text) {
    if (!AcceptsInput()) return;
    std::string typed(text);
    std::erase_if(typed, IsControl);
    if (characterLimit > 0) {
        std::size_t fits = 0;
        // Counts characters, not bytes. With a limit of 5 and three characters present, typing
        // "éab" keeps "éa", which is three bytes.
        for (auto count = std::ranges::count_if(text_, StartsCharacter); count < characterLimit && fits < typed.size();
             ++count) {
            fits = Next(typed, fits);
        }
        typed.resize(fits);
    }
    Replace(caret_, caret_, typed);
}

void InputField::OnKey(Key key) {
    if (!AcceptsInput()) return;
    switch (key) {
        case Key::Backspace: return Replace(Previous(text_, caret_), caret_, "");
        case Key::Delete: return Replace(caret_, Next(text_, caret_), "");
        case Key::Left: return MoveCaret(Previous(text_, caret_));
        case Key::Right: return MoveCaret(Next(text_, caret_));
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(text_.size());
        case Key::Enter: return EndEdit();
        // The old text goes back before the edit ends, so EditEnded reports the restored text.
        case Key::Escape: SetText(textBeforeEdit_); return EndEdit();
    }
}

void InputField::OnDeactivated() {
    Selectable::OnDeactivated();
    EndEdit();
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view replacement) {
    const bool changes = text_.compare(begin, end - begin, replacement) != 0;
    text_.replace(begin, end - begin, replacement);
    MoveCaret(begin + replacement.size());
    // Passes a copy, so a subscriber that edits the field does not change the string under the
    // others.
    if (changes) ValueChanged.Raise(std::string(text_));
}

void InputField::MoveCaret(std::size_t to) {
    caret_ = to;
    ShowText();
}

void InputField::EndEdit() {
    // Checks the holder first, since a field that is deactivated must not take the keyboard from
    // another.
    if (EventSystem::Focused().Get() == &Owner()) EventSystem::SetFocused({});
}

void InputField::ShowText() const {
    if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
    if (!textLabel) return;
    textLabel->SetRichText(false);
    // The bar goes into a copy; `text_` itself is not touched.
    textLabel->SetText(focused_ ? std::string(text_).insert(caret_, "|") : text_);
}

}  // namespace Vellamir::Engine
