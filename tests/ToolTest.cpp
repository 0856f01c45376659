// The command-line tool as people and scripts run it: exit codes, outputs, devices that misbehave.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Device/hostile/HostileDocuments.h"
#include "Device/http/DeviceServer.h"
#include "Device/search/Package.h"
#include "support/ToolRun.h"

namespace
{

using namespace TestSupport;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

const Environment kPassword{{"CAPSET_PASSWORD", "dome-1234"}};

Json::Value AsJson(const std::string& text)
{
    Json::Value value;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, &errors)) << text;
    return value;
}

/// A served device that counts its requests.
class Served
{
public:
    explicit Served(std::vector<Device::Fault> faults = {}, bool tls = false,
                    const std::string& profile = "dome")
    {
        std::string error;
        Device::ServerOptions options;
        options.tls = tls;
        options.faults = std::move(faults);
        options.log = [this](const Device::ServedRequest&) { ++requests_; };
        server_ = Device::DeviceServer::Start(Device::DeviceModel::Load(profile, error),
                                              std::move(options), error);
        EXPECT_NE(server_, nullptr) << error;
    }

    /// The address with a user in it.
    [[nodiscard]] std::string Address() const
    {
        std::string url = server_->Url();
        return url.insert(url.find("//") + 2, "admin@");
    }
    [[nodiscard]] std::string Certificate() const { return server_->CertificatePem(); }
    [[nodiscard]] int Requests() const { return requests_; }

private:
    std::atomic<int> requests_ = 0;
    std::unique_ptr<Device::DeviceServer> server_;
};

struct Line
{
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;
    std::string err;
};

void PrintTo(const Line& line, std::ostream* out)
{
    *out << "capset";
    for (const std::string& argument : line.arguments) {
        *out << ' ' << argument;
    }
}

class CommandLines : public testing::TestWithParam<Line>
{
};

