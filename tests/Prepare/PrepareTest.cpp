/*
 * Runs the start-up process of Prepare end to end, from installing the packaged files and fetching
 * patches to the notice or the message box. The fixture keeps a game tree in a temporary folder
 * and serves configuration, version list and patches from an HTTP server on its own thread. A test
 * first arranges files and routes, then calls Start, which brings the host up and creates the
 * task, and steps frames with RunUntil until a window state or file appears. The results are read
 * from the installed tree, the box text, the collected error log and the completion count.
 * StopHost between two starts imitates a restart, since the files on disk stay.
 */
#include "Prepare/Prepare.h"
#include "Prepare/UI/PrepareWindow.h"

#include "Config/AppConfig.h"
#include "Config/AssetConfig.h"
#include "Corlib/Corlib.h"
#include "Corlib/FileSystem/FileSystem.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/External/ZipFile/ZipFile.h"
#include "Foundation/GameThreadQueue.h"
#include "Foundation/Global.h"
#include "Foundation/Hash.h"
#include "Foundation/PathUtil.h"
#include "TempDirectory.h"
#include "ZipFixtures.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/NetworkReachability.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Orrin;
namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, because an ofstream doesn't make them. Binary mode keeps the
// bytes as given, which archives passed through here depend on, and an existing file is replaced.
void WriteFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// The patch server's archives are made by the xz tool in its ".lzma" format.
void CompressLzma(const std::string& source, const std::string& dest) {
    // The result goes to a file by redirection, and the function returns void because ASSERT_EQ
    // can't be used in one that returns a value. The single quotes keep a path with spaces in one
    // piece; a path that itself holds a single quote would end the quoting early.
    std::string command = "xz --format=lzma --keep --stdout '" + source + "' > '" + dest + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// A file that can't be opened reads as an empty string, so a test may poll for a file's text
// before the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The start-up window's template, as the application's built-in resources carry it.
const char* WINDOW_TEMPLATE =
    R"({"name": "builtin", "assets": {"PrepareWindow": {"type": "GameObject", "object": {
    "name": "PrepareWindow",
    "components": [{"type": "RectTransform"},
        {"type": "PrepareWindow", "PromptText": "Prompt#ScribaVell", "ProgressGo": "Progress",
         "ProgressSlider": "Progress/Bar#Slider", "ProgressSliderText": "Progress/Percent#ScribaVell",
         "NoticePanel": "Notice", "NoticeContent": "Notice/Content#ScribaVell", "NoticeButton": "Notice/Ok#Button",
         "MessageBoxPanel": "Box", "MessageBoxContent": "Box/Content#ScribaVell", "MessageBoxButton": "Box/Ok#Button"}],
    "children": [
        {"name": "Prompt", "components": [{"type": "RectTransform"}, {"type": "ScribaVell"}]},
        {"name": "Progress", "active": false, "children": [
            {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
            {"name": "Percent", "components": [{"type": "RectTransform"}, {"type": "ScribaVell"}]}]},
        {"name": "Notice", "active": false, "children": [
            {"name": "Content", "components": [{"type": "RectTransform"}, {"type": "ScribaVell"}]},
            {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]},
        {"name": "Box", "active": false, "children": [
            {"name": "Content", "components": [{"type": "RectTransform"}, {"type": "ScribaVell"}]},
            {"name": "Ok", "components": [{"type": "RectTransform"}, {"type": "Button"}]}]}
    ]}}}})";

