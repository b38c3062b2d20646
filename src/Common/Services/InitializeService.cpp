/*
 * Holds initialisations back until a scene has loaded. Until then Add collects handles in a
 * per-run queue, which the load event flushes once; afterwards Add initialises directly, and an
 * error goes to its caller.
 */
#include "Common/Services/InitializeService.h"

#include <utility>
#include <vector>

#include "Engine/Core/EngineLog.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Scene/Scenes.h"

namespace Vellamir::Common::InitializeService {
namespace {

struct Queue : Engine::Lifetime {
    Queue() {
        if (isInitialized) return;
        // Guarded, so that a failed service does not keep the scene's other listeners from hearing of it.
        Engine::Scenes::Loaded().Subscribe(this, [this] { Engine::Guarded([this] { Flush(); }); });
    }

    void Flush() {
        Engine::Scenes::Loaded().Unsubscribe(this);
        // Set before the loop, so that an Add made from within an Initialize runs at once instead
        // of joining a list that is not read again.
        isInitialized = true;
        std::vector<std::exception_ptr> errors;
        for (const auto& initializable : std::exchange(pending, {})) {
            try {
                if (initializable) initializable->Initialize();
            } catch (...) {
                errors.push_back(std::current_exception());
            }
        }
        if (!errors.empty()) throw Engine::AggregateError(std::move(errors));
    }

    // Evaluated before the constructor's body, which relies on it to decide whether to subscribe.
    bool isInitialized = Engine::Scenes::ActiveIndex() >= 0;
    std::vector<Engine::Handle<IInitializable>> pending;
};

}  // namespace

void Add(Engine::Handle<IInitializable> initializable) {
    Queue& queue = Engine::PerRun<Queue>();
    if (queue.isInitialized) {
        initializable->Initialize();
    } else {
        queue.pending.push_back(std::move(initializable));
    }
}

}  // namespace Vellamir::Common::InitializeService
