// The bundled SDK over HTTP, against servers that answer byte for byte what a test says.
// SPDX-License-Identifier: Apache-2.0
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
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
using TestSupport::AskStandardAbility;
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

constexpr const char* kSilentAddress = "http://silent.invalid";
std::atomic<bool> resolverMayEnd{false};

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
        if (user < 0) {
            return NET_ORB_GetLastError();
        }
        NET_ORB_Logout(user);
        return 0;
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

/// A resolver that does not answer for one host.
int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result)
{
    if (node != nullptr && Holds(kSilentAddress, node)) {
        while (!resolverMayEnd) {
            std::this_thread::sleep_for(20ms);
        }
        return EAI_FAIL;
    }
    static const auto next =
        reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, result);
}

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
    UsePassword();
    const std::string stale = "WWW-Authenticate: Digest realm=\"d\", nonce=\"n\", stale=true\r\n";
    for (const auto& [challenge, tries] : {std::pair(kDigest, 1U), {stale, 2U}}) {
        const ScriptedServer server(
            [&](const auto&, int) { return Reply{HttpAnswer(401, "<html/>", challenge)}; });
        EXPECT_EQ(LoginError(server), NET_ORB_PASSWORD_ERROR) << challenge;
        EXPECT_STREQ(NET_ORB_GetLastErrorDetail(), "") << "the number says it all";
        EXPECT_EQ(CountOf(server, "Authorization:"), tries) << challenge;
        EXPECT_EQ(server.Requests().size(), tries + 1) << challenge;
    }
    // The password changes during the session.
    std::atomic<bool> changed{false};
    const ScriptedServer server([&](const std::string& request, int number) {
        return changed ? Reply{HttpAnswer(401, "<html/>", kDigest)} : Digest("1")(request, number);
    });
    const LoggedIn device(At(server));
    changed = true;
    const std::size_t before = server.Requests().size();
    const Outcome outcome = Ask(device.UserID(), "GET /TARN/a");
    EXPECT_EQ(outcome.error, NET_ORB_PASSWORD_ERROR);
    EXPECT_EQ(outcome.status, "") << "a login page is no status document";
    EXPECT_LE(server.Requests().size(), before + 3) << "with the old nonce, without, with the new";
    EXPECT_EQ(Ask(device.UserID(), "GET /TARN/b").error, NET_ORB_PASSWORD_ERROR);
    EXPECT_EQ(CountOf(server, "GET /TARN/b"), 2U) << "the old nonce is not tried again";
}

TEST_F(SdkHttp, LoginMethodsThatAreNotUsedAreNamed)
{
    struct Case
    {
        std::string challenge;
        const char* detail;
    };
    UsePassword();
    for (const Case& c : std::vector<Case>{
             {"", "the server requires a password, but offers no way to send one"},
             {kBasic, "the server offers only Basic, which is not sent without TLS"},
             {"WWW-Authenticate: Basic, Bearer\r\n",
              "the server offers only Basic and Bearer, and Basic is not sent without TLS"},
             {"www-authenticate: Negotiate a==\r\nWWW-Authenticate: NTLM TlRM, bearer\x01\r\n",
              "the server offers only Negotiate, NTLM and bearer?, but the SDK only knows Digest, "
              "and Basic over TLS"},
             {"WWW-Authenticate: digest nonce=\"n\", Algorithm=SHA-512-256\r\n" + kDigest,
              "the server offers Digest with SHA-512-256, but the SDK only knows MD5 and SHA-256"},
             {"WWW-Authenticate: Digest nonce=\"n\", qop=\"auth-int\"\r\n" + kBasic,
              "the server offers Digest with the protection auth-int, but the SDK only knows auth"},
             {"WWW-Authenticate: Digest nonce=\"n\", algorithm=MD5-sess\r\n" + kBasic,
              "the server's Digest challenge is incomplete"}}) {
        const ScriptedServer server(
            [&](const auto&, int) { return Reply{HttpAnswer(401, "<html/>", c.challenge)}; });
        EXPECT_EQ(LoginError(server), NET_ORB_AUTH_UNSUPPORTED) << c.challenge;
        EXPECT_STREQ(NET_ORB_GetLastErrorDetail(), c.detail);
        EXPECT_EQ(server.Requests().size(), 1U) << c.challenge;
    }
    info_.userName = info_.password = nullptr;
    const ScriptedServer server(
        [](const auto&, int) { return Reply{HttpAnswer(401, "", kDigest)}; });
    EXPECT_EQ(LoginError(server), NET_ORB_PASSWORD_ERROR);
    EXPECT_THAT(NET_ORB_GetLastErrorDetail(), HasSubstr("none was given"));
}

