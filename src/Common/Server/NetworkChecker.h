#pragma once

#include <string>
#include <string_view>

#include "Common/Services/InitializationState.h"
#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"

/// Tells whether the internet can be reached, by asking for a public page at intervals.
namespace Vellamir::Common::NetworkChecker {

/// Completes after the first probe; the others follow for the rest of the run.
Engine::Task<> Initialize();
Common::InitializationState InitializationState();

/// False, with an error in the log, before `Initialize`.
bool IsConnected();
Engine::Event<>& IsConnectedUpdated();
/// One probe.
Engine::Task<> UpdateIsConnectedState();

const std::string& Url();
void SetUrl(std::string url);
/// The seconds between two probes. A new value counts from the next wait.
int CheckFrequency();
void SetCheckFrequency(int seconds);

void LogInfo(std::string_view message, std::string_view caller);

}  // namespace Vellamir::Common::NetworkChecker
