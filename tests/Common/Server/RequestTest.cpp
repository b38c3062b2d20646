/*
 * Sends real HTTP requests through the request helpers to a server on loopback and checks both
 * ends of the exchange. A typical test gives a path its reply with Serve, starts a request, lets
 * Finish run frames until the task is done, then compares the result, or the copy of the request
 * that the server recorded. The certificate test runs a second server of its own with TLS. The
 * last test needs no server, as it checks nothing but how a URL is put together.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "Common/Server/Request.h"
#include "Common/Server/RequestBuilder.h"
#include "Common/Server/ServerTest.h"
#include "Engine/Device/FileSystem.h"

namespace Vellamir::Common {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using RequestTest = Testing::ServerTest;

struct Score {
    int points = 0;

    JSON_FIELDS(Score, points)
};

TEST_F(RequestTest, EachFormSendsItsMethodAndBody) {
    // The value holds both form separators, a space and a letter of two UTF-8 bytes. They must
    // arrive as %26, %3D, %20 (not a plus sign) and %C3%A9, or the server would split the form in
    // the wrong places.
    const Form form{{"Error", "a&b=c é"}, {"n", "1"}};
    const std::string encoded = "Error=a%26b%3Dc%20%C3%A9&n=1 application/x-www-form-urlencoded";
    // The length is given because a string made from the bare literal would end at the zero byte.
    Serve("/", {.body = std::string("o\0k", 3)});
    // Finishing the task first makes the last recorded request the one just sent. A request with
    // neither body nor content type leaves its two separating spaces, hence "GET  ".
    const auto sent = [&](const Request::ResultTask<std::string>& task) {
        EXPECT_EQ(Finish(task).data, std::string("o\0k", 3));
        const httplib::Request request = Requests().back();
        return request.method + " " + request.body + " " + request.get_header_value("Content-Type");
    };
    EXPECT_EQ(sent(Request::Get(base)), "GET  ");
    EXPECT_EQ(sent(Request::Post(base, form)), "POST " + encoded);
    EXPECT_EQ(sent(Request::Put(base, form)), "PUT " + encoded);
    EXPECT_EQ(sent(Request::Patch(base, form)), "PATCH " + encoded);
    EXPECT_EQ(sent(Request::Delete(base)), "DELETE  ");
    EXPECT_EQ(sent(Request::PostJson(base, "{}")), "POST {} application/json");
    // Header names ignore case, so the lowercase one given here takes the place of the JSON
    // content type.
    EXPECT_EQ(sent(Request::PatchJson(base, "[]", Headers{{"content-type", "text/plain"}})), "PATCH [] text/plain");
    EXPECT_THAT(Finish(Request::GetBytes(base)).data, testing::ElementsAre('o', 0, 'k'));
}

TEST_F(RequestTest, GivenHeadersReplaceTheDefaultsAndCannotSmuggleOthers) {
    Request::SetDefaultHeader("Accept", "application/json");
    Finish(Request::Get(base));
    EXPECT_EQ(Requests().back().get_header_value("Accept"), "application/json");
    // An empty set of headers still counts as given: it drops the default instead of being merged
    // with it.
    Finish(Request::Get(base, Headers()));
    EXPECT_FALSE(Requests().back().has_header("Accept"));

    // A line break inside a value would start a second header, "C: d". The request fails before it
    // is sent, so the server's count stays at 2.
    EXPECT_TRUE(Finish(Request::Get(base, Headers{{"A", "b\r\nC: d"}})).error);
    EXPECT_EQ(Requests().size(), 2);
}

TEST_F(RequestTest, AFailureTellsOfTheRealRequest) {
    // The body claims method PUT and code 12. Its message is used, but the method and code in the
    // error must come from the exchange itself: GET and 404.
    Serve("/json", {404, R"({"message":"no such board","code":12,"method":"PUT"})"});
    Serve("/text", {500, "out of order"});
    Serve("/silent", {503});
    const auto failed = Finish(Request::Get(base + "/json"));
    EXPECT_EQ(failed.error, (Error{true, base + "/json", "no such board", "GET", 404}));
    EXPECT_EQ(failed.data, "");
    EXPECT_EQ(Finish(Request::Delete(base + "/text")).error.message, "out of order");
    // With no body to quote, the status itself becomes the message.
    EXPECT_EQ(Finish(Request::Get(base + "/silent")).error.message, "HTTP 503");

    const Error refused = Finish(Request::Get("http://127.0.0.1:1/")).error;
    // No HTTP status was received, so the code stays 0.
    EXPECT_EQ(refused.code, 0);
    EXPECT_THAT(refused.message, HasSubstr("connect"));

    // With an empty callback the failure has to show up in the log. There is no task to wait for,
    // so frames run until the line turns up.
    Request::Get(base + "/text", RequestResult());
    Settle([&] { return log.Take(R"("message":"out of order","method":"GET","code":500})") == 1; });
}

TEST_F(RequestTest, AUriNeedsAProtocol) {
    EXPECT_THAT([] { Request::Get("levels", [](const Error&, const std::string&) { FAIL(); }); },
                testing::ThrowsMessage<Engine::ArgumentError>(EndsWith("(current uri : \"levels\")")));
    EXPECT_THROW(Request::Get("levels"), Engine::ArgumentError);
    // The typed form does not throw at the call. Its task carries the error until Result is asked
    // for, unlike the two forms above.
    const auto typed = Request::Get<Score>("levels");
    EXPECT_THROW(typed.Result(), Engine::ArgumentError);
    EXPECT_TRUE(Finish(Request::PostJson(base.substr(base.find("127")), "{}")).error);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(RequestTest, TypedFormsParseTheReply) {
    Serve("/one", {.body = R"({"points":7})"});
    Serve("/many", {.body = R"([{"points":1},{"points":2}])"});
    Serve("/bad", {.body = "oops"});
    EXPECT_EQ(Finish(RequestBuilder(base, "/one").Post<Score>({})).data.points, 7);
    EXPECT_EQ(Finish(RequestBuilder(base, "/many").GetArray<Score>()).data.at(1).points, 2);
    // A task reports a reply that does not parse by throwing; the callback forms below get the
    // same failure as an Error.
    EXPECT_THROW(Finish(Request::Get<Score>(base + "/bad")), Engine::JsonError);

    // An empty optional means that the callback has not run yet, which an Error with default
    // values could not tell.
    std::optional<Error> single;
    std::optional<Error> array;
    RequestBuilder(base, "/bad").Get<Score>([&](const Error& error, const auto&) { single = error; });
    Request::Put<std::vector<Score>>(base + "/bad", {}, [&](const Error& error, const auto&) { array = error; });
    Settle([&] { return single && array; });
    EXPECT_TRUE(single->hasError && array->hasError);
    EXPECT_THAT(single->message, EndsWith("\nFailed to get object Score from \"oops\""));
    EXPECT_THAT(array->message, testing::Not(HasSubstr("Failed to get object")));
}

TEST_F(RequestTest, AStalledServerHoldsUpNothingAndTimesOut) {
    // Zero means no time limit here: this request has to outlast the one below that times out.
    Request::SetDefaultTimeout(0);
    const auto endless = Request::Get(base + "/stall");
    EXPECT_FALSE(Finish(Request::Get(base)).error);
    // A new default applies to later requests, so the endless one stays pending.
    Request::SetDefaultTimeout(1);
    EXPECT_THAT(Finish(Request::Get(base + "/stall")).error.message, HasSubstr("timed out"));
    EXPECT_TRUE(endless.IsPending());
}

TEST_F(RequestTest, RedirectsLeadToHttpOnlyAndKeepTheTokenAtHome) {
    const std::string file = Request::ToPersistentAssetPath("secret", true);
    Engine::FileSystem().Write(folder.Path() / "secret", "secret");
    // Reading the file directly works, which shows that the failure below is due to the redirect
    // and not to a wrong path.
    EXPECT_EQ(Await(Request::Get(file)).data, "secret");

    Serve("/file", {302, "", {{"Location", file}}});
    const auto result = Finish(Request::Get(base + "/file"));
    EXPECT_TRUE(result.error);
    EXPECT_EQ(result.data, "");

    Request::SetDefaultHeader("Authorization", "Bearer t");
    // The text from the last colon on is the port, so this is the same server under another host
    // name. That change of host is what must make the client drop the Authorization header.
    Serve("/away", {302, "", {{"Location", "http://localhost" + base.substr(base.rfind(':')) + "/there"}}});
    Serve("/there", {.body = "arrived"});
    EXPECT_EQ(Finish(Request::Get(base + "/away")).data, "arrived");
    EXPECT_FALSE(Requests().back().has_header("Authorization"));
}

TEST_F(RequestTest, ACertificateThatNobodyVouchesForIsRefused) {
    // The certificate names the address in its subjectAltName, so the host matches and the unknown
    // issuer is left as the reason to refuse. The command needs openssl on the machine.
    const std::string command = "cd '" + folder.Path().string() +
                                "' && openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1"
                                " -addext subjectAltName=IP:127.0.0.1 -keyout key -out certificate 2> log";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer server((folder.Path() / "certificate").c_str(), (folder.Path() / "key").c_str());
    ASSERT_TRUE(server.is_valid());
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    EXPECT_THAT(Finish(Request::Get("https://127.0.0.1:" + std::to_string(port))).error.message,
                HasSubstr("certificate"));
    // Stopping makes listen_after_bind return. Without it the join in the thread's destructor
    // would wait forever.
    server.stop();
}

TEST(RequestBuilder, NoValueChangesTheShapeOfTheUrl) {
    RequestBuilder builder("https://id.example/", "users/id/{kind}");
    // A parameter may be named with or without braces and replaces a path segment, so "id" leaves
    // the host id.example alone. Slash, question mark and hash in a value are escaped and cannot
    // start a new segment, query or fragment.
    builder.SetParam("id", 42).SetParam("{kind}", "../id?x#").SetQuery("page", 1).SetQuery("q", "a&b c");
    // Setting a query key again replaces its value and keeps its place ahead of q.
    builder.SetQuery("page", 2);
    EXPECT_EQ(builder.GetFullUrlRequest(), "https://id.example/users/42/..%2Fid%3Fx%23?page=2&q=a%26b%20c");
    // Percent-encoding leaves dots as they are, so a value of ".." would climb the path and is
    // refused.
    EXPECT_THROW(builder.SetParam("id", "..").GetFullUrlRequest(), Engine::ArgumentError);
}

}  // namespace
}  // namespace Vellamir::Common
