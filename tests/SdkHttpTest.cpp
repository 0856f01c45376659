// The bundled SDK over HTTP, against servers that answer byte for byte what a test says.
// SPDX-License-Identifier: Apache-2.0
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ScriptedServer.h"
#include "support/SdkCalls.h"

namespace
{

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using TestSupport::Ask;
using TestSupport::AskDeviceAbility;
using TestSupport::HttpAnswer;
using TestSupport::LoggedIn;
using TestSupport::Outcome;
using TestSupport::Reply;
using TestSupport::ScriptedServer;
using TestSupport::Statistics;
using Then = Reply::Then;

const std::string kDigest =
    "WWW-Authenticate: Digest realm=\"device\", nonce=\"n1\", qop=\"auth\", algorithm=MD5\r\n";
const std::string kBasic = "WWW-Authenticate: Basic realm=\"device\"\r\n";

bool Holds(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

/// The login's question is answered, everything else left to the script.
ScriptedServer::Script AfterLogin(ScriptedServer::Script script)
{
    return [script = std::move(script)](const std::string& request, int number) {
        return Holds(request, "/TARN/SDK/channels/") ? Reply{HttpAnswer(200, "1")}
                                                     : script(request, number);
    };
}

/// A server that wants a digest and takes any. It is fond of long headers.
ScriptedServer::Script Digest(std::string body)
{
    return [body = std::move(body)](const std::string& request, int) {
        return Reply{Holds(request, "Authorization: Digest")
                         ? HttpAnswer(200, body, "X-More: " + std::string(4000, 'x') + "\r\n")
                         : HttpAnswer(401, "", kDigest)};
    };
}

class SdkHttp : public testing::Test
{
protected:
    /// Nothing that the environment says of proxies concerns a device.
    SdkHttp() { setenv("http_proxy", "http://127.0.0.1:1", 1); }

    /// What a login at the server would need; the server outlives it.
    const tagNET_ORB_LOGIN_INFO& At(const ScriptedServer& server)
    {
        address_ = server.Address();
        info_.address = address_.c_str();
        info_.connectTimeout = 20'000;
        return info_;
    }
    void UsePassword()
    {
        info_.userName = "admin";
        info_.password = "secret-1";
    }
    unsigned LoginError(const ScriptedServer& server)
    {
        const int user = NET_ORB_Login(&At(server));
        const unsigned error = user < 0 ? NET_ORB_GetLastError() : 0;
        NET_ORB_Logout(user);
        return error;
    }

    std::string address_;
    tagNET_ORB_LOGIN_INFO info_{};
};

std::size_t CountOf(const ScriptedServer& server, const char* part)
{
    const std::vector<std::string> requests = server.Requests();
    return static_cast<std::size_t>(
        std::ranges::count_if(requests, [&](const auto& each) { return Holds(each, part); }));
}

}  // namespace

TEST_F(SdkHttp, RequestLineTravelsAsItStandsAndSmugglesNothing)
{
    const ScriptedServer server(
        AfterLogin([](const auto&, int) { return Reply{HttpAnswer(200, "x")}; }));
    const LoggedIn device(At(server));
    struct Case
    {
        std::string line;
        std::string wire;  ///< empty: refused, and nothing is sent
    };
    const std::vector<Case> cases = {
        {"GET /TARN/a?format=json\r\n", "GET /TARN/a?format=json HTTP/1.1\r\n"},
        {"/TARN/a", "GET /TARN/a HTTP/1.1\r\n"},
        {"DELETE /TARN/a\r\n", "DELETE /TARN/a HTTP/1.1\r\n"},
        {"PUT /TARN/a b<c>\"d\"#e", "PUT /TARN/a%20b%3Cc%3E%22d%22%23e HTTP/1.1\r\n"},
        {"POST /TARN/%41%zz%4", "POST /TARN/%41%25zz%254 HTTP/1.1\r\n"},
        {"GET /TARN/\xC3\xA9\x01\x7F", "GET /TARN/%C3%A9%01%7F HTTP/1.1\r\n"},
        {"GET /TARN/../x//./y?a=b?c&d={}", "GET /TARN/../x//./y?a=b?c&d=%7B%7D HTTP/1.1\r\n"},
        {"GET /a HTTP/1.0\r\n", "GET /a%20HTTP/1.0 HTTP/1.1\r\n"},
        {std::string("GET /TARN/a\0/b\r\nX: y", 20), "GET /TARN/a HTTP/1.1\r\n"},
        {"GET /TARN/a\r\nEvil: 1\r\n", ""},
        {"GET /TARN/a\n/b", ""},
        {"GET /a\r\n\r\n", ""},
        {"GET TARN/a\r\n", ""},
        {"GET  /two", ""},
        {"HEAD /TARN/a\r\n", ""},
        {"GET http://elsewhere/", ""},
        {"GET ", ""},
        {"\r\n", ""},
    };
    for (const Case& c : cases) {
        const std::size_t before = server.Requests().size();
        const Outcome outcome = Ask(device.UserID(), c.line, "");
        const std::vector<std::string> requests = server.Requests();
        if (c.wire.empty()) {
            EXPECT_EQ(outcome.error, NET_ORB_PARAMETER_ERROR) << c.line;
            EXPECT_EQ(requests.size(), before) << c.line;
        } else {
            ASSERT_EQ(requests.size(), before + 1) << c.line;
            EXPECT_THAT(requests.back(), StartsWith(c.wire));
        }
    }
    // So large that libcurl by itself would ask first.
    Ask(device.UserID(), "PUT /TARN/a?format=json", std::string(2'000'000, ' ') + "{}");
    EXPECT_THAT(server.Requests().back(), HasSubstr("Content-Type: application/json"));
    EXPECT_EQ(CountOf(server, "Expect:"), 0U);
    EXPECT_EQ(CountOf(server, "Authorization:"), 0U);
}

TEST_F(SdkHttp, DigestCostsOneChallengeAndOneConnection)
{
    const ScriptedServer server(Digest("1"));
    UsePassword();
    const LoggedIn device(At(server));
    const auto before = Statistics();
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(Ask(device.UserID(), "PUT /TARN/a b", "<a/>").answer, "1") << i;
    }
    EXPECT_EQ(server.Requests().size(), 102U) << "two of the login, then one each";
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(Statistics().exchanges - before.exchanges, 100U);
    EXPECT_EQ(Statistics().connections, before.connections);
    EXPECT_THAT(server.Requests().back(), HasSubstr("uri=\"/TARN/a%20b\""));
}