TEST_P(CommandLines, EndWithTheirExitCodeAndOneSentence)
{
    const Line& line = GetParam();
    const ToolResult result = RunTool(line.arguments);
    EXPECT_EQ(result.exitCode, line.exitCode) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr(line.out));
    EXPECT_THAT(result.err, HasSubstr(line.err));
    EXPECT_EQ(result.err.empty(), line.err.empty()) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Tool, CommandLines,
    testing::Values(
        Line{{"show", "sim:dome", "ptzability"}, 0, "panSpeed            1..160", ""},
        Line{{"show", "sim:dome"}, 0, "not supported", ""},
        Line{{"show", "sim:recorder"}, 0, "answered", ""},
        Line{{"show", "sim:dome", "WallAbility"}, 1, "", "WallAbility of sim:dome: error 23"},
        Line{{"show", "sim:dome", "PTZAbility", "WallAbility"}, 1, "PTZAbility", "error 23"},
        Line{{"show", "sim:none"}, 1, "", "error 75"},
        Line{{"show", "sim:dome", "PTZAbilty"}, 2, "", "did you mean PTZAbility?"},
        Line{{"show", "sim:dome", "BasicCapability", "--part", "x"}, 2, "", "--part selects"},
        Line{{"show", "sim:dome", "--raw"}, 2, "", "name it"},
        Line{{"show", "192.0.2.1"}, 2, "", "did you mean http://192.0.2.1"},
        Line{{"show", "http://127.0.0.1:9"}, 1, "", "error 7"},
        Line{{"show", "http://admin@127.0.0.1:9"}, 2, "", "CAPSET_PASSWORD"},
        Line{{"show"}, 2, "", "--help"}, Line{{"shw", "sim:dome"}, 2, "", "did you mean show?"},
        Line{{}, 2, "", "a command is missing"}, Line{{"--version"}, 0, "capset ", ""},
        Line{{"show", "--help"}, 0, "whole answer, 15s by default", ""},
        Line{{"show", "--list"}, 0, "PTZAbility", ""},
        Line{{"device", "list"}, 0, "1..16, 33..48", ""},
        Line{{"device", "serve", "none"}, 1, "", "there is no profile"},
        Line{{"device", "serve", "dome", "--fault", "delay"}, 2, "", "delay=2s"},
        Line{{"call", "sim:dome", "GET /TARN/System/time"}, 0, "<Time", ""},
        Line{{"call", "sim:dome", "GET /TARN/none"}, 1, "", "subStatusCode notSupport"},
        Line{{"call", "sim:dome", "GET /TARN/none?format=json"}, 1, "", "errorCode 4194305"},
        Line{{"parse", "PTZAbility", "/none"}, 1, "", "cannot read /none: No such file"},
        Line{{"ptz", "presets", "sim:dome"}, 0, "North gate", ""},
        Line{{"ptz", "presets", "sim:dome", "--channel", "9"}, 1, "", "choose one with --channel"},
        Line{{"ptz", "track", "sim:dome", "--on", "--off"}, 2, "", "--on"},
        Line{{"ptz", "patrols", "sim:alarmhost"}, 1, "", "subStatusCode notSupport"},
        Line{{"ptz"}, 2, "", "capset ptz --help"},
        Line{{"switch", "set", "sim:switch", "rates", "3.uplinkRate=10240"}, 0, "10240", ""},
        Line{{"switch", "set", "sim:switch", "wireless",
              "wirelesssecurity.wpa.sharedkey=Yard bridge kez"},
             0,
             "sharedKey        (hidden)",
             ""},
        Line{{"switch", "wireless", "sim:switch", "--json"}, 0, "\"(hidden)\"", ""},
        Line{{"switch", "wireless", "sim:switch", "--show-secrets"}, 0, "yard bridge key", ""},
        Line{{"switch", "set", "sim:switch", "info", "ipaddress=1"}, 2, "", "ipaddress.ipAddress"},
        Line{{"switch", "set", "sim:switch", "rates", "99.uplinkRate=1"}, 2, "", "1 to 24"},
        Line{{"switch", "set", "sim:switch", "info", "portNum=x"}, 2, "", "does not say a number"},
        Line{{"switch", "set", "sim:switch", "region", "colour=red"}, 2, "", "countryID"},
        Line{{"switch", "set", "sim:switch", "wireless", "channel=999"}, 1, "", "badParameters"},
        Line{{"search", "content", "sim:recorder", "--from", "yesterday"}, 2, "", "is not a time"},
        Line{{"search", "content", "sim:switch"}, 1, "", "error 23"},
        Line{{"search", "content", "sim:recorder", "--track", "9999"}, 1, "", "with --track ID"},
        Line{{"search", "content", "sim:recorder", "--from", "2026-11-20", "--to", "2026-11-19"},
             2,
             "",
             "is later than --to"},
        Line{{"search", "content", "sim:recorder", "--limit", "2", "--json"}, 0, "\"total\": ", ""},
        Line{{"search", "content", "sim:recorder", "--track", "101", "--limit", "1"},
             0,
             "2026-11-17T00:00:00Z  2026-11-17T00:34:39Z",
             ""},
        Line{{"search", "faces", "sim:recorder", "--filter", "a.b=1", "--filter", "a.b.c=2"},
             2,
             "",
             "sets nothing"},
        Line{{"search", "faces", "sim:recorder", "--filter", "Attendance.FDID=1", "--limit", "1"},
             0,
             "totalNumbers",
             ""},
        Line{{"search", "cntent"}, 2, "", "did you mean content?"},
        Line{{"search", "content", "sim:recorder", "--trak", "1"}, 2, "", "did you mean --track?"},
        Line{{"help", "search", "content"}, 0, "Usage: capset search content", ""},
        Line{{"show", "sim:dome", "UserAbility", "--part", "foo"}, 1, "", "there are maxUserNum"},
        Line{{"show", "sim:recorder", "CameraPara", "--channels", "1,2"}, 0, "ChannelEntry 2", ""},
        Line{{"show", "sim:dome", "PTZAbility", "--channel", "7"}, 1, "", "one with --channel N"},
        Line{{"show", "sim:dome", "PTZAbility", "--timeout", "500ms"}, 0, "panSpeed", ""},
        Line{{"show", "sim:dome", "PTZAbility", "--timeout", "1h"}, 2, "", "\"1h\" is not a time"},
        Line{{"parse", "PTZAbility", "/dev/zero"}, 1, "", "/dev/zero is larger than 64 MiB"},
        Line{
            {"search", "faces", "sim:recorder", "--download", "/dev/null"}, 1, "", "not a regular"},
        Line{{"alarm", "arm", "sim:alarmhost", "--subsystem", "1"}, 2, "", "--way"},
        Line{{"alarm", "arm", "sim:alarmhost", "--subsystem", "1", "--way", "away"}, 0, "yes", ""},
        Line{
            {"alarm", "arm", "sim:alarmhost", "--subsystem", "1", "--way", "x"}, 1, "", "error 29"},
        Line{{"alarm", "disarm", "sim:alarmhost", "--subsystem", "1,99"}, 1, "did not follow", ""},
        Line{{"alarm", "silence", "sim:alarmhost", "--detector", "99,1"}, 1, "1  yes", ""},
        Line{{"alarm", "bypass", "sim:alarmhost", "--zone", "900"}, 1, "", "no zone 900"},
        Line{{"alarm", "status", "sim:alarmhost", "zones"}, 0, "zones  64 entries", ""},
        Line{{"alarm", "zones", "sim:alarmhost"}, 0, "Archive door                      4", ""},
        Line{{"alarm", "output", "sim:alarmhost", "--output", "1,99", "--on"},
             1,
             "no output 99",
             ""},
        Line{{"alarm", "log", "sim:alarmhost", "--limit", "1", "--from", "2026-11-20"},
             0,
             "1 of 12 results",
             ""},
        Line{{"device", "list", "--hostile"}, 0, "hostile:entityBomb", ""},
        Line{{"device", "serve", "dome", "--write-certificate", "/none"}, 2, "", "without --tls"},
        Line{{"call", "sim:dome", "GET /TARN/SDK/channels/1?mode=1"}, 0, "1", ""},
        Line{{"switch", "state", "sim:switch", "--limit", "1"}, 0, "1 of 24 results", ""},
        Line{{"search", "targets", "sim:recorder", "--limit", "1", "--filter", "targetType=animal"},
             0,
             "1 of 48 results",
             ""},
        Line{{"search", "captures", "sim:recorder", "--limit", "1", "--filter", "gender=female"},
             0,
             "gender                  female",
             ""},
        Line{{"search", "captures", "sim:recorder", "--filter", "x=1"}, 2, "", "sets nothing"},
        Line{{"alarm", "detectors", "sim:alarmhost"}, 0, "3/1      Temperature abnormal", ""},
        Line{{"alarm", "siren", "sim:alarmhost", "--siren", "1,9", "--on"}, 1, "no siren 9", ""},
        Line{{"alarm", "siren", "sim:alarmhost", "--siren", "9", "--off"}, 1, "", "no siren 9"},
        Line{{"alarm", "siren", "sim:alarmhost", "--siren", "1"}, 2, "", "--on or --off"},
        Line{
            {"alarm", "siren", "sim:hostile:malformed", "--siren", "1", "--on"}, 1, "", "error 11"},
        Line{{"search", "people", "sim:recorder", "--limit", "1"}, 0, "1 of 80 results", ""},
        Line{{"search", "people", "sim:recorder", "--wait", "0"}, 0, "progress  25", ""},
        Line{{"search", "people", "sim:recorder", "--task", "99"}, 1, "", "invalidID"},
        Line{{"search", "faces", "sim:recorder", "--task", "99"}, 2, "", "--download"},
        Line{{"search", "task", "sim:recorder", "12", "pause"}, 0, "paused", ""},
        Line{{"search", "task", "sim:recorder", "12", "resume"}, 1, "", "wrongTaskState"},
        Line{
            {"search", "task", "sim:recorder", "x", "delete"}, 2, "", "not the number of a task"}));

