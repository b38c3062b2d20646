/*
 * Sends HTTP requests through one curl multi handle without blocking the caller. `Send` wraps each
 * request in a transfer and returns its task; no data moves until `Poll`, run in the Continuations
 * phase, drives curl, marks finished transfers as over and then resolves their tasks. Curl keeps
 * pointers into a transfer for as long as it runs, so each one stays at a fixed address on the
 * heap.
 */
#include "Platform/Network/CurlNetwork.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "Engine/Core/FramePhase.h"
#include "Engine/Device/Application.h"

namespace Vellamir::Platform {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 32;
constexpr int FirstErrorStatus = 400;

// The length of 3 is given because the set itself holds a zero byte. A line break would split a
// header line in two, and a zero byte would cut the text short at `c_str()`.
bool HasControlBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

class CurlNetwork::Session {
public:
    // When curl cannot start, the handle is null. Adding a transfer to it then fails, so each
    // request ends with an error through its task.
    Session() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}
    ~Session() {
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    CURLM* Multi() const { return multi_; }

private:
    CURLM* multi_;
};

class CurlNetwork::Transfer {
public:
    // A request that cannot be set up does not throw. It is over from the start, and the next
    // `Poll` delivers its error like any other result.
    Transfer(CURLM* multi, Engine::HttpRequest request) : multi_(multi), request_(std::move(request)) {
        if (!Configure() || curl_multi_add_handle(multi_, easy_) != CURLM_OK) {
            response_.error = "The request is malformed";
            isOver_ = true;
        }
    }
    // The order matters: the easy handle must leave the multi handle before it is freed, and the
    // header list goes last because curl uses it without a copy.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    Engine::Task<Engine::HttpResponse> GetTask() const { return done_.GetTask(); }
    bool Uses(const CURL* easy) const { return easy == easy_; }
    bool IsOver() const { return isOver_; }

    // Status stays 0 when no reply arrived. Curl counts a 404 as a success, so it is turned into
    // the error "HTTP 404" here, with the body kept.
    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // The buffer holds the more detailed message, but curl leaves it empty for some
            // failures.
            response_.error = errorText_[0] != '\0' ? errorText_.data() : curl_easy_strerror(result);
            // Half a reply would be taken for the server's account of the failure.
            response_.body.clear();
        } else if (status >= FirstErrorStatus) {
            response_.error = fmt::format("HTTP {}", status);
        }
        isOver_ = true;
    }

    // Moves the response out, so it is called once, after `End` or a failed setup.
    void Deliver() { done_.TrySetResult(std::move(response_)); }