TEST_F(SdkHttp, RestartedDeviceThatForgotItsNonceIsAnsweredAgain)
{
    std::atomic<bool> forgotten{false};
    const ScriptedServer server([&](const std::string& request, int) {
        const bool good = Holds(request, forgotten ? "nonce=\"n2\"" : "nonce=\"n1\"");
        std::string challenge = kDigest;
        if (forgotten) {
            challenge.replace(challenge.find("n1"), 2, "n2");
        }
        return Reply{good ? HttpAnswer(200, "1") : HttpAnswer(401, "", challenge)};
    });
    UsePassword();
    const LoggedIn device(At(server));
    forgotten = true;
    EXPECT_EQ(Ask(device.UserID(), "POST /TARN/a", "<a/>").answer, "1");
    EXPECT_EQ(CountOf(server, "POST /TARN/a"), 3U) << "old nonce, challenge, new nonce";
}

TEST_F(SdkHttp, WrongPasswordIsTriedOnce)
{
    struct Case
    {
        std::string challenge;
        std::size_t mostTries;  ///< requests that carry the password
    };
    const std::vector<Case> cases = {
        {kDigest, 1},
        {"", 0},
        {kBasic, 0},
        {"WWW-Authenticate: Digest realm=\"d\", nonce=\"n\", stale=true\r\n", 2},
    };
    UsePassword();
    for (const Case& c : cases) {
        const ScriptedServer server(
            [&](const auto&, int) { return Reply{HttpAnswer(401, "<html/>", c.challenge)}; });
        EXPECT_EQ(LoginError(server), NET_ORB_PASSWORD_ERROR) << c.challenge;
        EXPECT_LE(CountOf(server, "Authorization:"), c.mostTries) << c.challenge;
        EXPECT_EQ(CountOf(server, "Authorization: Basic"), 0U) << "in the clear over HTTP";
        EXPECT_LE(server.Requests().size(), c.mostTries + 1) << c.challenge;
    }
    // The password changes while the session lasts.
    std::atomic<bool> changed{false};
    const ScriptedServer server([&](const std::string& request, int number) {
        return changed ? Reply{HttpAnswer(401, "", kDigest)} : Digest("1")(request, number);
    });
    const LoggedIn device(At(server));
    changed = true;
    const std::size_t before = server.Requests().size();
    EXPECT_EQ(Ask(device.UserID(), "GET /TARN/a").error, NET_ORB_PASSWORD_ERROR);
    EXPECT_LE(server.Requests().size(), before + 3) << "with the old nonce, without, with the new";
    EXPECT_EQ(Ask(device.UserID(), "GET /TARN/b").error, NET_ORB_PASSWORD_ERROR);
    EXPECT_EQ(CountOf(server, "GET /TARN/b"), 2U) << "the old nonce is not tried again";
}

