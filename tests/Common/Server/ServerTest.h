/*
 * Lets tests drive the engine's HTTP client against a server in the same process. The server
 * answers on its own threads while the test thread runs frames, so one mutex guards the replies
 * and the recorded requests that both sides touch. Replies are looked up by path at the moment a
 * request comes in, so Serve may be called at any time before that.
 */
#pragma once

#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "Engine/Core/PerRun.h"
#include "Platform/Network/CurlNetwork.h"
#include "Support/EngineTest.h"

namespace Vellamir::Testing {

/// An engine with the real HTTP client, and a real server on loopback that records what it is asked.
class ServerTest : public EngineTest {
protected:
    struct Reply {
        int status = 200;
        std::string body;
        httplib::Headers headers;
    };

    ServerTest() {
        // Makes curl ignore a proxy set in the environment, which could not reach this loopback
        // server.
        setenv("no_proxy", "*", 1);
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // The wait comes before the lock. A stalled request that held the mutex would block
            // the other requests, Serve and Requests.
            if (request.path == "/stall") released_.wait();
            const std::scoped_lock lock(mutex_);
            requests_.push_back(request);
            // Looking up an unknown path inserts a default Reply, which gives the 200 with no
            // body.
            const Reply& reply = replies_[request.path];
            response.status = reply.status;
            response.body = reply.body;
            response.headers.insert(reply.headers.begin(), reply.headers.end());
        };
        server_.Get(".*", handle).Post(".*", handle).Put(".*", handle).Patch(".*", handle).Delete(".*", handle);
        // One request per connection, so an idle connection does not keep a server thread
        // occupied.
        server_.set_keep_alive_max_count(1);
        // Binding here, before the thread starts, makes the port known in time for base.
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
        Engine::Provide<Engine::Network>(network);
    }

    ~ServerTest() override {
        // Handlers stuck on "/stall" must be let go first, as the server cannot finish shutting
        // down while they wait.
        release_.set_value();
        server_.stop();
    }

    /// A path that was given no reply answers 200 with no body; "/stall" does not answer.
    void Serve(const std::string& path, Reply reply) {
        const std::scoped_lock lock(mutex_);
        replies_[path] = std::move(reply);
    }

    std::vector<httplib::Request> Requests() {
        // The caller gets a copy and can read it without the lock.
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

    /// Runs frames until `done` holds. Only real time passes.
    void Settle(const std::function<bool()>& done) {
        // The deadline turns a request that hangs into a failed test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            runtime->Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    template <class T>
    T Finish(const Engine::Task<T>& task) {
        Settle([&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// The real client, on a machine whose cable the test can pull.
    struct Connection final : Engine::Network {
        bool IsReachable() const override { return isReachable; }
        Engine::Task<Engine::HttpResponse> Send(Engine::HttpRequest request) override {
            // Counts attempts, including those that fail. Send does not consult isReachable, which
            // changes just what IsReachable reports.
            ++sent;
            return curl.Send(std::move(request));
        }

        Platform::CurlNetwork curl;
        bool isReachable = true;
        int sent = 0;
    };

    std::shared_ptr<Connection> network = std::make_shared<Connection>();
    std::string base;

private:
    std::promise<void> release_;
    std::shared_future<void> released_ = release_.get_future();
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<httplib::Request> requests_;
    httplib::Server server_;
    // Declared last so that it is destroyed, and thereby joined, first, while the server, the
    // mutex and the maps that it uses still exist.
    std::jthread thread_;
};

}  // namespace Vellamir::Testing
