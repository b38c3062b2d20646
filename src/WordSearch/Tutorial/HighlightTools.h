#pragma once

#include <string>

#include "Engine/Graphics/Canvas.h"

/// Lifts things above the dark backdrop of a first-time hint, and remembers them so that all can be put back at once.
/// Lifting what is lifted, or putting back what is not, logs a warning.
namespace Vellamir::WordSearch::HighlightTools {

inline constexpr Engine::SortingLayer HIGHLIGHT_LAYER = Engine::SortingLayer::Highlight;
inline constexpr Engine::SortingLayer DEFAULT_LAYER = Engine::SortingLayer::Default;

/// Also activates it.
void ShowUIElement(Engine::SceneObject& element, int orderInLayer);
void HideUIElement(Engine::SceneObject& element);

/// By the id of a `HighlightableUIElement`.
void ShowUIElement(const std::string& id, int orderInLayer);
void HideUIElement(const std::string& id);

/// For what is only to be seen: at order 1, and active or not as it was.
void ShowObject(Engine::SceneObject& object);
void HideObject(const Engine::Handle<Engine::SceneObject>& object);

void HideAllHighlightedElements();

}  // namespace Vellamir::WordSearch::HighlightTools
