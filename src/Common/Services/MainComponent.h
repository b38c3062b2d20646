#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Component.h"

namespace Vellamir::Common {

/// What a component that claims to be main does when there is a main one already.
enum class MainComponentMode {
    ReplaceExisting = 0,
    DestroySelfIfAlreadyExists = 1,
    SetSelfAsNoMainIfAlreadyExists = 2,
    SetOtherAsNoMainIfAlreadyExists = 3,
};

/// A component of which one instance is the main one. T is the subclass; if that overrides `OnCreated` or `OnRemoved`,
/// it calls the base.
template <class T>
class MainComponent : public Engine::Component {
public:
    /// Claim to be main on creation.
    bool isMain = false;
    MainComponentMode mainMode = MainComponentMode::ReplaceExisting;
    bool dontDestroyOnLoad = false;

    /// Empty when there is none.
    static Engine::Handle<T> Main() { return Engine::PerRun<State>().main; }

    bool IsMain() const { return Main().Get() == this; }

    /// False does nothing.
    void SetIsMain(bool claim) {
        if (!claim || IsMain()) return;
        if (const auto existing = Main(); existing && !existing->Owner().IsBeingDestroyed()) {
            switch (mainMode) {
                case MainComponentMode::DestroySelfIfAlreadyExists: return Owner().Destroy();
                case MainComponentMode::SetSelfAsNoMainIfAlreadyExists: return;
                case MainComponentMode::SetOtherAsNoMainIfAlreadyExists: break;
                default: existing->Owner().Destroy();
            }
        }
        Engine::PerRun<State>().main = static_cast<T*>(this);
    }

protected:
    void OnCreated() override {
        SetIsMain(isMain);
        if (dontDestroyOnLoad) Owner().KeepAcrossScenes();
    }

    void OnRemoved() override {
        if (IsMain()) Engine::PerRun<State>().main = nullptr;
    }

private:
    struct State {
        Engine::Handle<T> main;
    };
};

}  // namespace Vellamir::Common