TEST_F(SdkHttp, BasicIsSentOnlyWhenAllowedAndAskedFor)
{
    const ScriptedServer server([](const std::string& request, int) {
        return Reply{Holds(request, "Authorization: Basic YWRtaW46c2VjcmV0LTE=")
                         ? HttpAnswer(200, "1")
                         : HttpAnswer(401, "", kBasic)};
    });
    UsePassword();
    info_.allowBasic = 1;
    const LoggedIn device(At(server));
    EXPECT_THAT(server.Requests().front(), Not(HasSubstr("Authorization")));
    EXPECT_EQ(Ask(device.UserID(), "GET /TARN/a").answer, "1");

    const ScriptedServer both([](const std::string& request, int) {
        return Reply{Holds(request, "Authorization: Digest")
                         ? HttpAnswer(200, "1")
                         : HttpAnswer(401, "", kBasic + kDigest)};
    });
    EXPECT_EQ(LoginError(both), 0U) << "digest is preferred";
    EXPECT_EQ(CountOf(both, "Authorization: Basic"), 0U);

    const ScriptedServer neither([](const auto&, int) {
        return Reply{HttpAnswer(401, "", "WWW-Authenticate: Bearer\r\n")};
    });
    EXPECT_EQ(LoginError(neither), NET_ORB_PASSWORD_ERROR);
    EXPECT_EQ(CountOf(neither, "Authorization:"), 0U);
}

TEST_F(SdkHttp, LoginWantsADeviceNotJustAnyWebServer)
{
    struct Case
    {
        int status;
        std::string body;
        unsigned error;
    };
    const std::string refusal =
        "<ResponseStatus><subStatusCode>invalidChannel</subStatusCode>"
        "<errorCode>1048577</errorCode></ResponseStatus>";
    for (const Case& c : std::vector<Case>{{200, "1", 0},
                                           {400, refusal, 0},
                                           {404, refusal, 0},
                                           {200, "<html>Welcome</html>", NET_ORB_NETWORK_ERRORDATA},
                                           {404, "<html>no</html>", NET_ORB_NETWORK_ERRORDATA},
                                           {301, "", NET_ORB_NETWORK_ERRORDATA},
                                           {403, "", NET_ORB_NOENOUGHPRI},
                                           {500, "", NET_ORB_DEVICE_REFUSED},
                                           {503, "", NET_ORB_DEVICE_BUSY}}) {
        const ScriptedServer server([&](const auto&, int) {
            return Reply{HttpAnswer(c.status, c.body, "Location: /elsewhere\r\n")};
        });
        EXPECT_EQ(LoginError(server), c.error) << c.status << ' ' << c.body;
        EXPECT_EQ(server.Requests().size(), 1U);
    }
}

