/*
 * Checks how the application, asset and server configurations read JSON, keep the values and write
 * them back. The values sit behind static calls and outlive a single test, so each test loads what
 * it needs before it reads anything. Two ways of failing are pinned down: the application and
 * server loads replace values one by one and may stop partway, while the asset load replaces both
 * of its tables or neither. The last test makes a save fail in a child process and looks at the
 * file that remains.
 */
#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Config/ServerConfig.h"

#include "Foundation/External/Json/Json.h"
#include "Runtime/Exception.h"
#include "TempDirectory.h"
#include "ZipFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Orrin;
using namespace OrrinTest;

namespace {

// Laid out exactly as Save writes it, with two-space indents, a fixed member order and no line end
// after the last brace. The same text can therefore be the input and the expected output.
const std::string APP_JSON = "{\n"
                             "  \"version\":\"1.0.1\",\n"
                             "  \"release_version\":\"1.0.0\",\n"
                             "  \"routine\":\"quorvel\",\n"
                             "  \"server_config_url\":\"http://127.0.0.1:8080/server_config.json\"\n"
                             "}";

// Covers both forms of a dependency list, filled and empty, since the empty one must be written
// back as [] on one line. "font" is named as a dependency but has no bundle entry, so loading must
// not insist that each dependency exists.
const std::string ASSET_JSON = "{\n"
                               "  \"bundles\":{\n"
                               "    \"ui\":{\n"
                               "      \"path\":\"bundles/ui.bundle\",\n"
                               "      \"depends\":[\n"
                               "        \"common\",\n"
                               "        \"font\"\n"
                               "      ]\n"
                               "    },\n"
                               "    \"common\":{\n"
                               "      \"path\":\"bundles/common.bundle\",\n"
                               "      \"depends\":[]\n"
                               "    }\n"
                               "  },\n"
                               "  \"assets\":{\n"
                               "    \"Assets/Resource/ui/main.prefab\":\"ui\",\n"
                               "    \"Assets/Resource/common/icon.png\":\"common\"\n"
                               "  }\n"
                               "}";

// The explicit string_view selects the text reader. The byte reader takes a span and treats a
// byte-order mark differently, as the port test shows.
DbasePtr Record(const std::string& json) {
    return Json::LoadFrom<Dbase>(std::string_view(json));
}

std::shared_ptr<AssetConfig::Bundle> BundleOf(const std::string& name) {
    return AssetConfig::Bundles()->Get<std::shared_ptr<AssetConfig::Bundle>>(Runtime::Value::From(name));
}

// The test framework builds a new fixture for each test, so files never carry over from one test
// to the next, though loaded configuration values can.
class ConfigTest : public ::testing::Test {
protected:
    TempDirectory dir;
};

} // namespace

TEST_F(ConfigTest, AppConfigRoundTripsByteForByte) {
    WriteAll(dir / "app.json", APP_JSON);
    AppConfig::Load(dir / "app.json");
    EXPECT_EQ(AppConfig::Version(), "1.0.1");
    EXPECT_EQ(AppConfig::ReleaseVersion(), "1.0.0");
    EXPECT_EQ(AppConfig::Routine(), "quorvel");
    EXPECT_EQ(AppConfig::ServerConfigUrl(), "http://127.0.0.1:8080/server_config.json");
    AppConfig::Save(dir / "saved.json");
    EXPECT_EQ(ReadAll(dir / "saved.json"), APP_JSON);
}

TEST_F(ConfigTest, AppConfigWritesItsMembersInTheFixedOrderAndNoneAsNull) {
    // One input covers three cases: a leading byte-order mark is accepted from a file, members may
    // come in another order, and an unknown member such as "extra" is dropped on saving.
    WriteAll(dir / "app.json", "\xEF\xBB\xBF{\"server_config_url\":\"u\",\"version\":\"2\",\"extra\":1}");
    AppConfig::Load(dir / "app.json");
    EXPECT_EQ(AppConfig::Routine(), std::nullopt);
    AppConfig::Save(dir / "app.json");
    EXPECT_EQ(ReadAll(dir / "app.json"), "{\n"
                                         "  \"version\":\"2\",\n"
                                         "  \"release_version\":null,\n"
                                         "  \"routine\":null,\n"
                                         "  \"server_config_url\":\"u\"\n"
                                         "}");
    // Reading the saved file back shows that a written null and an absent member load alike, as no
    // value.
    AppConfig::Load(dir / "app.json");
    EXPECT_EQ(AppConfig::Routine(), std::nullopt);
    EXPECT_EQ(AppConfig::Version(), "2");
}

TEST_F(ConfigTest, AppConfigLoadsPiecewise) {
    AppConfig::Load(*Record(APP_JSON));
    // The version is a text and is taken, then the number 5 is refused as a release version, and
    // the routine after it is never reached. That is why the version is now 9 while the routine is
    // still the one from the first load.
    EXPECT_THROW(AppConfig::Load(*Record("{\"version\":\"9\",\"release_version\":5,\"routine\":\"r\"}")),
                 Runtime::Exception);
    EXPECT_EQ(AppConfig::Version(), "9");
    EXPECT_EQ(AppConfig::Routine(), "quorvel");
    EXPECT_THROW(AppConfig::Load(dir / "missing.json"), Runtime::Exception);
    // The text stops after the colon, so this is a syntax error, unlike the wrong value type
    // above.
    WriteAll(dir / "bad.json", "{\"version\":");
    EXPECT_THROW(AppConfig::Load(dir / "bad.json"), Runtime::Exception);
}

