#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Common/Services/ResourcesTools.h"
#include "Common/UI/Screens/BasePopup.h"
#include "Common/UI/Screens/BaseScreen.h"
#include "Engine/Core/Event.h"

namespace Vellamir::Common {

/// Owns the root canvas, the one current screen, and the popups above it. There is no history: to go back, set the
/// other screen again. With no path, a template's path is the type's name.
class UIManager {
public:
    static void Initialize();
    /// Empty until initialised.
    static Engine::Handle<Engine::SceneObject> Root();

    /// Makes a new T the current screen at once, and opens it when the old one has closed. A call made during a swap
    /// starts when that swap is over. Completes when the new screen has been asked to open.
    template <std::derived_from<BaseScreen> T>
    static Engine::Task<Engine::Handle<T>> SetScreen(std::string path = {}) {
        const Engine::Handle<BaseScreen> screen = co_await Swap(
            [path]() -> BaseScreen& { return ResourcesTools::CreateInstanceFromTemplateOrThrow<T>(path, Root()); });
        co_return screen.As<T>();
    }

    /// A new, closed T above everything. Ask it to open in the same frame.
    template <std::derived_from<AnimatedUIElement> T>
    static T& AddPopup(const std::string& path = {}) {
        ThrowIfNotInitializedOrNoRootCanvas("AddPopup");
        T& popup = ResourcesTools::CreateInstanceFromTemplateOrThrow<T>(path, Root());
        popup.DirectClose();
        return popup;
    }

    /// Empty unless the current screen is a T.
    template <std::derived_from<BaseScreen> T = BaseScreen>
    static Engine::Handle<T> TryGetScreen() {
        return CurrentScreen().As<T>();
    }

    /// Throws unless the current screen is a T.
    template <std::derived_from<BaseScreen> T>
    static T& GetScreen() {
        const auto screen = TryGetScreen<T>();
        if (!screen) ThrowNotCurrent(Engine::TypeName<T>());
        return *screen;
    }

    /// The popups directly under the root, in the order they are drawn: the last is on top, and takes the touches.
    static std::vector<Engine::Handle<BasePopup>> Popups();

    /// Where the `WorldRenderer` of `object` shows, from the middle of the root canvas; all zero without one, or
    /// without a camera.
    static Engine::Rect GetSizeOnScreen(const Engine::SceneObject& object);

    static Engine::Event<BaseScreen&>& ScreenClosed();
    static Engine::Event<BaseScreen&>& ScreenOpened();

private:
    static Engine::Handle<BaseScreen> CurrentScreen();
    static Engine::Task<Engine::Handle<BaseScreen>> Swap(std::function<BaseScreen&()> create);
    static void ThrowIfNotInitializedOrNoRootCanvas(const std::string& memberName);
    [[noreturn]] static void ThrowNotCurrent(const std::string& typeName);
};

void UIManagerTemplate(Engine::SceneObject& root);

}  // namespace Vellamir::Common