TEST_F(SdkHttp, ChannelMapOfNonsenseIsNoChannel)
{
    std::string answer = "1";
    const ScriptedServer server([&](const auto&, int) { return Reply{HttpAnswer(200, answer)}; });
    const LoggedIn device(At(server));
    for (const auto& [text, error] : std::vector<std::pair<std::string, unsigned>>{
             {"<html/>", NET_ORB_NETWORK_ERRORDATA},
             {"", NET_ORB_NETWORK_ERRORDATA},
             {"99999999999", NET_ORB_NETWORK_ERRORDATA},
             {std::string(5000, '1'), NET_ORB_NETWORK_ERRORDATA},
             {"-1", NET_ORB_CHANNEL_ERROR}}) {
        answer = text;
        EXPECT_EQ(NET_ORB_SDKChannelToTARN(device.UserID(), 1, 1), -1) << text.substr(0, 20);
        EXPECT_EQ(NET_ORB_GetLastError(), error) << text.substr(0, 20);
    }
    answer = "7\r\n";
    EXPECT_EQ(NET_ORB_SDKChannelToTARN(device.UserID(), 1, 1), 7);
}

TEST_F(SdkHttp, RefusalsAreTold)
{
    struct Case
    {
        int status;
        std::string body;
        unsigned error;
        int modelCode;
        int deviceCode = 0;
    };
    const auto xml = [](const std::string& sub, const std::string& code) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ResponseStatus version=\"2.0\" "
               "xmlns=\"urn:device\"><requestURL>/a</requestURL><statusCode>4</statusCode>"
               "<subStatusCode>" +
               sub + "</subStatusCode><errorCode>" + code + "</errorCode></ResponseStatus>";
    };
    const std::string manyAttributes = [] {
        std::string text = "<ResponseStatus";
        for (int i = 0; i < 200'000; ++i) {
            text += " a" + std::to_string(i) + "=''";
        }
        return text + "/>";
    }();
    const std::vector<Case> cases = {
        {400, xml("badParameters", "1048577"), NET_ORB_DEVICE_REFUSED, 0x100001},
        {400, xml("badParameters", " 0x100002 "), NET_ORB_DEVICE_REFUSED, 0x100002},
        {400, xml("badParameters", "none"), NET_ORB_DEVICE_REFUSED, 0},
        {500, "{\"statusCode\": 3, \"errorCode\": 2097153}", NET_ORB_DEVICE_REFUSED, 0x200001},
        {500, "{\"ResponseStatus\": {\"errorCode\": \"2097153\"}}", NET_ORB_DEVICE_REFUSED,
         0x200001},
        {403, xml("notSupport", "4194305"), NET_ORB_NOSUPPORT, 0x400001},
        {403, xml("lowPrivilege", "1"), NET_ORB_NOENOUGHPRI, 1},
        {400, xml("invalidChannel", "5"), NET_ORB_CHANNEL_ERROR, 5},
        {400,
         "<ResponseStatus><errorCode>9</errorCode><MErrDevSelfEx>12</MErrDevSelfEx>"
         "</ResponseStatus>",
         NET_ORB_DEVICE_REFUSED, 9, 12},
        {404, "gone", NET_ORB_NOSUPPORT, 0},
        {405, "", NET_ORB_NOSUPPORT, 0},
        {503, "", NET_ORB_DEVICE_BUSY, 0},
        {300, "", NET_ORB_NETWORK_ERRORDATA, 0},
        {500, std::string(200, '{'), NET_ORB_DEVICE_REFUSED, 0},
        {500, "<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/passwd'>]>" + xml("&e;", "7"),
         NET_ORB_DEVICE_REFUSED, 0},
        {500, manyAttributes, NET_ORB_DEVICE_REFUSED, 0},
    };
    std::atomic<std::size_t> current{0};
    const ScriptedServer server(AfterLogin([&](const auto&, int) {
        return Reply{HttpAnswer(cases[current].status, cases[current].body)};
    }));
    const LoggedIn device(At(server));
    for (; current < cases.size(); ++current) {
        const Case& c = cases[current];
        const Outcome outcome = Ask(device.UserID(), "GET /TARN/a");
        const std::string label = c.body.substr(0, 200);
        EXPECT_EQ(outcome.error, c.error) << c.status << ' ' << label;
        EXPECT_EQ(outcome.modelCode, c.modelCode) << c.status << ' ' << label;
        EXPECT_EQ(outcome.deviceCode, c.deviceCode) << c.status << ' ' << label;
        EXPECT_EQ(outcome.status, c.body.substr(0, 512));
        EXPECT_EQ(outcome.returnedSize, std::min<std::size_t>(512, c.body.size()));
    }
}