// One game on disk and its resource server on the loopback address, started the way the host does.
class PrepareTest : public ::testing::Test {
protected:
    // Order matters here: the engine is reset before its paths are set, and the port is bound
    // before Package and Serve run, since both write URLs that contain it. The host itself isn't
    // started, so a test can still change the package, routes or network state before Start.
    void SetUp() override {
        Engine::Application::ResetEngine();
        Engine::Application::set_dataPath((root_ / "app").string());
        Engine::Application::set_persistentDataPath((root_ / "persistent").string());
        Engine::Application::set_temporaryCachePath((root_ / "temp").string());
        Engine::Application::set_internetReachability(
            Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        WriteFile(root_ / "app/Resources/bundle.json", WINDOW_TEMPLATE);

        port_ = server_.bind_to_any_port("127.0.0.1");
        // One handler covers the whole path space and looks the path up at request time, so a
        // route added or changed while the server runs takes effect on the next request. Unknown
        // paths get a 404.
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(routesMutex_);
            auto it = routes_.find(req.path);
            if (it == routes_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // The socket is already bound, so the port is known here while the blocking accept loop
        // runs on its own thread.
        serverThread_ = std::thread([this] { server_.listen_after_bind(); });

        Package("r1", "1.0.0", {{"main.lua", "return 1"}, {"lib/util.lua", "return 2"}});
        Serve("/server.json", R"({"res_server_url": ")" + Url("/res") + R"(", "notice_url": ")" +
                                  Url("/notice.json") + R"(", "game_ip": "127.0.0.1", "game_port": 7000})");
        Serve("/notice.json", R"({"content": "欢迎"})");
        // The latest version equals the packaged one, so a test that leaves this route alone needs
        // no patch and goes straight on to the notice.
        Serve("/res/version.json", R"({"latest_version": "1.0.0"})");
        // Gathers error-level messages, one per line. Tests compare the result with an empty
        // string, search it for an expected text, or print it when a wait fails.
        logId_ = Diagnostics::AddLogMessageListener([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) {
                std::lock_guard lock(routesMutex_);
                errors_ += text + "\n";
            }
        });
    }

    // The listener goes first, as it holds a pointer to this fixture. stop() has to come before
    // join(), because the server thread stays in listen_after_bind until the server is told to
    // stop.
    void TearDown() override {
        Diagnostics::RemoveLogMessageListener(logId_);
        StopHost();
        server_.stop();
        serverThread_.join();
        Engine::Application::ResetEngine();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Replaces the body if the path is already served. The lock is needed because the server
    // thread reads the same map.
    void Serve(const std::string& path, std::string body) {
        std::lock_guard lock(routesMutex_);
        routes_[path] = std::move(body);
    }

    // Rebuilds the application's own data folder from nothing, so scripts of an earlier package
    // don't linger. The installed copy under persistent/ isn't touched: calling this between two
    // starts plays the part of a newly shipped application over an existing installation.
    void Package(const std::string& release, const std::string& version,
                 std::map<std::string, std::string> scripts) {
        fs::path data = root_ / "app/assets/assets";
        fs::remove_all(data);
        WriteFile(data / "app.json", R"({"version":")" + version + R"(","release_version":")" + release +
                                         R"(","routine":"fallback","server_config_url":")" +
                                         Url("/server.json") + R"("})");
        WriteFile(
            data / "asset.json",
            R"({"bundles":{"base":{"path":"/data/bundles/base.bundle","depends":[]}},"assets":{"Assets/Resource/a":"base"}})");
        for (const auto& [name, text] : scripts)
            WriteFile(data / "script" / name, text);
    }

    // A patch as the resource server keeps it: the tree zipped, then LZMA-compressed; returns its MD5.
    std::string Patch(const std::string& from, const std::string& to,
                      std::map<std::string, std::string> files) {
        fs::path tree = root_ / ("patch-" + from + "-" + to);
        for (const auto& [name, text] : files)
            WriteFile(tree / name, text);
        std::string zip = tree.string() + ".zip";
        std::string lzma = tree.string() + ".lzma";
        ZipFile::Pack(tree.string(), zip, CompressionMethod::Deflated);
        CompressLzma(zip, lzma);
        // The served name has the versions with underscores: from 1.0.0 to 1.0.1 gives
        // patch_1_0_0_to_1_0_1. The process builds the same name from the version list, so the two
        // must agree.
        std::string name = "patch_" + Underscored(from) + "_to_" + Underscored(to);
        Serve("/res/" + name, ReadFile(lzma));
        // The digest is taken over the compressed file, the bytes that are actually downloaded,
        // and not over the zip inside it.
        return Hash::ComputeFileHex(lzma);
    }
    static std::string Underscored(std::string v) {
        std::replace(v.begin(), v.end(), '.', '_');
        return v;
    }

    // What the start-up component does before it starts the process.
    void StartHost() {
        GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        Core::FileSystem::Init();
        // The writable folders have to exist before they are mounted below; on a second start they
        // are already there and keep their content.
        for (const auto& dir : {Global::LocalPath(), Global::CachePath(), Global::LuaDir()})
            if (!fs::is_directory(dir))
                PathUtil::CreateDirectory(dir);
        Core::FileSystem::Mount(Global::DataPath(), Global::DataMountPath, false, true);
        Core::FileSystem::Mount(Global::LocalPath(), Global::LocalMountPath, true, true);
        Core::FileSystem::Mount(Global::CachePath(), Global::CacheMountPath, true, true);
        Core::FileSystem::Mount(Global::LuaDir(), Global::LuaMountDir, true, true);
        auto uiRoot = Engine::GameObject::Create("UIRoot");
        Engine::GameObject::Create("Prepare")->get_transform()->SetParent(uiRoot->get_transform(), false);
        running_ = true;
    }
    // Does nothing when no host is running, so a test may stop the host itself and TearDown can
    // still call this.
    void StopHost() {
        if (!running_)
            return;
        // The task came from prepare_->Run, so it is dropped before the object it works on, and
        // both go before the services they use are shut down.
        task_ = Engine::Task();
        prepare_.reset();
        Core::FileSystem::Shutdown();
        Core::Corlib::Shutdown();
        GameThreadQueue::Shutdown();
        // The reset also covers the engine's paths, so they are set again to the same folders; the
        // next Start then finds the files this run left behind.
        Engine::Application::ResetEngine();
        Engine::Application::set_dataPath((root_ / "app").string());
        Engine::Application::set_persistentDataPath((root_ / "persistent").string());
        Engine::Application::set_temporaryCachePath((root_ / "temp").string());
        running_ = false;
    }

    void Start() {
        StartHost();
        // Counted afresh for each start, so a check for 1 means this run handed over once,
        // whatever earlier runs did.
        completed_ = 0;
        prepare_ = Prepare::CreateInstance();
        task_ = prepare_->Run([this] { ++completed_; });
    }

    // Frames until `done` holds (or the process ends); false when it never did.
    template <class Done> bool RunUntil(Done done, int maxFrames = 5000) {
        // Two limits end the wait: the frame count, and 30 seconds of real time in case single
        // frames are slow.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int i = 0; i < maxFrames && std::chrono::steady_clock::now() < deadline; ++i) {
            if (done())
                return true;
            // One step resumes the task, runs what was queued for the game thread, then advances
            // the engine by 0.02 s. The condition is tested before each step, so the caller sees
            // the state right after the step that fulfilled it.
            task_.Resume();
            GameThreadQueue::Update();
            Engine::Application::RunFrame(0.02f);
            // Frames here take almost no real time, while downloads do. Sleeping 1 ms on every
            // eighth frame (i = 7, 15, ...) gives the other threads a chance to work; a full 5000
            // frames contain 625 such pauses.
            if (i % 8 == 7)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static std::shared_ptr<PrepareWindow> Window() { return PrepareWindow::Instance(); }
    // False while there is no window, so it can serve as a wait condition from the first frame on.
    static bool BoxShown() {
        auto w = Window();
        return w && w->MessageBoxPanel->get_activeSelf();
    }
    static bool NoticeShown() {
        auto w = Window();
        return w && w->NoticePanel->get_activeSelf();
    }
    // Reads through the window without a null check, so it is for use after a wait for BoxShown
    // has succeeded.
    static std::string BoxText() { return Window()->MessageBoxContent->get_text(); }

    // Runs until the notice is up, confirms it, and checks the hand-over.
    void ConfirmNotice() {
        ASSERT_TRUE(RunUntil(NoticeShown)) << errors_;
        EXPECT_EQ(Window()->NoticeContent->get_text(), "欢迎");
        // The completion callback runs inside Press: the count is checked before another frame is
        // stepped. The task itself finishes in later frames, hence the second wait.
        Window()->NoticeButton->Press();
        EXPECT_EQ(completed_, 1);
        ASSERT_TRUE(RunUntil([&] { return task_.IsDone(); }));
        EXPECT_FALSE(Window()) << "the window is gone once the frame has ended";
    }

    fs::path Installed(const std::string& relative) const {
        return root_ / "persistent/local/assets" / relative;
    }
    // Skips the 11 characters of the key, colon and opening quote, then takes the text up to the
    // next quote. In {"version":"1.0.0",... the key starts at 1, the value at 12 and the closing
    // quote is at 17, so 5 characters are taken. The quote before the word keeps release_version
    // from matching. A missing file gives an empty string.
    std::string InstalledVersion() const {
        std::string text = ReadFile(Installed("app.json"));
        auto at = text.find("\"version\":\"");
        return at == std::string::npos ? "" : text.substr(at + 11, text.find('"', at + 11) - at - 11);
    }

    TempDirectory temp_;
    // Initialised from temp_, so it must stay declared after it.
    const fs::path root_{temp_.Path()};
    httplib::Server server_;
    int port_ = 0;
    std::thread serverThread_;
    // Guards routes_, which the test thread writes and the server thread reads; the log listener
    // also takes it when it appends to errors_.
    std::mutex routesMutex_;
    std::map<std::string, std::string> routes_;
    std::string errors_;
    Diagnostics::ListenerId logId_ = 0;
    bool running_ = false;
    std::shared_ptr<Prepare> prepare_;
    // Declared after prepare_, so it is destroyed first should both still be set.
    Engine::Task task_;
    int completed_ = 0;
};

} // namespace