TEST(Tool, AnAddressWithAPasswordIsRefusedAndNeverRepeated)
{
    for (const char* address : {"https://admin:secret@192.0.2.1", "admin:secret@192.0.2.1"}) {
        const ToolResult result = RunTool({"show", address});
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_THAT(result.err, Not(HasSubstr("secret")));
    }
}

TEST(Tool, JsonHoldsEachMemberWithItsType)
{
    const Json::Value basic =
        AsJson(RunTool({"show", "sim:dome", "BasicCapability", "--json"}).out);
    EXPECT_TRUE(basic["answered"].asBool());
    EXPECT_EQ(basic["device"].asString(), "sim:dome");
    const Json::Value& hardware = basic["values"]["HardwareCapability"];
    EXPECT_EQ(hardware["AlarmInPortNum"].asInt(), 2);
    EXPECT_EQ(hardware["SDSupport"], true);
    EXPECT_EQ(hardware["WiFiSupport"], false);
    EXPECT_EQ(hardware["RS485"]["localRs485No"]["max"], 1);
    EXPECT_TRUE(hardware.isMember("sirenNo") && hardware["sirenNo"].isNull());

    const ToolResult refused = RunTool({"show", "sim:dome", "WallAbility", "--json"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(AsJson(refused.out)["error"]["number"], 23);
    EXPECT_TRUE(AsJson(refused.out)["values"].isNull());
}

TEST(Tool, JsonOfAllRecordsLeavesNoneOut)
{
    const Json::Value all = AsJson(RunTool({"show", "sim:dome", "--json"}).out);
    const Json::Value records = AsJson(RunTool({"records", "--json"}).out);
    ASSERT_LT(all.size(), records.size());
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i]["asked"].asBool(), i < all.size()) << i;
        EXPECT_TRUE(i >= all.size() || all[i]["record"] == records[i]["record"]) << i;
        EXPECT_TRUE(i >= all.size() || all[i]["answered"].asBool() != all[i].isMember("error"));
    }
    const ToolResult parsed = RunTool({"show", "sim:dome", "CaptureSearchResult"});
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_THAT(parsed.err, HasSubstr("no query gets CaptureSearchResult"));
}

