/*
 * Checks the session, the server clock and the network probe against a local test server. Serve
 * sets the reply for a path, Settle or Finish waits until a reply has been handled, and RunFor
 * moves the time on which retries depend. The session has to be initialised before it can connect,
 * and the token it receives goes with later requests of the session but not with the probe. After
 * each test the log is searched for the token.
 */
#include <gmock/gmock.h>

#include "Common/Server/NetworkChecker.h"
#include "Common/Server/ServerDateTimeProvider.h"
#include "Common/Server/ServerTest.h"
#include "Common/Server/SessionManager.h"

namespace Vellamir::Common {
namespace {

using testing::ElementsAre;

constexpr const char* TokenReply = R"({"userID":"u7","token":"s3cret"})";

struct DeviceId final : IUserIDProvider {
    // Answers within the call itself, with the error that a test has set or with none.
    void GetID(std::function<void(const Error&, const std::string&)> callback) override { callback(error, "device"); }

    Error error;
};

class BackendTest : public Testing::ServerTest {
protected:
    // Runs after the body of each test, while the log in the base class still exists.
    ~BackendTest() override { EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::HasSubstr("s3cret")))); }

    // The address ends in a slash, and the requests must still arrive at paths such as
    // /users/connect.
    void InitSession() { SessionManager::Init(base + "/", device); }

    std::shared_ptr<DeviceId> device = std::make_shared<DeviceId>();
};

TEST_F(BackendTest, CallersShareOneConnectionWhoseTokenGoesWithLaterRequests) {
    EXPECT_THROW(SessionManager::Connect(), Engine::InvalidOperationError);
    InitSession();
    Serve("/users/connect", {.body = TokenReply});
    std::vector<int> answered;
    for (const int caller : {1, 2, 3}) {
        SessionManager::Connect([&, caller](const Error&, const auto&) {
            answered.push_back(caller);
            // An exception from the first caller must not keep the answer from the other two.
            if (caller == 1) throw Engine::Error("clumsy caller");
        });
    }
    Settle([] { return !SessionManager::IsTryingToConnect(); });
    EXPECT_THAT(answered, ElementsAre(1, 2, 3));
    EXPECT_EQ(log.Take("clumsy caller"), 1);
    // Once connected, a further call is completed at once and sends nothing, so the count below
    // stays at 1.
    EXPECT_EQ(SessionManager::Connect().Result().data.userID, "u7");
    ASSERT_EQ(Requests().size(), 1);
    EXPECT_EQ(Requests()[0].body, "userDeviceID=device");

    Finish(SessionManager::GetRequestBuilder("items").Get());
    EXPECT_EQ(Requests().back().get_header_value("Authorization"), "Bearer s3cret");
}

TEST_F(BackendTest, AnUnknownDeviceRegisters) {
    InitSession();
    Serve("/users/connect", {401, "unknown device"});
    Serve("/users/register", {.body = TokenReply});
    std::vector<std::string> events;
    SessionManager::OnConnected().Subscribe([&] { events.emplace_back("connected"); });
    SessionManager::OnRegistered().Subscribe([&] { events.emplace_back("registered"); });

    EXPECT_FALSE(Finish(SessionManager::RegisterOrConnect()).error);
    EXPECT_EQ(log.Take("unknown device"), 1);
    // The registration is announced first, although it also makes the player connected.
    EXPECT_THAT(events, ElementsAre("registered", "connected"));
    EXPECT_EQ(SessionManager::UserServerID(), "u7");
}