TEST_F(PrepareTest, FirstStartInstallsThePackageAndHandsOverAtTheNotice) {
    Start();
    ConfirmNotice();
    EXPECT_EQ(ReadFile(Installed("script/main.lua")), "return 1");
    EXPECT_EQ(ReadFile(Installed("script/lib/util.lua")), "return 2");
    EXPECT_EQ(InstalledVersion(), "1.0.0");
    EXPECT_TRUE(fs::exists(Installed("asset.json")));
    EXPECT_EQ(errors_, "");
}

// The version is 1.0.0 in both packages and only the release differs, so the release alone has to
// trigger the second installation. The extra script is the marker: it survives a start that
// installs nothing and disappears when the tree is replaced.
TEST_F(PrepareTest, InstallRunsAgainOnlyForAnotherRelease) {
    Start();
    ConfirmNotice();
    WriteFile(Installed("script/local-only.lua"), "kept");
    StopHost();

    Start();
    ConfirmNotice();
    EXPECT_TRUE(fs::exists(Installed("script/local-only.lua"))) << "same release: nothing is installed again";
    StopHost();

    Package("r2", "1.0.0", {{"main.lua", "return 'r2'"}});
    Start();
    ConfirmNotice();
    EXPECT_FALSE(fs::exists(Installed("script/local-only.lua"))) << "a new release replaces the whole tree";
    EXPECT_EQ(ReadFile(Installed("script/main.lua")), "return 'r2'");
}

