#include "Common/Server/ServerDateTimeProvider.h"

#include <chrono>

#include "Common/Serializables/SDateTime.h"
#include "Common/Server/SessionManager.h"
#include "Common/Services/ApplicationPlayToken.h"
#include "Common/Services/Log.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"

namespace Vellamir::Common {

Engine::Handle<ServerDateTimeProvider> ServerDateTimeProvider::Main() {
    if (const auto asset = Engine::Resources::Load<ServerDateTimeProvider>("ServerDateTimeProvider")) return *asset;
    throw Engine::Error(R"(You must create a "Vellamir/DateTimeProvider/ServerDateTimeProvider", )"
                        R"(name it "ServerDateTimeProvider" and put it at a root of a Resource Folder)");
}

Engine::Task<> ServerDateTimeProvider::InternalInitialize() {
    co_await Engine::PollUntil(SessionManager::IsInitialized, std::chrono::milliseconds(300),
                               ApplicationPlayToken::Token());
    std::optional<Engine::DateTime> now;
    while (!(now = co_await AskBackend())) co_await Engine::WaitSeconds(delayBeforeRetry);
    dateTimeOnInitialization_ = *now;
    timeOnInitialization_ = Engine::Time::SinceStart();
}

Engine::Task<std::optional<Engine::DateTime>> ServerDateTimeProvider::AskBackend() {
    const auto reply = co_await SessionManager::GetRequestBuilder(requestToGetTimestamp).Get<TimeData>();
    if (reply.error) {
        if (log) Log::Error("Error happen on getting timestamp : " + reply.error.ToString());
        co_return std::nullopt;
    }

    const std::string& text = reply.data.dateTime;
    if (log) Log::Info("Getting DateTime from server result.dateTime : " + text);
    if (const auto now = Engine::DateTime::TryParse(text)) co_return SDateTime::ToUtc(*now);
    Log::Error("Cannot deserialize DateTime from following json : " + Engine::ToJson(text));
    co_return std::nullopt;
}

Engine::DateTime ServerDateTimeProvider::InternalGetNow() const {
    return dateTimeOnInitialization_.AddSeconds(Engine::Time::SinceStart() - timeOnInitialization_);
}

}  // namespace Vellamir::Common
