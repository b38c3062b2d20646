#pragma once

#include "Common/Services/IInitializable.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Tasks/Task.h"

namespace Vellamir::Common {

/// A service that initialises once, asynchronously.
///
/// In a subclass `InitializationState` names the getter; write `Common::InitializationState` for the type.
class InitializableAsset : public Engine::Asset, public IInitializable {
public:
    /// Hand it to `InitializeService` when it is activated.
    bool autoInitialize = false;

    Common::InitializationState InitializationState() const override { return state_; }
    bool IsInitialized() const { return InitializationState() == Common::InitializationState::Initialized; }

    /// Does nothing unless the state is None. It never throws: a failure is logged and leads back to None.
    void Initialize() override;

protected:
    void SetInitializationState(Common::InitializationState state) { state_ = state; }

    virtual void InternalOnEnable() {}
    virtual Engine::Task<> InternalInitialize() = 0;
    virtual void OnInitialized() {}

    void OnActivated() override;

private:
    Engine::Task<> RunInitialization();

    Common::InitializationState state_ = Common::InitializationState::None;
};

}  // namespace Vellamir::Common
