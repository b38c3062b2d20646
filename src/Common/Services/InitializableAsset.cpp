/*
 * Runs a subclass's asynchronous initialisation at most once at a time, with the state as the
 * gate: it leaves None before the first await.
 */
#include "Common/Services/InitializableAsset.h"

#include "Common/Services/InitializeService.h"
#include "Engine/Core/EngineLog.h"

namespace Vellamir::Common {

using enum InitializationState;

void InitializableAsset::Initialize() {
    if (state_ == None) RunInitialization();
}

Engine::Task<> InitializableAsset::RunInitialization() {
    state_ = IsInitializing;
    try {
        co_await InternalInitialize();
    } catch (...) {
        // Back to None, so that a later Initialize can try again.
        state_ = None;
        throw;
    }
    state_ = Initialized;
    OnInitialized();
}

void InitializableAsset::OnActivated() {
    Engine::Guarded([this] { InternalOnEnable(); });
    state_ = None;
    if (autoInitialize) InitializeService::Add(this);
}

}  // namespace Vellamir::Common
