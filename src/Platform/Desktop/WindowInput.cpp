/*
 * Translates SDL events into calls that queue engine input, and switches SDL's text input on and
 * off. Mouse and finger positions both become a share of the window first and a world position
 * after that. The second step uses the engine's screen size, which has to be current before events
 * are queued. Fingers are tracked from touch to lift, so their events depend on earlier ones.
 */
#include "Platform/Desktop/WindowInput.h"

#include <optional>

#include <SDL.h>

#include "Engine/Device/Screen.h"
#include "Engine/Input/Input.h"
#include "Platform/Desktop/Window.h"

namespace Vellamir::Platform {
namespace {

namespace Input = Engine::Input;
using Engine::Key;
using Engine::Vector2;

/// From a share of the window's size, counted from the top left.
Vector2 RatioToWorld(Vector2 ratio) {
    return Engine::Screen::PixelToWorld(ratio * Vector2(Engine::Screen::PixelSize()));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    // Characters are not looked up here; they arrive as text events.
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

}  // namespace

void WindowInput::Queue(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const auto queue = event.type == SDL_MOUSEBUTTONDOWN ? Input::QueuePointerDown : Input::QueuePointerUp;
                queue(MouseToWorld(event.button.x, event.button.y), Input::MousePointer);
            }
            break;
        case SDL_MOUSEMOTION: Input::QueuePointerMove(MouseToWorld(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::QueueWheel(MouseToWorld(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: QueueFinger(event); break;
        case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and the repeats are queued as well.
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::QueueKey(*key);
            break;
        default: break;
    }
}

void WindowInput::FollowTextFocus() {
    // Acts only when the two disagree, so it can be called after every step.
    if (Input::WantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (Input::WantsText()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowInput::QueueFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touchpad's fingers move the mouse; they point at nothing themselves.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // SDL already gives touches as shares from 0 to 1, so the window's size is not needed.
    const Vector2 position = RatioToWorld({touch.x, touch.y});
    if (event.type == SDL_FINGERDOWN) {
        // Each touch gets a fresh number, the first 1 and the next 2, even when SDL uses a
        // finger's id again.
        Input::QueuePointerDown(position, fingers_[touch.fingerId] = ++lastPointerId_);
        return;
    }
    const auto finger = fingers_.find(touch.fingerId);
    // The touch was never queued, so its movement and lift are dropped too.
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        Input::QueuePointerMove(position, finger->second);
    } else {
        Input::QueuePointerUp(position, finger->second);
        fingers_.erase(finger);
    }
}

Vector2 WindowInput::MouseToWorld(int x, int y) const {
    Engine::Vector2Int size{};
    SDL_GetWindowSize(window_.Native(), &size.x, &size.y);
    // Mouse positions are in window units, which can differ from pixels on a dense display. At 400
    // in a window 800 wide the share is 0.5, which is pixel 800 when the screen has 1600. The
    // lower limit of 1 avoids dividing by zero.
    return RatioToWorld(Vector2(x, y) / Vector2(glm::max(size, 1)));
}

}  // namespace Vellamir::Platform
