/*
 * Keeps the root canvas and the current screen, and replaces screens one at a time. Initialize
 * must come first, as Swap throws without a root. Swap queues each request behind the one before,
 * and SwapAfter does the work: create the new screen, close the old one, then initialise and open
 * the new one. The state is held through PerRun and shared by the methods here.
 */
#include "Common/UI/Screens/UIManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Common/Services/InitializationState.h"
#include "Common/Services/Log.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/CanvasScaler.h"
#include "Engine/Graphics/PlacedGraphic.h"
#include "Engine/Graphics/Raycaster.h"
#include "Engine/Graphics/RectMask.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/World/Camera.h"
#include "Engine/World/WorldRenderer.h"

namespace Vellamir::Common {
namespace {

using namespace Engine;

struct State {
    InitializationState initializationState = InitializationState::None;
    Handle<SceneObject> root;
    Handle<BaseScreen> currentScreen;
    /// Completes when the last swap asked for is over, however it ended.
    Task<> lastSwap = CompletedTask();
    Event<BaseScreen&> screenClosed;
    Event<BaseScreen&> screenOpened;
};

Task<Handle<BaseScreen>> SwapAfter(Task<> previousSwap, std::function<BaseScreen&()> create) {
    // Waiting comes before create, so a queued screen isn't made until its turn.
    if (previousSwap.IsPending()) co_await previousSwap;
    State& state = PerRun<State>();
    const Handle<BaseScreen> screen = create();

    // The new screen counts as current from here on, while the old one is still closing. If create
    // throws, the old screen stays current.
    if (const auto old = std::exchange(state.currentScreen, screen)) {
        // Lasts as long as the old screen's wait mode says: with WAIT_UNTIL_CLOSING the swap goes
        // on while the closing animation still plays.
        co_await old->Close();
        state.screenClosed.Raise(*old);
        Resources::ReleaseUnused();
    }

    screen->Owner().SetAsFirstSibling();
    // If this fails, the screen is not opened and screenOpened isn't raised; the error reaches
    // whoever awaits the swap.
    co_await screen->InitializeAsync();
    screen->Open();
    state.screenOpened.Raise(*screen);
    co_return screen;
}

}  // namespace

void UIManager::Initialize() {
    State& state = PerRun<State>();
    if (state.initializationState != InitializationState::None) {
        Log::Warning(
            "You are trying to initialize UIManager twice. Action: ensure you call UIManager.Initialize() only one "
            "time");
        return;
    }
    state.initializationState = InitializationState::IsInitializing;

    const Template& source = ResourcesTools::GetTemplateOrThrow("UIManager");
    const SceneObject& model = source.Prototype();
    // The template's prototype is checked before it is instantiated, so a missing component leaves
    // no half-usable root behind.
    if (!model.Get<Canvas>() || !model.Get<CanvasScaler>() || !model.Get<Raycaster>() || !model.Get<RectMask>()) {
        throw Error(
            "Required component is not here. Action: ensure you have a Canvas, a CanvasScaler, a Raycaster and a "
            "RectMask on the UIManager object template");
    }
    state.root = source.Instantiate();
    state.root->Get<Canvas>()->worldCamera = Camera::Main();
    // Set last, so that Swap is refused until the root and its camera are in place.
    state.initializationState = InitializationState::Initialized;
}

Handle<SceneObject> UIManager::Root() {
    return PerRun<State>().root;
}

Handle<BaseScreen> UIManager::CurrentScreen() {
    return PerRun<State>().currentScreen;
}

Task<Handle<BaseScreen>> UIManager::Swap(std::function<BaseScreen&()> create) {
    // Throws straight to the caller, and before lastSwap is replaced: a refused call must not
    // leave a task in the chain that never completes.
    ThrowIfNotInitializedOrNoRootCanvas("SetScreen");
    const CompletionSource<> over;
    // Links the swaps: of three asked for in a row, the second waits for the end of the first, and
    // the third for the end of the second.
    const Task<> previous = std::exchange(PerRun<State>().lastSwap, over.GetTask());
    const auto swap = SwapAfter(previous, std::move(create));
    // The next swap waits for the end of the frame, so that this one's caller finds its screen still current.
    swap.Then([over] { EndOfFrame().Then([over] { over.TrySetResult(); }); });
    return swap;
}

// Looks at direct children of the root only, and returns them in drawing order. Without a root the
// list is empty.
std::vector<Handle<BasePopup>> UIManager::Popups() {
    std::vector<Handle<BasePopup>> popups;
    if (!Root()) return popups;
    for (const auto& child : Root()->Children()) {
        if (const auto popup = child->Get<BasePopup>()) popups.push_back(popup);
    }
    std::ranges::sort(popups, {}, [](const auto& popup) { return DrawPlace::Of(popup->Owner()); });
    return popups;
}

// Projects the corners of the object's world bounds to the screen and takes the box around them,
// with its position measured from the middle of the root. For a root of 1000 by 600, a lowest
// corner at (600, 400) gives (100, 100). The result is an empty Rect if the canvas, the renderer
// or a camera is missing.
Rect UIManager::GetSizeOnScreen(const SceneObject& object) {
    const auto canvas = Root() ? Root()->Get<Canvas>() : nullptr;
    const auto renderer = object.Get<WorldRenderer>();
    if (!canvas || !renderer) return {};
    const auto camera = canvas->worldCamera ? canvas->worldCamera : Camera::Main();
    if (!camera) return {};

    auto corners = renderer->WorldBounds().Corners();
    // Depth is dropped, so the box covers only the flat extent.
    for (Vector3& corner : corners) corner = Vector3(camera->WorldToScreen(corner), 0);
    const Bounds shown = Bounds::Around(corners);
    return Rect::FromSize(Vector2(shown.min) - Root()->Size() / 2.0F, Vector2(shown.Size()));
}

Event<BaseScreen&>& UIManager::ScreenClosed() {
    return PerRun<State>().screenClosed;
}

Event<BaseScreen&>& UIManager::ScreenOpened() {
    return PerRun<State>().screenOpened;
}

void UIManager::ThrowIfNotInitializedOrNoRootCanvas(const std::string& memberName) {
    // Tested before the root, which is also unset at this stage and would lead to the message
    // about shutdown.
    if (PerRun<State>().initializationState != InitializationState::Initialized) {
        throw Error(fmt::format(
            "Cannot use method {0} until UIManager has been initialized. Action: call Initialize method before using "
            "{0}",
            memberName));
    }
    if (!Root()) {
        throw Error(
            fmt::format("Root canvas has been destroyed. Action: Do not use {} while objects are being destroyed at "
                        "shutdown. Only TryGet/GetScreen method are allowed",
                        memberName));
    }
}

// Throws in both cases; the first check only picks the message that fits.
void UIManager::ThrowNotCurrent(const std::string& typeName) {
    if (!CurrentScreen()) throw Error("Screen is not set. Action: ensure you use SetScreen before using GetScreen");
    throw Error(fmt::format(
        "Screen is not an instance of {0}. Action: ensure you use SetScreen using an type assignable from {0} before "
        "using GetScreen",
        typeName));
}

// Adds the four components that Initialize insists on, and keeps the root when scenes change.
void UIManagerTemplate(SceneObject& root) {
    root.KeepAcrossScenes();
    root.Stretch();
    root.Add<Canvas>();
    root.Add<CanvasScaler>();
    root.Add<Raycaster>();
    root.Add<RectMask>();
}

}  // namespace Vellamir::Common