TEST_F(PrepareTest, AChainOfPatchesBringsTheTreeToTheLatestVersion) {
    std::string md5a = Patch(
        "1.0.0", "1.0.1",
        {{"script/main.lua", "return 'patched'"},
         {"asset.json",
          R"({"bundles":{"base":{"path":"/local/assets/base.bundle","depends":["dep"]},"dep":{"path":"/local/assets/dep.bundle","depends":[]}},"assets":{"Assets/Resource/a":"base"}})"},
         {"base.bundle", "b1"},
         {"myasset.json", "never copied"}});
    // This patch carries no script folder, so the scripts from the first patch must still be in
    // place afterwards. Its table lists no bundles either and just points the asset at "dep",
    // which the first patch introduced.
    std::string md5b = Patch("1.0.1", "1.0.2",
                             {{"extra/data.txt", "more"},
                              {"asset.json", R"({"bundles":{},"assets":{"Assets/Resource/a":"dep"}})"}});
    // The list may give a digest in upper case while the computed one is in lower case; the first
    // patch must be accepted all the same.
    for (auto& c : md5a)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An entry maps a version to "next version|digest|size in bytes". From 1.0.0 the chain leads
    // to 1.0.1 and from there to 1.0.2, the latest. The sizes are fixed numbers, not measured from
    // the archives.
    Serve("/res/version.json", R"({"latest_version":"1.0.2","1.0.0":"1.0.1|)" + md5a +
                                   R"(|900","1.0.1":"1.0.2|)" + md5b + R"(|600"})");

    Start();
    ConfirmNotice();
    EXPECT_EQ(errors_, "");
    EXPECT_EQ(InstalledVersion(), "1.0.2");
    EXPECT_EQ(ReadFile(Installed("script/main.lua")), "return 'patched'");
    EXPECT_FALSE(fs::exists(Installed("script/lib/util.lua")))
        << "a patch with scripts replaces the script tree";
    EXPECT_EQ(ReadFile(Installed("extra/data.txt")), "more");
    EXPECT_FALSE(fs::exists(Installed("myasset.json")));
    // The last patch's table keeps "dep" (now holding the asset) and drops "base", which nothing uses.
    std::string assets = ReadFile(Installed("asset.json"));
    EXPECT_NE(assets.find("\"dep\""), std::string::npos) << assets;
    EXPECT_EQ(assets.find("\"base\""), std::string::npos) << assets;
    // Neither the downloaded patch nor the zip beside it stays in the cache once the patch has
    // been applied.
    EXPECT_FALSE(fs::exists(root_ / "temp/cache/download/patch_1_0_0_to_1_0_1"));
    EXPECT_FALSE(fs::exists(root_ / "temp/cache/download/patch_1_0_0_to_1_0_1.zip"));
}

