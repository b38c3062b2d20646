#pragma once

#include <string>

#include "Common/UI/Kit/Box.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Engine {
class Image;
class Label;
}  // namespace Vellamir::Engine

namespace Vellamir::WordSearch {

/// The pill above the grid that spells out the selection, then shows whether it was a word.
class SelectedWord final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> selectedWordText;
    Engine::Handle<Engine::SceneObject> selectedWordContainer;
    Engine::Handle<Engine::Image> selectedWordBkgImage;
    Engine::Handle<Engine::Image> highlightTextureImage;
    Engine::Color startTextColor;

    void SetSelectedWord(const std::string& word, Engine::Color color);
    /// Shakes and fades.
    void SetWrongWord();
    /// Swells and fades.
    void SetRightWord();
    void Clear();

private:
    void FadeOut(float delay, float duration);

    Engine::Tween currentSequence_;
};

/// The pill is centred in `box`, and as wide as its word. `AddCharacterGrid` adds its own.
SelectedWord& AddSelectedWord(Engine::SceneObject& parent, const Common::Kit::Box& box);

}  // namespace Vellamir::WordSearch
