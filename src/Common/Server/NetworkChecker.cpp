/*
 * Probes a url at intervals and keeps one yes-or-no answer. `Initialize` makes the first probe and
 * then starts the endless loop; both go through `UpdateIsConnectedState`, which stores the answer
 * and raises the event on a change. The settings and the answer live in one `State` per run, so
 * `IsConnected` reads the last answer and makes no request.
 */
#include "Common/Server/NetworkChecker.h"

#include <utility>

#include <fmt/format.h>

#include "Common/Server/Request.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Tasks/Waits.h"

namespace Vellamir::Common::NetworkChecker {
namespace {

struct State {
    int checkFrequency = 15;
    bool isConnected = false;
    std::string url = "https://example.com/";
    Engine::Event<> isConnectedUpdated;
    Common::InitializationState initializationState = Common::InitializationState::None;
};

State& Checker() {
    return Engine::PerRun<State>();
}

Engine::Task<> ProbeForever() {
    for (;;) {
        // The frequency is read anew on each pass, so a wait that has begun keeps its old length.
        co_await Engine::Delay(Engine::Seconds(CheckFrequency()), ApplicationPlayToken::Token());
        co_await UpdateIsConnectedState();
    }
}

}  // namespace

Engine::Task<> Initialize() {
    if (InitializationState() != Common::InitializationState::None) {
        Log::Warning("You're trying to initialize twice time. Action: ensure you call Initialize only one time");
        co_return;
    }
    // Set before the first wait, so that a second call made during the first probe is turned away
    // too.
    Checker().initializationState = Common::InitializationState::IsInitializing;
    co_await UpdateIsConnectedState();
    // Not awaited: the loop has no end of its own, and `Initialize` would never complete.
    ProbeForever();
    Checker().initializationState = Common::InitializationState::Initialized;
}

Common::InitializationState InitializationState() {
    return Checker().initializationState;
}

bool IsConnected() {
    // During the first probe this passes without an error, and the answer is still the initial
    // false.
    if (InitializationState() == Common::InitializationState::None) {
        Log::Exception(Engine::InvalidOperationError(
            "Is not initialized (returning false by default). Action: call Initialize before using this property"));
    }
    return Checker().isConnected;
}

Engine::Event<>& IsConnectedUpdated() {
    return Checker().isConnectedUpdated;
}

Engine::Task<> UpdateIsConnectedState() {
    bool isConnected = false;
    // Without a network service or a reachable network, no request is made and the answer is
    // false.
    if (const auto* network = Engine::FindService<Engine::Network>(); network && network->IsReachable()) {
        // The default headers hold the session's token, which is not for a public site.
        isConnected = !(co_await Request::Get(Url(), Headers())).error;
    }
    // The new answer is stored before the event is raised, so handlers that call `IsConnected` see
    // it. The state starts as false: a first probe that fails raises nothing, one that succeeds
    // does.
    if (std::exchange(Checker().isConnected, isConnected) != isConnected) IsConnectedUpdated().Raise();
}

const std::string& Url() {
    return Checker().url;
}

void SetUrl(std::string url) {
    if (url.empty()) throw Engine::ArgumentError("Cannot be null or empty (Parameter 'Url')");
    Checker().url = std::move(url);
}

int CheckFrequency() {
    return Checker().checkFrequency;
}

void SetCheckFrequency(int seconds) {
    if (seconds < 0) throw Engine::OutOfRangeError("Cannot be less than 0 (Parameter 'CheckFrequency')");
    Checker().checkFrequency = seconds;
}

void LogInfo(std::string_view message, std::string_view caller) {
    Log::Info(fmt::format("::[{}] {}", caller, message));
}

}  // namespace Vellamir::Common::NetworkChecker
