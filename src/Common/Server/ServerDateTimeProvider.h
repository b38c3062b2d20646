#pragma once

#include <optional>
#include <string>

#include "Common/Timing/DateTimeProvider.h"
#include "Engine/Core/Handle.h"
#include "Engine/Json/Json.h"

namespace Vellamir::Common {

/// The backend's reply to a request for the time.
struct TimeData {
    std::string dateTime;

    JSON_FIELDS(TimeData, dateTime)
};

/// Asks the backend for the time once, and counts on from there in frame time. It stays initialising until the
/// `SessionManager` is initialised and a readable date has come.
class ServerDateTimeProvider final : public DateTimeProvider {
public:
    /// The resource "ServerDateTimeProvider"; throws when there is none.
    static Engine::Handle<ServerDateTimeProvider> Main();

    /// Logs the outcome of each attempt.
    bool log = false;
    float delayBeforeRetry = 10;
    /// Relative to the session's base URL.
    std::string requestToGetTimestamp;

private:
    Engine::Task<> InternalInitialize() override;
    Engine::DateTime InternalGetNow() const override;
    /// Nothing for an attempt that is worth repeating.
    Engine::Task<std::optional<Engine::DateTime>> AskBackend();

    Engine::DateTime dateTimeOnInitialization_;
    double timeOnInitialization_ = 0;
};

}  // namespace Vellamir::Common