TEST_F(SdkHttp, BrokenAnswersEndInTimeWithTheirOwnNumbers)
{
    struct Case
    {
        const char* name;
        Reply reply;
        unsigned error;
    };
    const std::string head = "HTTP/1.1 200 OK\r\n";
    const std::string large = std::string(100'000, 'x');
    const std::vector<Case> cases = {
        {"silence", {HttpAnswer(200, "x"), Then::KeepOpen, 60s}, NET_ORB_NETWORK_RECV_TIMEOUT},
        {"drip", {HttpAnswer(200, large), Then::KeepOpen, 0ms, 1}, NET_ORB_NETWORK_RECV_TIMEOUT},
        {"stops", {head + "Content-Length: 9\r\n\r\nx"}, NET_ORB_NETWORK_RECV_TIMEOUT},
        {"interim for ever",
         {[] {
             std::string text;
             for (int i = 0; i < 50'000; ++i) {
                 text += "HTTP/1.1 100 Continue\r\n\r\n";
             }
             return text;
         }()},
         NET_ORB_NETWORK_ERRORDATA},
        {"truncated",
         {head + "Content-Length: 9\r\n\r\nx", Then::Close},
         NET_ORB_NETWORK_RECV_ERROR},
        {"no answer", {"", Then::Close}, NET_ORB_NETWORK_RECV_ERROR},
        {"reset", {head + "Content-Length: 9\r\n\r\nx", Then::Reset}, NET_ORB_NETWORK_RECV_ERROR},
        {"bad chunk",
         {head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", Then::Close},
         NET_ORB_NETWORK_RECV_ERROR},
        {"no HTTP", {"SSH-2.0-device\r\n", Then::Close}, NET_ORB_NETWORK_ERRORDATA},
        {"oversized",
         {head + "Content-Length: 1200000000\r\n\r\nx", Then::Close},
         NET_ORB_ANSWER_TOO_LARGE},
        {"redirect", {HttpAnswer(302, "", "Location: /TARN/b\r\n")}, NET_ORB_NETWORK_ERRORDATA},
    };
    for (const Case& c : cases) {
        const ScriptedServer server(AfterLogin([&](const auto&, int) { return c.reply; }));
        info_.receiveTimeout = 400;
        const LoggedIn device(At(server));
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(device.UserID(), "POST /TARN/a").error, c.error)
            << c.name << ": " << NET_ORB_GetLastErrorDetail();
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 20s) << c.name;
        EXPECT_EQ(CountOf(server, "POST /TARN/a"), 1U) << c.name << ": carried out once";
        EXPECT_EQ(CountOf(server, "/TARN/b"), 0U) << "redirects are not followed";
    }
}