TEST_F(BackendTest, AFailedConnectionCanBeTriedAgainAndLogsNoToken) {
    InitSession();
    device->error = Error::FromMessage("no id yet");
    EXPECT_FALSE(Finish(SessionManager::GetIsRegistered()));
    EXPECT_EQ(log.Take("no id yet"), 1);

    device->error = {};
    // The closing quote is missing, so the reply cannot be parsed. An error message that quoted
    // the text would bring the token into the log.
    Serve("/users/connect", {.body = R"({"userID":"u7","token":"s3cret)"});
    EXPECT_TRUE(Finish(SessionManager::Connect()).error);
    EXPECT_EQ(log.Take("s3cret"), 0);
    EXPECT_EQ(log.Take("Failed to get object UserToken"), 1);
    EXPECT_THROW(SessionManager::UserServerID(), Engine::InvalidOperationError);
}

TEST_F(BackendTest, TheServerClockRetriesUntilItGetsAReadableDate) {
    const auto provider = Engine::Asset::Create<ServerDateTimeProvider>([](ServerDateTimeProvider& asset) {
        asset.log = true;
        asset.requestToGetTimestamp = "time";
    });
    provider->Initialize();
    RunFor(1);
    // Without a session there is no server to ask, so after a second there is still no time to
    // give.
    EXPECT_THROW(provider->GetNow(), Engine::Error);

    Serve("/time", {500});
    InitSession();
    ASSERT_TRUE(RunUntil([&] { return network->sent == 1; }, 0.4));
    Settle([&] { return log.Take("Error happen on getting timestamp") == 1; });

    Serve("/time", {.body = R"({"dateTime":"soon"})"});
    RunFor(9.9);
    // The failed request is repeated after 10 seconds: nothing is sent by 9.9, and the next
    // request goes out within the following 0.2.
    EXPECT_EQ(network->sent, 1);
    ASSERT_TRUE(RunUntil([&] { return network->sent == 2; }, 0.2));
    Settle([&] { return log.Take("Cannot deserialize DateTime") == 1; });
    EXPECT_FALSE(provider->IsInitialized());

    Serve("/time", {.body = R"({"dateTime":"2030-01-02T03:00:00+02:00"})"});
    ASSERT_TRUE(RunUntil([&] { return network->sent == 3; }));
    Settle([&] { return provider->IsInitialized(); });
    RunFor(5);
    // 03:00 at an offset of +02:00 is 01:00 UTC, and the clock has run on for 5 seconds since the
    // reply.
    EXPECT_NEAR((provider->GetNow() - Engine::DateTime(2030, 1, 2, 1, 0, 0)).TotalSeconds(), 5, 0.001);
}

TEST_F(BackendTest, TheProbeAnnouncesChangesAndCarriesNoToken) {
    EXPECT_FALSE(NetworkChecker::IsConnected());
    EXPECT_EQ(log.Take("Is not initialized"), 1);

    SessionManager::SetUserToken(UserToken{"u7", "s3cret"});
    int changes = 0;
    NetworkChecker::IsConnectedUpdated().Subscribe([&] { ++changes; });
    NetworkChecker::SetUrl(base);
    Finish(NetworkChecker::Initialize());
    EXPECT_TRUE(NetworkChecker::IsConnected());
    EXPECT_FALSE(Requests().at(0).has_header("Authorization"));
    Finish(NetworkChecker::UpdateIsConnectedState());
    // The second check found the same state, so only the first one was announced.
    EXPECT_EQ(changes, 1);

    Serve("/", {503});
    // The probe runs every 15 seconds: by 14.9 only the two earlier requests have been sent.
    RunFor(14.9);
    EXPECT_EQ(network->sent, 2);
    RunFor(0.2);
    Settle([&] { return changes == 2; });
    EXPECT_FALSE(NetworkChecker::IsConnected());
}

TEST_F(BackendTest, OfflineTheProbeSendsNothingAndLetsFramesPass) {
    network->isReachable = false;
    EXPECT_THROW(NetworkChecker::SetCheckFrequency(-1), Engine::OutOfRangeError);
    EXPECT_THROW(NetworkChecker::SetUrl(""), Engine::ArgumentError);
    // With no pause between checks, the loop has to give way to a frame each time, or the calls
    // below would never return.
    NetworkChecker::SetCheckFrequency(0);
    EXPECT_TRUE(NetworkChecker::Initialize().IsCompleted());
    NetworkChecker::Initialize();
    EXPECT_EQ(log.Take("initialize twice"), 1);
    Step(3);
    // The device already reports that it is offline, so no request is spent on finding out.
    EXPECT_EQ(network->sent, 0);
}

}  // namespace
}  // namespace Vellamir::Common