TEST(Tool, ASavedDocumentReadsAsTheDeviceDid)
{
    for (const char* record : {"BasicCapability", "EventAbility", "AudioVideoCompressInfo"}) {
        const std::string raw = RunTool({"show", "sim:dome", record, "--raw"}).out;
        const std::string read = RunTool({"parse", record, "-", "--json"}, {}, raw).out;
        const std::string shown = RunTool({"show", "sim:dome", record, "--json"}).out;
        EXPECT_EQ(AsJson(read)["values"], AsJson(shown)["values"]);
    }
}

TEST(Tool, ExplainNamesWhatTheRecordPassedOver)
{
    const std::string document =
        "<BasicCapability><HardwareCapability>\n<USBNum>1</USBNum>\n<RS485Num>2</RS485Num>\n"
        "<lasers>3</lasers></HardwareCapability></BasicCapability>";
    const ToolResult explained =
        RunTool({"parse", "BasicCapability", "-", "--explain"}, {}, document);
    EXPECT_EQ(explained.exitCode, 0);
    EXPECT_THAT(explained.out, HasSubstr("HardwareCapability/lasers"));
    EXPECT_THAT(explained.out, HasSubstr("HardwareCapability/USBNum"));
    const ToolResult json =
        RunTool({"parse", "BasicCapability", "-", "--explain", "--json"}, {}, document);
    EXPECT_EQ(AsJson(json.out)["untaken"][0]["path"], "HardwareCapability/USBNum");
    EXPECT_EQ(AsJson(json.out)["untaken"][1]["line"], 4);
    EXPECT_THAT(RunTool({"parse", "BasicCapability", "-"}, {}, document).out,
                HasSubstr("2 elements of the document were passed over"));

    const ToolResult foreign = RunTool({"parse", "PTZAbility", "-"}, {}, document);
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_THAT(foreign.err, HasSubstr("its root element is \"BasicCapability\""));
    EXPECT_THAT(RunTool({"parse", "PTZAbility", "-"}, {}, "<a>\n<b></a>").err, HasSubstr("line 2"));
}

TEST(Tool, OverHttpThePasswordOfTheEnvironmentOpensTheDeviceAndAWrongOneIsTriedOnce)
{
    const Served device;
    const ToolResult good = RunTool({"show", device.Address(), "PTZAbility"}, kPassword);
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_THAT(good.out, HasSubstr("1..160"));

    const int before = device.Requests();
    EXPECT_EQ(RunTool({"show", device.Address()}, {{"CAPSET_PASSWORD", ""}}).exitCode, 2);
    EXPECT_EQ(device.Requests(), before);
    const ToolResult wrong =
        RunTool({"show", device.Address(), "PTZAbility"}, {{"CAPSET_PASSWORD", "wrong"}});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.err, HasSubstr("error 1:"));
    EXPECT_THAT(wrong.err, HasSubstr("tried once"));
    // One challenge and one answer to it.
    EXPECT_LE(device.Requests() - before, 2);
}

