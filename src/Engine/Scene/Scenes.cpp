/*
 * Keeps the run's scene templates and a queue of loads, and swaps scenes when `ActivatePending` is
 * called. Each call handles at most the front load, so one that may not activate yet holds back
 * those queued behind it.
 */
#include "Engine/Scene/Scenes.h"

#include <deque>

#include <fmt/format.h>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Stage.h"

namespace Vellamir::Engine::Scenes {
namespace {

struct State {
    std::vector<Template> scenes;
    std::deque<std::pair<int, std::shared_ptr<SceneLoad>>> pending;
    int activeIndex = -1;
    Event<int> loaded;
};

}  // namespace

int Add(Template scene) {
    auto& scenes = PerRun<State>().scenes;
    scenes.push_back(std::move(scene));
    return static_cast<int>(scenes.size()) - 1;
}

std::shared_ptr<SceneLoad> LoadAsync(int index) {
    State& state = PerRun<State>();
    if (index < 0 || index >= std::ssize(state.scenes)) throw OutOfRangeError(fmt::format("No scene {}", index));
    return state.pending.emplace_back(index, std::make_shared<SceneLoad>()).second;
}

int ActiveIndex() {
    return PerRun<State>().activeIndex;
}

Event<int>& Loaded() {
    return PerRun<State>().loaded;
}

void ActivatePending() {
    State& state = PerRun<State>();
    if (state.pending.empty() || !state.pending.front().second->allowActivation) return;
    // Copied, since `pop_front` destroys the entry. It leaves the queue before any scene code
    // runs, so a load requested from there waits for a later call.
    const auto [index, load] = state.pending.front();
    state.pending.pop_front();

    Stage::Current().DestroySceneRoots();
    SceneObject& holder = state.scenes[index].Instantiate();
    // Iterates over a copy, as reparenting changes the holder's children.
    for (const auto& child : std::vector(holder.Children())) child->SetParent({});
    // Set before the event, so that handlers already see the new index.
    state.activeIndex = index;

    Guarded([&] { state.loaded.Raise(state.activeIndex); });
    load->loaded.TrySetResult();
}

}  // namespace Vellamir::Engine::Scenes