// All cases run in one fixture and share the installed tree. That works because no case gets as
// far as raising the version: each one starts again from 1.0.0, the version its patch route and
// list entry are written for.
TEST_F(PrepareTest, FailuresEndInTheBoxThatQuits) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string box; // {url} stands for the failing URL
        const char* url;
    };
    const std::string badMd5 = std::string(32, '0');
    std::vector<Case> cases = {
        {"no chain to the latest version",
         [this] { Serve("/res/version.json", R"({"latest_version":"2.0.0"})"); },
         "无法更新到最新版本, 请前往应用商店下载最新版本", nullptr},
        {"wrong digest",
         [&] {
             // The returned digest is dropped on purpose. The archive is sound, so the digest of
             // 32 zeros in the list is the reason for the failure.
             Patch("1.0.0", "1.0.1", {{"asset.json", R"({"bundles":{},"assets":{}})"}});
             Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1|)" + badMd5 + R"(|10"})");
         },
         "下载文件失败. 路径:{url}", "/res/patch_1_0_0_to_1_0_1"},
        {"corrupt archive",
         [this] {
             // The list entry leaves the digest empty, which lets the bytes through to the
             // decompression step, whose box text is the one expected here.
             Serve("/res/patch_1_0_0_to_1_0_1", "not an lzma stream at all");
             Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1||10"})");
         },
         "解压文件失败.", nullptr},
        {"patch that is not a zip archive",
         [this] {
             // Here the LZMA layer is valid and only its content is wrong, so decompression
             // succeeds and a later step fails, with a different text in the box.
             WriteFile(root_ / "notzip.bin", "this is not a zip archive");
             CompressLzma((root_ / "notzip.bin").string(), (root_ / "notzip.lzma").string());
             Serve("/res/patch_1_0_0_to_1_0_1", ReadFile(root_ / "notzip.lzma"));
             Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1||10"})");
         },
         "更新游戏失败.", nullptr},
        {"missing server configuration",
         [this] {
             // Serve can only set a route, so this one is erased directly, under the same lock.
             // The server then answers 404.
             std::lock_guard lock(routesMutex_);
             routes_.erase("/server.json");
         },
         "下载文件失败. 路径:{url}", "/server.json"},
        {"version file that is not JSON", [this] { Serve("/res/version.json", "<html>"); },
         "下载文件失败. 路径:{url}", "/res/version.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        Start();
        ASSERT_TRUE(RunUntil(BoxShown)) << errors_;
        std::string expected = c.box;
        if (c.url)
            expected.replace(expected.find("{url}"), 5, Url(c.url));
        EXPECT_EQ(BoxText(), expected);
        EXPECT_FALSE(Engine::Application::get_quitRequested());
        Window()->MessageBoxButton->Press();
        EXPECT_TRUE(Engine::Application::get_quitRequested());
        // The condition never holds, so this steps 20 more frames to give the task the opportunity
        // to go on after the button; it must neither complete nor finish.
        RunUntil([] { return false; }, 20);
        EXPECT_EQ(completed_, 0);
        EXPECT_FALSE(task_.IsDone()) << "the process parks in the box for good";
        StopHost();
        // Puts back the two routes the cases change. The patch route can stay, because it isn't
        // requested unless the version list names it.
        Serve("/server.json", R"({"res_server_url": ")" + Url("/res") + R"(", "notice_url": ")" +
                                  Url("/notice.json") + R"(", "game_ip": "127.0.0.1", "game_port": 7000})");
        Serve("/res/version.json", R"({"latest_version": "1.0.0"})");
    }
}

