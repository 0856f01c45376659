// Logging in with the portable SDK: passwords, certificates, and addresses without a device.
// SPDX-License-Identifier: Apache-2.0
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "support/SdkHttp.h"
#include "support/TemporaryFolder.h"

namespace
{

using namespace std::chrono_literals;
using namespace TestSupport;
using testing::HasSubstr;
using testing::Not;

using SdkLogin = SdkHttp;

const std::string kBasic = "WWW-Authenticate: Basic realm=\"device\"\r\n";

constexpr const char* kSilentAddress = "http://silent.invalid";
std::atomic<bool> resolverMayEnd{false};

}  // namespace

/// A resolver that does not answer for one host, exported so that libcurl calls it.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): netdb.h's are reserved
[[gnu::visibility("default")]] int getaddrinfo(const char* node, const char* service,
                                               const addrinfo* hints, addrinfo** result)
{
    if (node != nullptr && Holds(kSilentAddress, node)) {
        for (int i = 0; i < 2'000 && !resolverMayEnd; ++i) {
            std::this_thread::sleep_for(20ms);
        }
        return EAI_FAIL;
    }
    static const auto next =
        reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, result);
}

TEST_F(SdkLogin, DigestCostsOneChallengeAndOneConnection)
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

TEST_F(SdkLogin, RestartedDeviceThatForgotItsNonceIsAnsweredAgain)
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

TEST_F(SdkLogin, WrongPasswordIsTriedOnce)
{
    UsePassword();
    const std::string stale = "WWW-Authenticate: Digest realm=\"d\", nonce=\"n\", stale=true\r\n";
    const std::vector<std::pair<std::string, unsigned>> cases = {{kDigest, 1}, {stale, 2}};
    for (const auto& [challenge, tries] : cases) {
        const ScriptedServer server(
            [&](const auto&, int) { return Reply{HttpAnswer(401, "<html/>", challenge)}; });
        EXPECT_EQ(LoginError(server), NET_ORB_PASSWORD_ERROR) << challenge;
        EXPECT_STREQ(NET_ORB_GetLastErrorDetail(), "") << "the number says it all";
        EXPECT_EQ(CountOf(server, "Authorization:"), tries) << challenge;
        EXPECT_EQ(server.Requests().size(), tries + 1) << challenge;
    }
    // The password changes during the session.
    std::atomic<bool> changed{false};
    const ScriptedServer::Script unchanged = Digest("1");
    const ScriptedServer server([&](const std::string& request, int number) {
        return changed ? Reply{HttpAnswer(401, "<html/>", kDigest)} : unchanged(request, number);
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

TEST_F(SdkLogin, LoginMethodsThatAreNotUsedAreNamed)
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

TEST_F(SdkLogin, DigestIsPreferredAndBasicSentOnlyWhenAllowed)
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

TEST_F(SdkLogin, LoginWantsADeviceNotJustAnyWebServer)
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

TEST_F(SdkLogin, RefusedConnectionIsReportedAtOnce)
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

TEST_F(SdkLogin, SilentResolverIsNotWaitedForBeyondEitherTimeout)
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

TEST_F(SdkLogin, CertificatesAreChecked)
{
    const TestSupport::TestCertificate certificate;
    const TestSupport::TemporaryFolder folder;
    const std::string fileName = folder.File("certificate.pem");
    std::ofstream(fileName) << certificate.Pem();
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
    std::ofstream(fileName) << "no certificate";
    info_.certificateFile = fileName.c_str();
    EXPECT_EQ(LoginError(server), NET_ORB_CERTIFICATE_ERROR) << NET_ORB_GetLastErrorDetail();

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