TEST_F(SdkHttp, DigestIsPreferredAndBasicSentOnlyWhenAllowed)
{
    UsePassword();
    info_.allowBasic = 1;
    for (const std::string& challenge :
         {kBasic + kDigest,
          std::string("WWW-Authenticate: Basic realm=\"a, \\\"Digest b\", Digest realm=\"d\", "
                      "nonce=\"n\", qop=\"auth-int,auth\", algorithm=md5-sess\r\n"),
          std::string("WWW-Authenticate: Digest realm=d, nonce=n, algorithm=\"SHA-256\"\r\n")}) {
        const ScriptedServer server([&](const std::string& request, int) {
            return Reply{Holds(request, "Authorization: Digest") ? HttpAnswer(200, "1")
                                                                 : HttpAnswer(401, "", challenge)};
        });
        EXPECT_EQ(LoginError(server), 0U) << challenge << NET_ORB_GetLastErrorDetail();
        EXPECT_EQ(CountOf(server, "Authorization: Basic"), 0U) << challenge;
    }
    const ScriptedServer server([](const std::string& request, int) {
        return Reply{Holds(request, "Authorization: Basic YWRtaW46c2VjcmV0LTE=")
                         ? HttpAnswer(200, "1")
                         : HttpAnswer(401, "", kBasic)};
    });
    const LoggedIn device(At(server));
    EXPECT_THAT(server.Requests().front(), Not(HasSubstr("Authorization")));
    EXPECT_EQ(Ask(device.UserID(), "GET /TARN/a").answer, "1");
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
    for (const Case& c :
         std::vector<Case>{{200, "1", 0},
                           {400, refusal, 0},
                           {404, refusal, 0},
                           {200, "<html>Welcome</html>", NET_ORB_NETWORK_ERRORDATA},
                           {404, "<html>no</html>", NET_ORB_NETWORK_ERRORDATA},
                           {200, std::string(100'000, '1'), NET_ORB_NETWORK_ERRORDATA},
                           {301, "", NET_ORB_NETWORK_ERRORDATA},
                           {403, "", NET_ORB_NOENOUGHPRI},
                           {500, "", NET_ORB_DEVICE_REFUSED},
                           {503, "", NET_ORB_DEVICE_BUSY}}) {
        const ScriptedServer server([&](const auto&, int) {
            return Reply{HttpAnswer(c.status, c.body, "Location: https://there/\r\n")};
        });
        EXPECT_EQ(LoginError(server), c.error) << c.status << ' ' << c.body.substr(0, 200);
        EXPECT_EQ(server.Requests().size(), 1U) << "redirects are not followed";
        if (c.status == 301) {
            EXPECT_STREQ(NET_ORB_GetLastErrorDetail(),
                         "the server redirects to https://there/; use its address");
        }
    }
}

TEST_F(SdkHttp, ChannelMapOfNonsenseIsNoChannel)
{
    std::string answer = "1";
    int status = 200;
    const ScriptedServer server(
        [&](const auto&, int) { return Reply{HttpAnswer(status, answer)}; });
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
    for (const auto& [code, error] :
         {std::pair(404, NET_ORB_NOSUPPORT), {431, NET_ORB_DEVICE_REFUSED}}) {
        status = code;
        EXPECT_EQ(NET_ORB_SDKChannelToTARN(device.UserID(), 1, 1), -1) << code;
        EXPECT_EQ(NET_ORB_GetLastError(), error) << "a refusal keeps its own number";
    }
    status = 200;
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
        {501, "", NET_ORB_NOSUPPORT, 0},
        {503, "", NET_ORB_DEVICE_BUSY, 0},
        {429, "", NET_ORB_DEVICE_BUSY, 0},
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
    const auto many = [](const std::string& text) {
        std::string all;
        while (all.size() < 300'000) {
            all += text;
        }
        return all;
    };
    const std::vector<Case> cases = {
        {"silence", {HttpAnswer(200, "x"), Then::KeepOpen, 60s}, NET_ORB_NETWORK_RECV_TIMEOUT},
        {"interim answers", {many("HTTP/1.1 100 Continue\r\n\r\n")}, NET_ORB_NETWORK_ERRORDATA},
        {"headers", {head + many("X: y\r\n")}, NET_ORB_NETWORK_ERRORDATA},
        {"folded headers", {head + "X: y\r\n" + many(" z\r\n")}, NET_ORB_NETWORK_ERRORDATA},
        {"one header", {head + "X: " + std::string(300'000, 'x')}, NET_ORB_NETWORK_ERRORDATA},
        {"trailers",
         {head + "Transfer-Encoding: chunked\r\n\r\n0\r\n" + many("X: y\r\n")},
         NET_ORB_NETWORK_ERRORDATA},
        {"compressed",
         {HttpAnswer(200, "x", "content-encoding: GZIP\r\n")},
         NET_ORB_NETWORK_ERRORDATA},
        {"compressed chunks",
         {head + "Transfer-Encoding: gzip, gzip, chunked\r\n\r\n"},
         NET_ORB_NETWORK_ERRORDATA},
        {"no answer", {"", Then::Close}, NET_ORB_NETWORK_RECV_ERROR},
        {"bad chunk",
         {head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", Then::Close},
         NET_ORB_NETWORK_ERRORDATA},
        {"no HTTP", {"SSH-2.0-device\r\n", Then::Close}, NET_ORB_NETWORK_ERRORDATA},
    };
    for (const Case& c : cases) {
        const ScriptedServer server(AfterLogin([&](const auto&, int) { return c.reply; }));
        info_.receiveTimeout = c.error == NET_ORB_NETWORK_RECV_TIMEOUT ? 400 : 60'000;
        const LoggedIn device(At(server));
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(device.UserID(), "POST /TARN/a").error, c.error)
            << c.name << ": " << NET_ORB_GetLastErrorDetail();
        EXPECT_STRNE(NET_ORB_GetLastErrorDetail(), "") << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 20s) << c.name;
        EXPECT_EQ(CountOf(server, "POST /TARN/a"), 1U) << c.name << ": carried out once";
    }
}

TEST_F(SdkHttp, AnswersBeyondTheirLimitAreNeitherReadNorAskedForTwice)
{
    const std::string head = "HTTP/1.1 200 OK\r\n";
    std::string size;
    const ScriptedServer server(AfterLogin([&](const std::string& request, int) {
        return Holds(request, "Ability/")  ? Reply{head + "\r\n" + std::string(200'000, 'x')}
               : Holds(request, "refused") ? Reply{HttpAnswer(500, std::string(1'000'000, 'x'))}
                                           : Reply{head + "Content-Length: " + size + "\r\n\r\nx"};
    }));
    const LoggedIn device(At(server));
    const int user = device.UserID();
    for (const unsigned bytes : {8192U, 16384U, 81920U}) {
        EXPECT_EQ(AskDeviceAbility(user, 1, "", bytes).error, NET_ORB_BUFFER_TOO_SMALL);
        EXPECT_EQ(AskStandardAbility(user, 1, 1, bytes).error, NET_ORB_BUFFER_TOO_SMALL);
    }
    EXPECT_EQ(CountOf(server, "Ability/"), 6U) << "each question drops what was kept of the other";
    EXPECT_EQ(Ask(user, "GET /refused").status, std::string(512, 'x'));

    size = "17000000";
    const auto ask = [user](const char* line, unsigned bytes) {
        const Outcome outcome = Ask(user, line, "", {bytes, 0, 300});
        EXPECT_FALSE(outcome.success);
        return std::pair(outcome.error, outcome.returnedSize);
    };
    const auto tooSmall = [](unsigned needed) {
        return std::pair(NET_ORB_BUFFER_TOO_SMALL, needed);
    };
    EXPECT_EQ(ask("GET /a", 16'384), tooSmall(17'000'000));
    EXPECT_EQ(ask("GET /a", 16'384'000), tooSmall(17'000'000));
    EXPECT_EQ(CountOf(server, "GET /a"), 1U) << "the device is not asked in between";
    EXPECT_EQ(ask("GET /a", 17'000'000).first, NET_ORB_NETWORK_RECV_TIMEOUT) << "it would fit";
    EXPECT_EQ(ask("PUT /a", 16'384), tooSmall(0));
    EXPECT_EQ(ask("PUT /a", 17'000'000), tooSmall(0));
    EXPECT_EQ(CountOf(server, "PUT /a"), 1U) << "a change is carried out once";
    size = "1048576001";
    EXPECT_EQ(ask("GET /b", 16'384), tooSmall(0)) << "no buffer is large enough";
    EXPECT_EQ(ask("GET /c", 1'048'576).first, NET_ORB_ANSWER_TOO_LARGE);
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

TEST_F(SdkHttp, SilentResolverIsNotWaitedForBeyondEitherTimeout)
{
    info_.address = kSilentAddress;
    for (const auto& [connect, receive] : {std::pair(300U, 60'000U), {60'000U, 300U}}) {
        info_.connectTimeout = connect;
        info_.receiveTimeout = receive;
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_EQ(NET_ORB_Login(&info_), -1);
        EXPECT_EQ(NET_ORB_GetLastError(), NET_ORB_DNS_FAILED) << NET_ORB_GetLastErrorDetail();
        EXPECT_LT(std::chrono::steady_clock::now() - begin, 20s);
    }
    resolverMayEnd = true;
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
    EXPECT_EQ(LoginError(server), 0U) << "Basic is fine over a verified connection";
    address_.replace(address_.find("127.0.0.1"), 9, "localhost");
    info_.address = address_.c_str();
    EXPECT_EQ(NET_ORB_Login(&info_), -1);
    EXPECT_EQ(NET_ORB_GetLastError(), NET_ORB_CERTIFICATE_ERROR) << "of another host";
    info_.certificateFile = "/no/such/file.pem";
    EXPECT_EQ(LoginError(server), NET_ORB_PARAMETER_ERROR);
    std::ofstream(file) << "no certificate";
    info_.certificateFile = fileName.c_str();
    EXPECT_EQ(LoginError(server), NET_ORB_CERTIFICATE_ERROR) << NET_ORB_GetLastErrorDetail();
    std::filesystem::remove(file);

    info_.certificateFile = nullptr;
    info_.trustAnyCertificate = 1;
    EXPECT_EQ(LoginError(server), NET_ORB_AUTH_UNSUPPORTED) << "Basic to a stranger";
    EXPECT_EQ(CountOf(server, "Authorization:"), 1U);
    info_.allowBasic = 1;
    EXPECT_EQ(LoginError(server), 0U);
    SSL_CTX_set_verify(certificate.Context(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT,
                       nullptr);
    for (const int version : {TLS1_3_VERSION, TLS1_2_VERSION}) {
        SSL_CTX_set_max_proto_version(certificate.Context(), version);
        EXPECT_EQ(LoginError(server), NET_ORB_TLS_FAILED);
        EXPECT_THAT(NET_ORB_GetLastErrorDetail(), HasSubstr("require")) << "a client certificate";
    }
    SSL_CTX_set_max_proto_version(certificate.Context(), TLS1_1_VERSION);
    EXPECT_EQ(LoginError(server), NET_ORB_TLS_FAILED) << "no version in common";
}