TEST_F(PrepareTest, AHostileEntryNameWritesNothing) {
    // A zip whose entry climbs out of the unpack folder, built by hand: a stored file named "../evil".
    fs::path tree = root_ / "hostile";
    WriteFile(tree / "good.txt", "fine");
    std::string zip = (root_ / "hostile.zip").string();
    ZipFile::Pack(tree.string(), zip, CompressionMethod::Stored);
    std::string bytes = ReadFile(zip);
    // Both names are 8 characters long, so the lengths and offsets recorded in the zip remain
    // right. The name occurs in the entry's own header and again in the central directory, which
    // is why the loop goes on after the first match. Stored entries keep their data uncompressed,
    // and the CRC covers that data and not the name.
    for (size_t at = bytes.find("good.txt"); at != std::string::npos; at = bytes.find("good.txt", at + 1))
        bytes.replace(at, 8, "../evil1");
    WriteFile(zip, bytes);
    std::string lzma = (root_ / "hostile.lzma").string();
    CompressLzma(zip, lzma);
    Serve("/res/patch_1_0_0_to_1_0_1", ReadFile(lzma));
    Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1||10"})");

    Start();
    ASSERT_TRUE(RunUntil(BoxShown)) << errors_;
    EXPECT_EQ(BoxText(), "解压文件失败.");
    EXPECT_NE(errors_.find("../evil1"), std::string::npos) << errors_;
    // Patches are unpacked into a folder ending in _dir under temp/cache/download, so this is
    // where "../evil1" would land if it were followed.
    EXPECT_FALSE(fs::exists(root_ / "temp/cache/download/evil1"));
    EXPECT_EQ(InstalledVersion(), "1.0.0");
}

TEST_F(PrepareTest, ADamagedPatchStopsInItsBoxWithNothingOfItInstalled) {
    const std::string assets = R"({"bundles":{},"assets":{}})";
    // The two files are overwritten by each call, so the bytes are returned and each case holds
    // its own copy before the loop starts.
    auto lzmaOf = [&](const std::vector<OrrinTest::RawEntry>& entries) {
        std::string zip = (root_ / "damaged.zip").string();
        std::string lzma = (root_ / "damaged.lzma").string();
        OrrinTest::MakeRawZipOf(zip, entries);
        CompressLzma(zip, lzma);
        return ReadFile(lzma);
    };
    // Each patch also carries a sound file that would be installed if the patch were applied.
    auto patchWith = [&](OrrinTest::RawEntry damaged) {
        return lzmaOf({{"asset.json", assets, std::nullopt, std::nullopt},
                       {"script/good.lua", "return 'good'", std::nullopt, std::nullopt},
                       std::move(damaged)});
    };
    // The true checksum of the 5-byte text. Cases that misstate the size keep it, so the size is
    // their one false value; the CRC case flips its lowest bit.
    const uint32_t crc = OrrinTest::Crc32("hello");
    struct Case {
        const char* name;
        std::string patch;
        const char* logged;
    } cases[] = {
        {"an entry shorter than it declares", patchWith({"script/short.lua", "hello", 200, crc}),
         "file=script/short.lua, error=Zip archive inconsistent"},
        {"an entry failing its CRC", patchWith({"script/bad.lua", "hello", std::nullopt, crc ^ 1}),
         "CRC error"},
        {"an entry claiming 2 GiB", patchWith({"script/huge.lua", "hello", 0x80000000u, crc}),
         "file=script/huge.lua, error=Zip archive inconsistent"},
        {"a directory name too long for the file system",
         patchWith({std::string(256, 'd') + "/f.lua", "hello", std::nullopt, std::nullopt}),
         "预创建目录失败"},
        // 19 bytes whose header asks the decoder for a 4 GiB dictionary.
        {"an LZMA header asking for 4 GiB",
         std::string("\x5d\xff\xff\xff\xff", 5) + std::string(8, '\xff') + std::string(6, '\0'),
         "解压lzma文件失败"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box shows the same text in all these cases, so the log is what tells them apart. It
        // is emptied first, or a message from an earlier case could satisfy the search.
        errors_.clear();
        Serve("/res/patch_1_0_0_to_1_0_1", c.patch);
        Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1||10"})");
        Start();
        ASSERT_TRUE(RunUntil(BoxShown)) << errors_;
        EXPECT_EQ(BoxText(), "解压文件失败.");
        EXPECT_NE(errors_.find(c.logged), std::string::npos) << errors_;
        EXPECT_EQ(InstalledVersion(), "1.0.0");
        // This script is intact and sits in the same archive as the damaged entry in most cases,
        // so its absence shows that unpacking must succeed as a whole before anything is copied.
        EXPECT_FALSE(fs::exists(Installed("script/good.lua")));
        EXPECT_EQ(ReadFile(Installed("script/main.lua")), "return 1");
        StopHost();
    }
}

