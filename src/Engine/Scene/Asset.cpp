/*
 * Keeps the run's active assets in order of activation and calls their hooks as they join or leave
 * the list.
 */
#include "Engine/Scene/Asset.h"

#include <ranges>
#include <vector>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Engine {
namespace {

struct State {
    std::vector<Handle<Asset>> active;
};

}  // namespace

void Asset::Activate() {
    auto& active = PerRun<State>().active;
    // Dead handles are dropped here, and a repeated activation moves the asset to the end instead
    // of listing it twice.
    std::erase_if(active, [this](const Handle<Asset>& asset) { return !asset || asset.Get() == this; });
    active.emplace_back(this);
    Guarded([this] { OnActivated(); });
}

void Asset::Deactivate() {
    if (std::erase(PerRun<State>().active, Handle(this)) > 0) Guarded([this] { OnDeactivated(); });
}

void Asset::DeactivateAll() {
    // A copy, since each `Deactivate` erases from the list itself.
    const auto active = PerRun<State>().active;
    for (const Handle<Asset>& asset : std::views::reverse(active)) {
        if (asset) asset->Deactivate();
    }
}

}  // namespace Vellamir::Engine