TEST(Tool, ACertificateIsTrustedOnlyWhenToldSo)
{
    const Served device({}, true);
    const TemporaryFolder folder;
    const std::string file = folder.File("trusted.pem");
    std::ofstream(file) << device.Certificate();
    const ToolResult untrusted = RunTool({"show", device.Address(), "PTZAbility"}, kPassword);
    EXPECT_EQ(untrusted.exitCode, 1);
    EXPECT_THAT(untrusted.err, HasSubstr("error 147"));
    EXPECT_THAT(untrusted.err, HasSubstr("--ca FILE"));
    const std::vector<std::string> show{"show", device.Address(), "PTZAbility"};
    for (std::vector<std::string> trust :
         {std::vector<std::string>{"--ca", file}, {"--insecure"}}) {
        trust.insert(trust.begin(), show.begin(), show.end());
        const ToolResult result = RunTool(trust, kPassword);
        EXPECT_EQ(result.exitCode, 0) << trust.back() << result.err;
    }
}

struct FaultCase
{
    Device::Fault fault;
    std::string err;
};

TEST(Tool, FaultsOfTheDeviceEndWithTheirOwnSentence)
{
    using Device::FaultKind;
    using namespace std::chrono_literals;
    const std::string path = "/TARN/System";
    const std::vector<FaultCase> cases{
        {{.kind = FaultKind::Drip, .pathPrefix = path, .interval = 200ms, .bytes = 1}, "error 10"},
        {{.kind = FaultKind::Delay, .pathPrefix = path, .interval = 5000ms}, "--timeout"},
        {{.kind = FaultKind::Truncate, .pathPrefix = path, .bytes = 50}, "error 9"},
        {{.kind = FaultKind::Reset, .pathPrefix = path}, "error"},
        {{.kind = FaultKind::ServerError, .pathPrefix = path}, "error"},
        {{.kind = FaultKind::Refuse, .pathPrefix = path, .subStatusCode = "deviceBusy"},
         "subStatusCode deviceBusy"},
    };
    for (const FaultCase& each : cases) {
        const Served device({each.fault});
        const ToolResult result = RunTool(
            {"call", device.Address(), "GET /TARN/System/time", "--timeout", "0.7"}, kPassword);
        EXPECT_EQ(result.exitCode, 1) << result.out;
        EXPECT_THAT(result.err, HasSubstr(each.err));
    }
}

TEST(Tool, AnAddressThatNeverAnswersIsGivenUpAfterTheConnectTimeout)
{
    using namespace std::chrono_literals;
    // Nobody accepts the connections of this listener. Once its queue is full, others wait.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* const raw = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, raw, size), 0);
    ASSERT_EQ(listen(listener, 0) + getsockname(listener, raw, &size), 0);
    std::array<int, 4> queued{};
    for (int& each : queued) {
        each = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        connect(each, raw, size);
    }
    const auto begin = std::chrono::steady_clock::now();
    const ToolResult result =
        RunTool({"show", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)),
                 "--connect-timeout", "300ms", "--timeout", "1m"});
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 30s);
    EXPECT_THAT(result.err, HasSubstr("error 7"));
    std::ranges::for_each(queued, close);
    close(listener);
}

TEST(Tool, ADeviceThatGoesAwayIsNotAskedAgainAndNothingIsLeftOutSilently)
{
    const Served device({{.kind = Device::FaultKind::Unauthorized, .pathPrefix = "/TARN/System"}});
    const ToolResult result = RunTool({"show", device.Address()}, kPassword);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.out, HasSubstr("DeviceCap: error 1:"));
    EXPECT_THAT(result.out, HasSubstr("not asked"));
}

TEST(Tool, ASettingIsSentFromAFileOrTheStandardInput)
{
    const Served device;
    std::string time = RunTool({"call", device.Address(), "GET /TARN/System/time"}, kPassword).out;
    time.replace(time.find("</timeMode>") - 3, 3, "XYZ");
    const ToolResult put = RunTool(
        {"call", device.Address(), "PUT /TARN/System/time", "--body", "-"}, kPassword, time);
    EXPECT_EQ(put.exitCode, 0) << put.err;
    EXPECT_THAT(RunTool({"call", device.Address(), "/TARN/System/time"}, kPassword).out,
                HasSubstr("XYZ</timeMode>"));
}