TEST_F(ConfigTest, AssetConfigRoundTripsByteForByte) {
    WriteAll(dir / "asset.json", ASSET_JSON);
    AssetConfig::Load(dir / "asset.json");
    ASSERT_EQ(AssetConfig::Bundles()->Count(), 2);
    auto ui = BundleOf("ui");
    EXPECT_EQ(ui->Name, "ui");
    EXPECT_EQ(ui->Path, "bundles/ui.bundle");
    EXPECT_EQ(ui->Depends, (std::vector<std::optional<std::string>>{"common", "font"}));
    EXPECT_TRUE(BundleOf("common")->Depends.empty());
    EXPECT_EQ(AssetConfig::Assets()->Get<std::string>(
                  Runtime::Value::From(std::string("Assets/Resource/ui/main.prefab"))),
              "ui");
    AssetConfig::Save(dir / "saved.json");
    EXPECT_EQ(ReadAll(dir / "saved.json"), ASSET_JSON);
}

TEST_F(ConfigTest, AssetConfigParsesAllOrNothing) {
    AssetConfig::Load(*Record(ASSET_JSON));
    // Kept from before the failing loads, so that the loop can tell whether the tables were
    // exchanged.
    auto bundles = AssetConfig::Bundles();
    auto assets = AssetConfig::Assets();
    // Each text has one defect: a missing table, a table of the wrong kind, a bundle that is no
    // object or lacks a member, or a value of the wrong type. Several are sound up to the defect,
    // so a load that stored as it parsed would be caught.
    const char* broken[] = {
        R"({"bundles":{}})",
        R"({"assets":{}})",
        R"({"bundles":[],"assets":{}})",
        R"({"bundles":{},"assets":"x"})",
        R"({"bundles":{"b":"not an object"},"assets":{}})",
        R"({"bundles":{"b":{"path":"p"}},"assets":{}})",
        R"({"bundles":{"b":{"depends":[]}},"assets":{}})",
        R"({"bundles":{"b":{"path":"p","depends":"x"}},"assets":{}})",
        R"({"bundles":{"b":{"path":"p","depends":[1]}},"assets":{}})",
        R"({"bundles":{"b":{"path":2,"depends":[]}},"assets":{}})",
        R"({"bundles":{},"assets":{"a":3}})",
    };
    for (const char* json : broken) {
        EXPECT_THROW(AssetConfig::Load(*Record(json)), Runtime::Exception) << json;
        EXPECT_EQ(AssetConfig::Bundles(), bundles) << json;
        EXPECT_EQ(AssetConfig::Assets(), assets) << json;
    }

    // Parse leaves the tables alone; nulls are allowed where texts are.
    Runtime::DictionaryPtr parsedBundles, parsedAssets;
    // The results come back through the last two arguments, and storing them is left to the
    // caller.
    AssetConfig::Parse(*Record(R"({"bundles":{"n":{"path":null,"depends":[null]}},"assets":{"a":null}})"),
                       parsedBundles, parsedAssets);
    EXPECT_EQ(parsedBundles->Count(), 1);
    EXPECT_EQ(AssetConfig::Bundles(), bundles);
}

TEST_F(ConfigTest, ServerConfigTakesA32BitIntegerPort) {
    ServerConfig::Load(*Record(
        R"({"res_server_url":"http://r","notice_url":"http://n","game_ip":"10.0.0.1","game_port":7001})"));
    EXPECT_EQ(ServerConfig::ResServerUrl(), "http://r");
    EXPECT_EQ(ServerConfig::NoticeUrl(), "http://n");
    EXPECT_EQ(ServerConfig::GameIp(), "10.0.0.1");
    EXPECT_EQ(ServerConfig::GamePort(), 7001);

    // The three ports are a text, a fraction and 2^32. The last is a whole number but needs 33
    // bits, and would become 0 if it were merely cut to 32.
    for (const char* port : {"\"7001\"", "7001.5", "4294967296"}) {
        std::string json = std::string(R"({"res_server_url":"http://other","game_port":)") + port + "}";
        EXPECT_THROW(ServerConfig::Load(*Record(json)), Runtime::Exception) << port;
        // Piecewise: the values before the port are already replaced.
        EXPECT_EQ(ServerConfig::ResServerUrl(), "http://other");
        EXPECT_EQ(ServerConfig::GamePort(), 7001);
    }

    // Downloaded bytes go through the byte reader, which refuses a byte-order mark.
    std::string withBom = "\xEF\xBB\xBF{\"game_port\":1}";
    // Apart from the three mark bytes the text is valid JSON, so the mark alone accounts for the
    // refusal.
    EXPECT_THROW(
        Json::LoadFrom<Dbase>(std::span(reinterpret_cast<const uint8_t*>(withBom.data()), withBom.size())),
        Runtime::Exception);
}

TEST_F(ConfigTest, ATornSaveLeavesTheOldFileWhole) {
    std::string path = dir / "app.json";
    WriteAll(path, APP_JSON);
    AppConfig::Load(path);

    // The child may write no file past 64 KiB, so saving a larger configuration fails midway.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process when a write passes the limit. Once it is
        // ignored, the write returns an error instead, which Save can report as an exception.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{65536, 65536};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 200000 characters exceed the 65536 byte limit by themselves, whatever the other members
        // add.
        AppConfig::SetVersion(std::string(200000, 'v'));
        try {
            AppConfig::Save(path);
        } catch (const Runtime::Exception&) {
            // _exit leaves at once without exit handlers or flushing inherited output buffers, so
            // the child does not repeat work that belongs to the parent's test run. Code 3 means
            // the save threw, and 0 below means it went through.
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code to compare, so this must hold before the code is
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadAll(path), APP_JSON);
}
