#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/UI/Kit/Controls.h"
#include "Engine/Animation/Animator.h"

/// What a template calls first, on its root, to make it a screen, a popup or another animated element.
namespace Vellamir::Common::Kit {

struct Motion {
    /// Shows the element at `openness`, which runs evenly between 0 and 1.
    std::function<void(float openness)> pose;
    float openSeconds = Style::TransitionSeconds;
    float closeSeconds = Style::TransitionSeconds;
    /// Calls at given seconds into the opening.
    std::vector<Engine::Animator::TimedEvent> openingEvents;
};

/// Adds a canvas, a raycaster, a group that fades with the openness, and the standard graph: it starts in "Closed",
/// follows the target through "Opening", "Opened" and "Closing", never skips "Closing", and reports every state.
Engine::Animator& OpenCloseGraph(SceneObject& root, Motion motion = {});

/// Fills the logical screen; fades and slides.
Engine::Animator& ScreenFrame(SceneObject& root);

/// Dims the whole window and takes every touch, which is all that makes a popup modal.
Engine::Image& Backdrop(SceneObject& root, Engine::Color color = Style::Dim);

/// A popup with no card. Gives the screen-sized object to fill, which scales in over the backdrop.
SceneObject& OverlayFrame(SceneObject& root, Engine::Color backdrop = Style::Dim);

struct PopupLook {
    std::string titleTerm;
    /// Above the title.
    Engine::Sprite picture;
    /// A cross named "Close" on the card's corner.
    bool closable = false;
    float width = Style::PopupWidth;
};

struct PopupParts {
    /// A centred column that grows to fit what is added to it.
    SceneObject& card;
    Engine::Label& title;
    Engine::Handle<Engine::Image> picture;
    Engine::Handle<Engine::Button> closeButton;
};

PopupParts PopupFrame(SceneObject& root, const PopupLook& look = {});

}  // namespace Vellamir::Common::Kit