TEST_F(SdkHttp, OwnReceiveTimeoutReplacesTheSessions)
{
    const ScriptedServer server(AfterLogin([](const auto&, int) {
        return Reply{HttpAnswer(200, "x"), Then::KeepOpen, 600ms};
    }));
    info_.receiveTimeout = 100;
    const LoggedIn impatient(At(server));
    EXPECT_EQ(Ask(impatient.UserID(), "GET /a").error, NET_ORB_NETWORK_RECV_TIMEOUT);
    EXPECT_EQ(Ask(impatient.UserID(), "GET /a", "", {10, 0, 20'000}).answer, "x");
}

TEST_F(SdkHttp, KeptConnectionThatBreaksRepeatsOnlyQuestions)
{
    // Half of the requests find their connection closed under them.
    std::atomic<bool> breaks{true};
    const ScriptedServer server(AfterLogin([&](const auto&, int) {
        return breaks.exchange(false) ? Reply{"", Then::Close} : Reply{HttpAnswer(200, "x")};
    }));
    const LoggedIn device(At(server));
    EXPECT_EQ(Ask(device.UserID(), "GET /a").answer, "x") << "asked again on a new connection";
    breaks = true;
    EXPECT_EQ(Ask(device.UserID(), "PUT /a", "<a/>").error, NET_ORB_NETWORK_RECV_ERROR);
    EXPECT_EQ(CountOf(server, "PUT /a"), 1U) << "whether it was carried out is unknown";
    EXPECT_EQ(Ask(device.UserID(), "PUT /a", "<a/>").answer, "x");
}

TEST_F(SdkHttp, RefusedConnectionIsToldAtOnce)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    info_.address = address_.c_str();
    EXPECT_EQ(NET_ORB_Login(&info_), -1);
    EXPECT_EQ(NET_ORB_GetLastError(), NET_ORB_NETWORK_FAIL_CONNECT);
    EXPECT_THAT(NET_ORB_GetLastErrorDetail(), HasSubstr("127.0.0.1"));
    close(socket);
}

TEST_F(SdkHttp, LogoutEndsRunningRequests)
{
    std::atomic<int> asked{0};
    const ScriptedServer server(AfterLogin([&](const auto&, int) {
        ++asked;
        return Reply{HttpAnswer(200, "x"), Then::KeepOpen, 60s};
    }));
    info_.receiveTimeout = 60'000;
    const int user = NET_ORB_Login(&At(server));
    ASSERT_GE(user, 0);
    std::vector<std::thread> threads;
    std::atomic<int> cancelled{0};
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back(
            [&] { cancelled += Ask(user, "GET /a").error == NET_ORB_CANCELLED ? 1 : 0; });
    }
    while (asked < 4) {
        std::this_thread::sleep_for(5ms);
    }
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_NE(NET_ORB_Logout(user), 0);
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(cancelled, 4);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 20s);
    EXPECT_EQ(Ask(user, "GET /a").error, NET_ORB_NOINIT);
}

TEST_F(SdkHttp, ThreadsShareASessionEachOnItsOwnConnection)
{
    const ScriptedServer server(Digest("12345678"));
    UsePassword();
    const LoggedIn device(At(server));
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                const bool tooSmall =
                    Ask(device.UserID(), "POST /a", "<a/>", {4}).error == NET_ORB_BUFFER_TOO_SMALL;
                const bool grown =
                    Ask(device.UserID(), "POST /a", "<a/>", {8}).answer == "12345678";
                good += tooSmall && grown ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(good, 200);
    EXPECT_LE(server.Connections(), 8);
    EXPECT_LE(server.Requests().size(), 2U + 7U + 200U) << "a challenge for each connection";
}

TEST_F(SdkHttp, CertificatesAreChecked)
{
    const TestSupport::TestCertificate certificate;
    const auto file = std::filesystem::temp_directory_path() /
                      ("sdkHttpTest" + std::to_string(getpid()) + ".pem");
    std::ofstream(file) << certificate.Pem();
    const std::string fileName = file.string();
    const ScriptedServer server(
        [](const std::string& request, int) {
            return Reply{Holds(request, "Authorization: Basic") ? HttpAnswer(200, "1")
                                                                : HttpAnswer(401, "", kBasic)};
        },
        &certificate);
    UsePassword();
    EXPECT_EQ(LoginError(server), NET_ORB_CERTIFICATE_ERROR);
    EXPECT_EQ(server.Requests().size(), 0U) << "nothing is sent to a stranger";
    info_.certificateFile = fileName.c_str();
    EXPECT_EQ(LoginError(server), 0U) << "and over TLS Basic is acceptable";
    address_.replace(address_.find("127.0.0.1"), 9, "localhost");
    info_.address = address_.c_str();
    EXPECT_EQ(NET_ORB_Login(&info_), -1);
    EXPECT_EQ(NET_ORB_GetLastError(), NET_ORB_CERTIFICATE_ERROR) << "of another host";
    info_.certificateFile = "/no/such/file.pem";
    EXPECT_EQ(LoginError(server), NET_ORB_PARAMETER_ERROR);
    info_.certificateFile = nullptr;
    info_.trustAnyCertificate = 1;
    EXPECT_EQ(LoginError(server), 0U);

    SSL_CTX_set_max_proto_version(certificate.Context(), TLS1_1_VERSION);
    EXPECT_EQ(LoginError(server), NET_ORB_TLS_FAILED) << "no version in common";
    std::filesystem::remove(file);
}
