#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common::MethodTools {
namespace Detail {

template <class... Args>
Engine::Task<> RunAfter(Engine::Seconds delay, Engine::CancellationToken token, std::function<void(Args...)> action,
                        Args... args) {
    co_await Engine::Delay(delay, std::move(token));
    action(std::move(args)...);
}

}  // namespace Detail

/// Gives a function whose calls run `action` once they have ceased for `milliseconds`, with the arguments of the last:
/// `Debounce(save, 300)` or `Debounce<float>(setVolume, 300)`.
template <class... Args, class Action>
std::function<void(Args...)> Debounce(Action action, int milliseconds) {
    return [run = std::function<void(Args...)>(std::move(action)), delay = std::chrono::milliseconds(milliseconds),
            pending = std::make_shared<Engine::CancellationSource>()](Args... args) {
        pending->request_stop();
        *pending = {};
        Detail::RunAfter<Args...>(delay, pending->get_token(), run, std::move(args)...);
    };
}

}  // namespace Vellamir::Common::MethodTools