TEST(Tool, AServedDeviceTellsWhereItIsLogsRequestsAndEndsCleanly)
{
    const TemporaryFolder folder;
    const std::string certificate = folder.File("served.pem");
    ToolProcess server({"device", "serve", "dome", "--tls", "--write-certificate", certificate,
                        "--fault", "stale*1@/TARN/System/time", "--fault", "reset@/none"});
    const std::string out = server.OutputWith("password dome-1234\n");
    const std::size_t at = out.find("https://");
    ASSERT_NE(at, std::string::npos) << out;
    std::string url = out.substr(at, out.find('\n', at) - at);
    url.insert(8, "admin@");
    const ToolResult shown =
        RunTool({"call", url, "GET /TARN/System/time", "--ca", certificate}, kPassword);
    EXPECT_EQ(shown.exitCode, 0) << shown.err;
    server.Signal(SIGTERM);
    const ToolResult ended = server.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_THAT(ended.out, HasSubstr("/TARN/System/time "));
    EXPECT_THAT(ended.out, ContainsRegex("\nstale[*]1@/TARN/System/time +1\nreset@/none +0\n"));
    EXPECT_EQ(ended.err, "");
}

TEST(Tool, AReaderThatGoesAwayIsNoError)
{
    const ToolResult result =
        RunShell("{ \"$CAPSET\" show sim:recorder; echo \"status $?\" >&2; } | head -n 1");
    EXPECT_EQ(result.err, "status 0\n");
    const ToolResult full = RunShell("\"$CAPSET\" show sim:dome > /dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_THAT(full.err, HasSubstr("cannot write"));
}

TEST(Tool, ColoursStandOnlyWhereTheyWereAskedFor)
{
    EXPECT_THAT(RunTool({"show", "sim:dome", "PTZAbility"}).out, Not(HasSubstr("\033")));
    EXPECT_THAT(RunTool({"show", "sim:dome", "PTZAbility", "--color", "always"}).out,
                HasSubstr("\033["));
}

TEST(Tool, TheLibraryLogsOnlyWhenAsked)
{
    const std::vector<std::string> show{"show", "sim:dome", "WallAbility", "--log-level", "error"};
    EXPECT_THAT(RunTool(show).err, HasSubstr("NET_ORB_GetDeviceAbility failed"));
    EXPECT_THAT(RunTool(show).err, Not(HasSubstr(" ms\n")));
    EXPECT_THAT(RunTool({"call", "sim:dome", "GET /TARN/System/time", "--log-level", "info"}).err,
                ContainsRegex("sim:dome  GET /TARN/System/time  [0-9]+ bytes  [0-9.]+ ms\n"));
    EXPECT_THAT(RunTool({"show", "sim:dome", "WallAbility"}).err, Not(HasSubstr("NET_ORB")));
}

class HostileDevices : public testing::TestWithParam<std::size_t>
{
};

TEST_P(HostileDevices, NeitherCrashItNorReachTheTerminal)
{
    const std::string device =
        "sim:hostile:" + std::string(Device::HostileCases()[GetParam()].name);
    const std::vector<std::vector<std::string>> others{
        {"ptz", "presets", device},
        {"search", "faces", device, "--limit", "200"},
        {"alarm", "status", device, "zones", "--json"},
        {"call", device, "GET /TARN/System/capabilities", "--json"}};
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"show", device, "BasicCapability", "EventAbility", "PTZAbility",
                                   "DeviceCap", "--explain"},
          {"show", device, "BasicCapability", "SmartCap", "--json"},
          others[GetParam() % others.size()]}) {
        const ToolResult result = RunTool(command);
        EXPECT_LE(result.exitCode, 1) << device << ": " << result.err.substr(0, 2000);
        for (const std::string* text : {&result.out, &result.err}) {
            EXPECT_EQ(text->find('\033'), std::string::npos) << device;
            EXPECT_EQ(text->find('\0'), std::string::npos) << device;
        }
        if (command.back() == "--json") {
            AsJson(result.out);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tool, HostileDevices,
                         testing::Range<std::size_t>(0, Device::HostileCases().size()),
                         [](const auto& each) {
                             return std::string(Device::HostileCases()[each.param].name);
                         });

TEST(Tool, ADownloadThatIsInterruptedLeavesNoFile)
{
    const TemporaryFolder folder;
    const Served slow({{.kind = Device::FaultKind::Delay,
                        .pathPrefix = "/TARN/SDT/Face",
                        .interval = std::chrono::milliseconds(20000)}});
    for (const int signal : {SIGINT, SIGQUIT, SIGUSR1, SIGXFSZ}) {
        const int before = slow.Requests();
        ToolProcess download(
            {"search", "captures", slow.Address(), "--download", folder.File("faces.bin")},
            kPassword);
        for (int i = 0; i < 1000 && slow.Requests() < before + 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        download.Signal(signal);
        EXPECT_EQ(download.Wait().exitCode, 128 + signal);
        EXPECT_TRUE(folder.IsEmpty());
    }
    EXPECT_EQ(RunTool({"search", "captures", "sim:switch", "--download", folder.File("faces.bin")})
                  .exitCode,
              1);
    EXPECT_TRUE(folder.IsEmpty());
    EXPECT_THAT(RunTool({"search", "captures", "sim:dome", "--download", folder.File("a/b")}).err,
                HasSubstr("No such file"));
}

TEST(Tool, ADownloadReplacesOnlyARegularFileAndOnlyWhenItIsComplete)
{
    const ToolResult result = RunShell(
        "cd \"$FOLDER\" && echo old > kept && chmod 640 kept && ln -s kept link && mkfifo pipe\n"
        "get() { \"$CAPSET\" search captures sim:recorder --download \"$1\" >/dev/null 2>&1; }\n"
        // Less room than the package needs.
        "(trap '' XFSZ; ulimit -f 1; get kept); echo $? $(cat kept) $(ls)\n"
        "get link; echo $? $(cat link)\n"
        "get pipe; echo $? $(stat -c %F pipe)\n"
        "get kept; echo $? $(stat -c '%a %F' kept) $(ls)");
    EXPECT_EQ(result.out,
              "1 old kept link pipe\n"
              "1 old\n"
              "1 fifo\n"
              "0 640 regular file kept link pipe\n")
        << result.err;
}

TEST(Tool, ATaskThatIsInterruptedOrFailsTellsHowToTakeItUpAgain)
{
    const Environment password{{"CAPSET_PASSWORD", "recorder-1234"}};
    const TemporaryFolder folder;
    const std::string file = folder.File("people.bin");
    const Served recorder({{.kind = Device::FaultKind::Truncate,
                            .pathPrefix = "/TARN/SDT/HFPD/search/",
                            .times = 1,
                            .bytes = 2000000}},
                          false, "recorder");
    const std::vector<std::string> search{"search", "people", recorder.Address(), "--download",
                                          file};
    const ToolResult broken = RunTool(search, password);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_THAT(broken.err, HasSubstr("error 9"));
    EXPECT_THAT(broken.err, HasSubstr("continue it with --task 100\n"));
    EXPECT_FALSE(std::filesystem::exists(file));

    std::vector<std::string> again = search;
    again.insert(again.end(), {"--task", "100"});
    EXPECT_THAT(RunTool(again, password).out, HasSubstr("bytes  3145728"));
    std::filesystem::remove(file);

    const int before = recorder.Requests();
    again.back() = "15";
    ToolProcess slow(again, password);
    for (int i = 0; i < 1000 && recorder.Requests() < before + 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    slow.Signal(SIGINT);
    const ToolResult interrupted = slow.Wait();
    EXPECT_EQ(interrupted.exitCode, 128 + SIGINT);
    EXPECT_EQ(interrupted.err,
              "capset: interrupted; the device keeps task 15; continue it with --task 15\n");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Tool, PagesOfASearchAddUpToItsTotal)
{
    std::vector<std::string> search{"search", "content", "sim:recorder", "--track",
                                    "101",    "--json",  "--max"};
    search.emplace_back("7");
    const Json::Value small = AsJson(RunTool(search).out)["values"]["matches"];
    search.back() = "1000";
    const Json::Value large = AsJson(RunTool(search).out)["values"]["matches"];
    EXPECT_GT(small.size(), 14u);
    EXPECT_EQ(small, large);
    search.insert(search.end(), {"--limit", "10"});
    EXPECT_EQ(AsJson(RunTool(search).out)["values"]["matches"].size(), 10u);
}

TEST(Tool, OverTlsCommandsChangeTheDeviceAndDownloadsComeWhole)
{
    const Served host({}, true, "alarmhost");
    const Environment password{{"CAPSET_PASSWORD", "alarmhost-1234"}};
    const auto on = [](const Served& device, std::vector<std::string> words) {
        words.insert(words.begin() + 2, device.Address());
        words.emplace_back("--insecure");
        return words;
    };
    const ToolResult armed =
        RunTool(on(host, {"alarm", "arm", "--subsystem", "1,2", "--way", "stay"}), password);
    EXPECT_EQ(armed.exitCode, 0) << armed.err;
    EXPECT_THAT(RunTool(on(host, {"alarm", "status", "subsystems"}), password).out,
                testing::ContainsRegex("1  Entrance hall .*stay"));
    // Detectors are commanded one by one: one that is missing does not keep the next from it.
    RunTool(on(host, {"alarm", "silence", "--detector", "99,1"}), password);
    EXPECT_THAT(RunTool(on(host, {"alarm", "detectors"}), password).out,
                testing::ContainsRegex("1  Hall smoke .*silenced"));

    const Served recorder({}, true, "recorder");
    const TemporaryFolder folder;
    const std::string file = folder.File("packed.bin");
    for (const char* what : {"captures", "faces"}) {
        const ToolResult saved =
            RunTool(on(recorder, {"search", what, "--json", "--download", file}),
                    {{"CAPSET_PASSWORD", "recorder-1234"}});
        EXPECT_EQ(saved.exitCode, 0) << saved.err;
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        EXPECT_TRUE(Device::IsWholePackage(bytes)) << what;
        EXPECT_EQ(AsJson(saved.out)["values"]["bytes"].asUInt64(), bytes.size());
        std::filesystem::remove(file);
    }
}

TEST(Tool, OnATerminalThePasswordIsAskedForUnseenAndALongWaitShows)
{
    const Served slow({{.kind = Device::FaultKind::Delay,
                        .pathPrefix = "/TARN/SDK/deviceAbility",
                        .interval = std::chrono::milliseconds(2000)}});
    const ToolResult result = RunShell(
        "export LC_ALL=C; out=${FOLDER}out; n=0\n"
        "{ until grep -q 'Password of' \"$out\" || [ $((n += 1)) -gt 600 ]; do sleep 0.05; done\n"
        "  echo dome-1234; } |\n"
        "  script -qefc \"$CAPSET show " +
        slow.Address() +
        " PTZAbility\" \"$out\" >/dev/null\n"
        "code=$?; cat \"$out\"; exit $code");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("Password of admin at http://"));
    EXPECT_THAT(result.out, HasSubstr("panSpeed"));
    EXPECT_THAT(result.out, HasSubstr("\r/ "));
    EXPECT_THAT(result.out, Not(HasSubstr("dome-1234")));
}

TEST(Tool, ARefusalIsJsonForAProgram)
{
    const ToolResult refused =
        RunTool({"alarm", "arm", "sim:alarmhost", "--subsystem", "77", "--way", "away", "--json"});
    EXPECT_EQ(refused.exitCode, 1);
    const Json::Value value = AsJson(refused.out);
    EXPECT_FALSE(value["answered"].asBool());
    EXPECT_TRUE(value["values"].isNull());
    EXPECT_EQ(value["error"]["number"].asInt(), 29);
    EXPECT_EQ(value["status"]["subStatusCode"].asString(), "invalidID");
}

/// A command of a document and the output that the document shows; "..." ends what is shown.
struct Shown
{
    std::string command;
    std::string output;
    bool isWhole = true;
};

std::vector<Shown> CommandsShownIn(const std::string& file)
{
    std::vector<Shown> all;
    bool isConsole = false;
    std::ifstream document(file);
    for (std::string line; std::getline(document, line);) {
        if (line.starts_with("```")) {
            isConsole = line == "```console";
        } else if (isConsole && line.starts_with("$ ")) {
            all.push_back({line.substr(2), {}});
        } else if (isConsole && !all.empty() && line.ends_with("...")) {
            all.back().isWhole = false;
        } else if (isConsole && !all.empty()) {
            all.back().output += line + "\n";
        }
    }
    std::erase_if(all, [](const Shown& each) {
        return each.output.empty() || !each.command.starts_with("capset ");
    });
    return all;
}

TEST(Tool, PrintsWhatTheDocumentsShow)
{
    for (const char* document : {"/README.md", "/docs/capset.md"}) {
        const std::vector<Shown> all = CommandsShownIn(SOURCE_FOLDER + std::string(document));
        EXPECT_FALSE(all.empty()) << document;
        for (const Shown& each : all) {
            const std::string printed =
                RunShell("capset() { \"$CAPSET\" \"$@\"; }\n{ " + each.command + "\n} 2>&1").out;
            EXPECT_EQ(each.isWhole ? printed : printed.substr(0, each.output.size()), each.output)
                << document << ": " << each.command;
        }
    }
}

}  // namespace
