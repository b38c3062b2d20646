#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Network/Network.h"

namespace Vellamir::Platform {

/// HTTP over libcurl, which is moved on once a frame. Certificates are verified, and redirects lead to "http" and
/// "https" only. Make it inside a run: `Engine::Provide<Engine::Network>(std::make_shared<CurlNetwork>())`.
class CurlNetwork final : public Engine::Network, public Engine::Lifetime {
public:
    CurlNetwork();
    ~CurlNetwork() override;

    bool IsReachable() const override;
    Engine::Task<Engine::HttpResponse> Send(Engine::HttpRequest request) override;

private:
    class Session;
    class Transfer;

    void Poll();

    /// Made for the first request: most runs send none.
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Vellamir::Platform
