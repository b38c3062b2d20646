#include "Common/Server/SessionManager.h"

#include <utility>
#include <vector>

#include "Common/Services/Log.h"
#include "Engine/Core/EngineLog.h"
#include "Engine/Core/PerRun.h"

namespace Vellamir::Common::SessionManager {
namespace {

using OptionalToken = std::optional<Common::UserToken>;

/// Connecting or registering: one request at a time, for everyone who asks meanwhile.
struct Flow {
    std::string path;
    bool registers = false;
    bool isInFlight = false;
    std::vector<Callback> callbacks;
};

struct State {
    std::string baseUrl;
    std::shared_ptr<IUserIDProvider> userIDProvider;
    OptionalToken userToken;
    std::string guidUsedToRegister;
    Flow connection{.path = "users/connect"};
    Flow registration{.path = "users/register", .registers = true};
    Engine::Event<> onRegistered;
    Engine::Event<> onConnected;
};

State& Session() {
    return Engine::PerRun<State>();
}

void ThrowIfNotInitialized() {
    if (!IsInitialized()) throw Engine::InvalidOperationError("SessionManager is not initialized");
}

/// No listener's error may leave the flow in flight, or the others unanswered.
void Finish(Flow& flow, const Error& error, const OptionalToken& token) {
    if (error) {
        Log::Error(error.ToString());
    } else {
        SetUserToken(token);
        if (flow.registers) Engine::Guarded([] { OnRegistered().Raise(); });
        Engine::Guarded([] { OnConnected().Raise(); });
    }
    const std::vector<Callback> callbacks = std::exchange(flow.callbacks, {});
    flow.isInFlight = false;
    for (const Callback& callback : callbacks) Engine::Guarded([&] { callback(error, token); });
}

void OnReply(Flow& flow, const Error& error, const std::string& body) {
    if (error) return Finish(flow, error, {});
    Common::UserToken token;
    try {
        token = Engine::FromJson<Common::UserToken>(body);
    } catch (const Engine::JsonError&) {
        // The parser's message and the reply may both hold the token, and this error goes to the log.
        return Finish(flow, Error::FromMessage("Unreadable reply\nFailed to get object UserToken from \"...\""), {});
    }
    Finish(flow, {}, token);
}

void Start(Flow& flow, Callback callback) {
    const std::string url = PathToFullUrl(flow.path);
    Request::ThrowIfInvalidProtocol(url);
    if (callback) flow.callbacks.push_back(std::move(callback));
    if (std::exchange(flow.isInFlight, true)) return;

    const auto post = [&flow, url](const Error& error, const std::string& deviceID) {
        if (error) return Finish(flow, error, {});
        if (flow.registers) Session().guidUsedToRegister = deviceID;
        Request::Post(url, {{"userDeviceID", deviceID}}, std::bind_front(OnReply, std::ref(flow)));
    };
    try {
        Session().userIDProvider->GetID(post);
    } catch (const std::exception& error) {
        Finish(flow, {.hasError = true, .message = error.what()}, {});
    }
}

TokenTask AsTask(void (*start)(Callback)) {
    const Engine::CompletionSource<Request::Result<Common::UserToken>> done;
    start([done](const Error& error, const OptionalToken& token) {
        done.TrySetResult(Request::Result<Common::UserToken>{error, token.value_or(Common::UserToken())});
    });
    return done.GetTask();
}

}  // namespace

void Init(std::string baseUrl, std::shared_ptr<IUserIDProvider> userIDProvider) {
    if (!userIDProvider) throw Engine::ArgumentNullError("userIDProvider");
    Session().baseUrl = std::move(baseUrl);
    Session().userIDProvider = std::move(userIDProvider);
    Request::SetDefaultHeader("Accept", "application/json");
}

bool IsInitialized() {
    return !BaseUrl().empty();
}
bool IsConnected() {
    return UserToken().has_value();
}
bool IsTryingToConnect() {
    return Session().connection.isInFlight;
}
bool IsTryingToRegister() {
    return Session().registration.isInFlight;
}
const std::string& BaseUrl() {
    return Session().baseUrl;
}
const std::string& GuidUsedToRegister() {
    return Session().guidUsedToRegister;
}

const OptionalToken& UserToken() {
    return Session().userToken;
}

void SetUserToken(OptionalToken token) {
    if (token) Request::SetDefaultHeader("Authorization", "Bearer " + token->token);
    Session().userToken = std::move(token);
}

const std::string& UserServerID() {
    if (!IsConnected()) throw Engine::InvalidOperationError("Not connected");
    return UserToken()->userID;
}

RequestBuilder GetRequestBuilder(std::string pathTemplate) {
    ThrowIfNotInitialized();
    return {BaseUrl(), std::move(pathTemplate)};
}

std::string PathToFullUrl(const std::string& path) {
    ThrowIfNotInitialized();
    return BaseUrl() + path;
}

void Connect(Callback callback) {
    if (!IsConnected()) return Start(Session().connection, std::move(callback));
    if (callback) callback({}, UserToken());
}

TokenTask Connect() {
    return AsTask(Connect);
}

void Register(Callback callback) {
    Start(Session().registration, std::move(callback));
}

TokenTask Register() {
    return AsTask(Register);
}

void RegisterOrConnect(Callback callback) {
    GetIsRegistered([callback](bool isRegistered) { isRegistered ? Connect(callback) : Register(callback); });
}

TokenTask RegisterOrConnect() {
    return AsTask(RegisterOrConnect);
}

void GetIsRegistered(std::function<void(bool)> callback) {
    Connect([report = std::move(callback)](const Error& error, const OptionalToken&) {
        if (report) report(!error);
    });
}

Engine::Task<bool> GetIsRegistered() {
    const Engine::CompletionSource<bool> done;
    GetIsRegistered([done](bool isRegistered) { done.TrySetResult(isRegistered); });
    return done.GetTask();
}

Engine::Event<>& OnRegistered() {
    return Session().onRegistered;
}

Engine::Event<>& OnConnected() {
    return Session().onConnected;
}

}  // namespace Vellamir::Common::SessionManager