TEST_F(PrepareTest, AnInterruptedPatchIsAppliedAgainAtTheNextStart) {
    std::string md5 =
        Patch("1.0.0", "1.0.1",
              {{"script/main.lua", "return 'v101'"}, {"asset.json", R"({"bundles":{},"assets":{}})"}});
    Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1|)" + md5 + R"(|10"})");
    Start();
    // Stop the process as soon as the patch's files are in place, before its version is recorded.
    ASSERT_TRUE(RunUntil([&] { return ReadFile(Installed("script/main.lua")) == "return 'v101'"; }));
    // The version is written last. As it still reads 1.0.0, the next start looks up the same list
    // entry and applies the patch once more, so a half-finished update is repeated and not taken
    // for complete.
    EXPECT_EQ(InstalledVersion(), "1.0.0");
    StopHost();

    // A stale file from the cut-short attempt must not come along.
    WriteFile(root_ / "temp/cache/download/patch_1_0_0_to_1_0_1_dir/script/stale.lua", "stale");
    Start();
    ConfirmNotice();
    EXPECT_EQ(InstalledVersion(), "1.0.1");
    EXPECT_EQ(ReadFile(Installed("script/main.lua")), "return 'v101'");
    // The unpack folder must be emptied before it is used again: the patch contains scripts, and
    // its script tree is taken over whole.
    EXPECT_FALSE(fs::exists(Installed("script/stale.lua")));
}

TEST_F(PrepareTest, AwayFromTheLocalNetworkTheSizeIsConfirmedFirst) {
    std::string md5 = Patch("1.0.0", "1.0.1", {{"asset.json", R"({"bundles":{},"assets":{}})"}});
    // The size in the list is what the user is shown: 1536 / 1024 gives the 1.5KB in the text
    // below.
    Serve("/res/version.json", R"({"latest_version":"1.0.1","1.0.0":"1.0.1|)" + md5 + R"(|1536"})");
    Engine::Application::set_internetReachability(
        Engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Start();
    ASSERT_TRUE(RunUntil(BoxShown)) << errors_;
    EXPECT_EQ(BoxText(), "当前版本需要更新补丁, 累计需要下载1.5KB, 确认在非WIFI环境下更新吗?");
    EXPECT_EQ(InstalledVersion(), "1.0.0") << "nothing is applied before the user agrees";
    // The button that quits after a failure means consent here, so the process has to go on and
    // apply the patch.
    Window()->MessageBoxButton->Press();
    EXPECT_FALSE(Engine::Application::get_quitRequested());
    ConfirmNotice();
    EXPECT_EQ(InstalledVersion(), "1.0.1");
}

TEST(PrepareRules, DiskSpaceTexts) {
    struct Case {
        int64_t size;
        const char* text;
    };
    // A size moves to the next unit only when it exceeds 1024 of the current one: 1024 stays
    // "1024B", while 1025 / 1024 rounds to "1.0KB". Likewise 1048576 is still "1024.0KB", and
    // 1572864 / 1048576 gives "1.5M". Bytes are shown without a decimal.
    for (Case c : {Case{0, "0B"}, Case{1024, "1024B"}, Case{1025, "1.0KB"}, Case{1536, "1.5KB"},
                   Case{1048576, "1024.0KB"}, Case{1572864, "1.5M"}})
        EXPECT_EQ(Prepare::GetDiskSpaceDesc(c.size), c.text) << c.size;
}