private:
    // Curl calls this for each piece of the body. Returning any other count than it passed would
    // abort the transfer.
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, size * count);
        return size * count;
    }

    template <class Value>
    bool Set(CURLoption option, Value value) {
        // `curl_easy_setopt` is variadic and converts nothing, so callers must pass the exact
        // type: `long` for plain numbers, `curl_off_t` for the `_LARGE` options.
        return curl_easy_setopt(easy_, option, value) == CURLE_OK;
    }

    bool AddHeader(const std::string& line) {
        // A failed append returns null and leaves the old list intact, so `headers_` changes only
        // on success and can still be freed.
        curl_slist* headers = HasControlBreak(line) ? nullptr : curl_slist_append(headers_, line.c_str());
        if (headers) headers_ = headers;
        return headers != nullptr;
    }

    bool ConfigureHeaders() {
        // "Name:" keeps curl from adding its own header of that name; "Name;" sends an empty one.
        if (!AddHeader("Accept:") || !AddHeader("Expect:")) return false;
        for (const auto& [name, value] : request_.headers) {
            if (!AddHeader(value.empty() ? fmt::format("{};", name) : fmt::format("{}: {}", name, value))) return false;
        }
        return Set(CURLOPT_HTTPHEADER, headers_);
    }

    bool ConfigureMethod() {
        const std::optional<std::string>& body = request_.body;
        // The explicit size lets a body contain zero bytes. Curl does not copy the body, which
        // therefore has to stay in `request_` until the transfer ends.
        if (body && !(Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size())) &&
                      Set(CURLOPT_POSTFIELDS, body->data()))) {
            return false;
        }
        // A method set by name would outlive a redirect that turns a POST into a GET.
        return request_.method == (body ? "POST" : "GET") || Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    bool Configure() {
        // Without a scheme, curl would guess a host out of a bare path.
        const bool isUrl = request_.url.find("://") != std::string::npos && !HasControlBreak(request_.url);
        // The chain stops at the first option curl refuses, beginning with a null handle. A
        // negative timeout becomes 0, which means no limit to curl.
        return easy_ && isUrl && Set(CURLOPT_URL, request_.url.c_str()) && Set(CURLOPT_PROTOCOLS_STR, Protocols) &&
               Set(CURLOPT_REDIR_PROTOCOLS_STR, Protocols) && Set(CURLOPT_FOLLOWLOCATION, 1L) &&
               Set(CURLOPT_MAXREDIRS, MaxRedirects) && Set(CURLOPT_SSL_VERIFYPEER, 1L) &&
               Set(CURLOPT_SSL_VERIFYHOST, 2L) && Set(CURLOPT_NOSIGNAL, 1L) &&
               // Otherwise giving up on a slow name lookup waits for it, in the middle of a frame.
               Set(CURLOPT_QUICK_EXIT, 1L) &&
               Set(CURLOPT_TIMEOUT, static_cast<long>(std::max(request_.timeout, {}).count())) &&
               Set(CURLOPT_ERRORBUFFER, errorText_.data()) && Set(CURLOPT_WRITEFUNCTION, &Receive) &&
               Set(CURLOPT_WRITEDATA, &response_.body) && ConfigureHeaders() && ConfigureMethod();
    }

    CURLM* multi_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> errorText_{};
    Engine::HttpRequest request_;
    Engine::HttpResponse response_;
    Engine::CompletionSource<Engine::HttpResponse> done_;
    bool isOver_ = false;
};

CurlNetwork::CurlNetwork() {
    Engine::OnPhase(Engine::FramePhase::Continuations).Subscribe(this, &CurlNetwork::Poll);
}

// Defaulted here, where `Session` and `Transfer` are complete. Members go in reverse order, so the
// transfers detach before the session frees the multi handle.
CurlNetwork::~CurlNetwork() = default;

bool CurlNetwork::IsReachable() const {
    ifaddrs* addresses = nullptr;
    if (getifaddrs(&addresses) != 0) return true;  // Unknown: let the request find out.
    bool isReachable = false;
    for (const ifaddrs* entry = addresses; entry && !isReachable; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // One running interface with an IP address, other than loopback, is enough. It shows a
        // link, not that a given server answers.
        isReachable = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                      !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(addresses);
    return isReachable;
}

Engine::Task<Engine::HttpResponse> CurlNetwork::Send(Engine::HttpRequest request) {
    if (!session_) session_ = std::make_unique<Session>();
    transfers_.push_back(std::make_unique<Transfer>(session_->Multi(), std::move(request)));
    Engine::Application::KeepAwake();
    return transfers_.back()->GetTask();
}

void CurlNetwork::Poll() {
    if (transfers_.empty()) return;
    Engine::Application::KeepAwake();

    int count = 0;
    curl_multi_perform(session_->Multi(), &count);
    // `count` is only an output that curl demands. The message has to be read before its transfer
    // is destroyed, since removing the handle invalidates it.
    while (const CURLMsg* message = curl_multi_info_read(session_->Multi(), &count)) {
        for (const auto& transfer : transfers_) {
            if (transfer->Uses(message->easy_handle)) transfer->End(message->data.result);
        }
    }

    // Taken out first: whoever waits for one may send the next.
    std::vector<std::unique_ptr<Transfer>> over;
    // Moving out leaves null entries, which the erase below drops.
    for (auto& transfer : transfers_) {
        if (transfer->IsOver()) over.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : over) transfer->Deliver();
}

}  // namespace Vellamir::Platform
