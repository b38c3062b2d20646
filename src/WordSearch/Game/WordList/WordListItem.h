#pragma once

#include <string>
#include <string_view>

#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "WordSearch/Datas/WordPosition.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// One word of a `WordList`.
class WordListItem : public Engine::Component {
public:
    Engine::Color foundColor;
    Engine::Handle<Engine::Label> wordText;
    /// Behind a hinted word.
    Engine::Handle<Engine::Image> hintHighlight;
    Engine::Color hintHighlightTextColor;

    Engine::Label& WordText() const { return *wordText; }
    Engine::Image& HintHighlight() const { return *hintHighlight; }
    const WordPosition& GetWordPosition() const { return wordPosition_; }
    const std::string& Word() const { return wordPosition_.word; }
    const std::string& OriginalWord() const { return Word(); }

    float FontSize() const;
    void SetFontSize(float size);

    virtual void Setup(const WordPosition& wordPosition);
    /// The world position of a character as it is shown, a picture counting as one; the origin when there is none.
    virtual Engine::Vector2 GetCharacterPosition(int charIndex) const;
    /// Shows `prefix` and the whole word, dimmed and, with the new game feel, struck through.
    virtual Engine::Task<> SetWordFound(float duration, std::string prefix);
    /// Takes the next colour of the highlighter skin.
    virtual Engine::Task<> SetWordHinted(float duration);
    /// Shows a special word as it reads until it is found.
    virtual void UpdateSpecialWord() {}

protected:
    void OnCreated() override;

    /// The word with `mask` in place of some letters, drawn at random.
    std::string MaskedWord(std::string_view mask) const;
    /// Keeps the present width whatever the text becomes, so that the list does not reflow.
    void KeepWidth();
    /// Shows `text` in place of the word, in a box wide enough for either: the list is fitted to the masks, and
    /// neither they nor the word revealed in their place later may reflow it.
    void ShowMasked(const std::string& text);

private:
    void StopTweens();
    Engine::Tween StrikeThrough(float duration, const std::string& prefix);

    WordPosition wordPosition_;
    Engine::Color startColor_;
};

}  // namespace Vellamir::WordSearch
