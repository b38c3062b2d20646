#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Common/Server/Request.h"
#include "Common/Server/RequestBuilder.h"
#include "Engine/Core/Event.h"

namespace Vellamir::Common {

struct UserToken {
    std::string userID;
    std::string token;

    JSON_FIELDS(UserToken, userID, token)
};

/// Supplied by the application: reports a stable id of this device, at once or later.
class IUserIDProvider {
public:
    virtual ~IUserIDProvider() = default;
    virtual void GetID(std::function<void(const Error&, const std::string& deviceID)> callback) = 0;
};

/// The client of the backend's user session. Once connected, every request with the default headers carries its
/// token. Whatever needs the backend throws before `Init`.
namespace SessionManager {

/// May be empty.
using Callback = TypedRequestResult<Common::UserToken>;
using TokenTask = Request::ResultTask<Common::UserToken>;

/// Paths are appended to `baseUrl` as they are.
void Init(std::string baseUrl, std::shared_ptr<IUserIDProvider> userIDProvider);

bool IsInitialized();
bool IsConnected();
bool IsTryingToConnect();
bool IsTryingToRegister();
const std::string& BaseUrl();
/// The device id that the last registration sent.
const std::string& GuidUsedToRegister();

const std::optional<Common::UserToken>& UserToken();
/// Setting none leaves the default headers as they are.
void SetUserToken(std::optional<Common::UserToken> token);
/// Throws when not connected.
const std::string& UserServerID();

RequestBuilder GetRequestBuilder(std::string pathTemplate);
std::string PathToFullUrl(const std::string& path);

/// Answers at once when connected. Calls made while a request is under way share it. A failure is logged.
void Connect(Callback callback);
TokenTask Connect();
/// As `Connect`, but asks the backend even when connected.
void Register(Callback callback);
TokenTask Register();
void RegisterOrConnect(Callback callback);
TokenTask RegisterOrConnect();
/// Finds out by connecting.
void GetIsRegistered(std::function<void(bool)> callback);
Engine::Task<bool> GetIsRegistered();

Engine::Event<>& OnRegistered();
Engine::Event<>& OnConnected();

}  // namespace SessionManager
}  // namespace Vellamir::Common
