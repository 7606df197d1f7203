/*
 * Exercises saved settings, input, screen, random numbers, device details and the Android class
 * bridge, along with RectOffset's formatting and arithmetic. These services are reached through
 * static calls and keep state between them, so the fixture points the data path at a temporary
 * directory, reloads PlayerPrefs before and after a test and clears the bridge at the end. Input
 * set by a test becomes visible with the next PlayerLoop::RunFrame. FakeSdk plays the Java side:
 * it stores the Listener it is given, and the test calls that back from a second thread.
 */
#include "Engine/Android/AndroidBridge.h"
#include "Engine/Android/AndroidJavaClass.h"
#include "Engine/Android/AndroidJavaProxy.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/PlayerPrefs.h"
#include "Engine/Services/Random.h"
#include "Engine/Services/RectOffset.h"
#include "Engine/Services/Screen.h"
#include "Engine/Services/SystemInfo.h"
#include "EngineFixture.h"
#include "Runtime/Exception.h"
#include "TempDirectory.h"

#include <thread>

using namespace Engine;

namespace {

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The path must be set before the reload, so that the settings are read from the new
        // directory and not from the previous one.
        Application::set_persistentDataPath(dir.Path());
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // Drops settings the test left in memory. The directory is a member of the fixture, so it
        // still exists at this point.
        PlayerPrefs::Reload();
        AndroidBridge::Clear();
        EngineTest::TearDown();
    }
    TempDirectory dir;
};

} // namespace

TEST_F(ServicesTest, SettingsSurviveARestartAndMismatchedTypesReadTheDefault) {
    PlayerPrefs::SetInt("level", 7);
    PlayerPrefs::SetFloat("volume", 0.7f);
    PlayerPrefs::SetString("name", "玩家");
    PlayerPrefs::Save();
    // Discards the copy in memory, so the reads below have to come from the saved file.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    // The comparison is exact: the float must come back from the file with no rounding loss.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.7f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "玩家");
    // The key exists but holds a float, so the integer read returns the caller's default of -1
    // instead of converting.
    EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("level", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 2.5f), 2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(ServicesTest, ATornWriteLeavesTheLastSavedSettings) {
    PlayerPrefs::SetInt("coins", 100);
    PlayerPrefs::Save();
    // A save that died before its rename leaves only a partial temporary file behind.
    dir.Write("playerprefs.json.tmp", "{\"values\": {\"coins\": {\"int\": 5");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
    // The leftover temporary file must not stop a later save from going through.
    PlayerPrefs::SetInt("coins", 150);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 150);

    // A corrupt file reads as empty, with a warning, and is replaced by the next save.
    dir.Write("playerprefs.json", "not json");
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "unreadable"));

    // A failed save is reported, and the settings in memory stay.
    Application::set_persistentDataPath(dir / "missing/folder");
    PlayerPrefs::SetInt("kept", 1);
    // The folder in the new path does not exist, so there is nowhere to write the file.
    EXPECT_THROW(PlayerPrefs::Save(), Runtime::Exception);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST_F(ServicesTest, InputIsInjectedPerFrameWithEdges) {
    Input::SetKey(KeyCode::LeftAlt, true);
    Touch touch;
    touch.fingerId = 3;
    touch.position = {10, 20};
    Input::InjectTouch(touch);
    // Injected input waits for the next frame, so the count is still 0.
    EXPECT_EQ(Input::get_touchCount(), 0);
    PlayerLoop::RunFrame(0.02f);
    // The frame that takes in the press reports both the edge and the held state; the frame after
    // it reports the held state alone.
    EXPECT_TRUE(Input::GetKeyDown("left alt"));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftAlt));
    EXPECT_EQ(Input::get_touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_THROW(Input::GetTouch(1), Runtime::Exception);
    PlayerLoop::RunFrame(0.02f);
    EXPECT_FALSE(Input::GetKeyDown("left alt"));
    EXPECT_TRUE(Input::GetKey("left alt"));
    // A touch lasts for one frame unless it is injected again, unlike a key, which stays down
    // until it is released.
    EXPECT_EQ(Input::get_touchCount(), 0);
    Input::SetKey(KeyCode::LeftAlt, false);
    Input::SetMouseButton(0, true);
    PlayerLoop::RunFrame(0.02f);
    EXPECT_TRUE(Input::GetKeyUp("left alt"));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Mouse button 0 is the one input held now, so it is what answers for "Fire1".
    EXPECT_TRUE(Input::GetButton("Fire1"));
    EXPECT_THROW(Input::GetKey("no such key"), Runtime::Exception);
    EXPECT_THROW(Input::GetAxis("Nope"), Runtime::Exception);
}

TEST_F(ServicesTest, ScreenRandomAndSystemInfo) {
    Screen::SetResolution(1920, 1080, false);
    EXPECT_EQ(Screen::get_width(), 1920);
    EXPECT_EQ(Screen::get_currentResolution().ToString(), "1920 x 1080 @ 60Hz");
    EXPECT_EQ(Screen::get_safeArea(), Rect(0, 0, 1920, 1080));
    EXPECT_THROW(Screen::SetResolution(0, 10, true), Runtime::Exception);

    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i)
        first.push_back(Random::Range(-1, 1));
    // Seeding again with 42 must repeat the same 50 numbers.
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) {
        int v = Random::Range(-1, 1);
        EXPECT_EQ(v, first[static_cast<size_t>(i)]);
        // The integer form leaves out its upper bound, so Range(-1, 1) gives -1 or 0. With equal
        // bounds, as in Range(5, 5), it returns that bound.
        EXPECT_TRUE(v == -1 || v == 0);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    float f = Random::Range(2.0f, 3.0f);
    // The float form may return its upper bound, hence the inclusive check.
    EXPECT_TRUE(f >= 2.0f && f <= 3.0f);

    EXPECT_STREQ(SystemInfo::unsupportedIdentifier, "n/a");
    SystemInfo::Current().deviceModel = "test phone";
    EXPECT_EQ(SystemInfo::Current().deviceModel, "test phone");
    // Restores the defaults, so that the changed device model does not reach other tests.
    SystemInfo::Reset();
    EXPECT_EQ(SystemInfo::Current().operatingSystemFamily, OperatingSystemFamily::Linux);
}

namespace {

class Listener : public AndroidJavaProxy {
public:
    Listener() : AndroidJavaProxy("com.example.Listener") {}
    std::vector<std::string> calls;
    // Notes the method name and the text of the first argument, if there is one; further arguments
    // are ignored.
    Runtime::Value Invoke(std::string_view method, const std::vector<Runtime::Value>& args) override {
        calls.push_back(std::string(method) + (args.empty() ? "" : " " + args[0].ToString()));
        return {};
    }
};

class FakeSdk : public AndroidJavaStandIn {
public:
    std::shared_ptr<AndroidJavaProxy> listener;
    Runtime::Value CallStatic(std::string_view method, const std::vector<Runtime::Value>& args) override {
        if (method == "setListener") {
            // The argument arrives wrapped in a Value and is unwrapped to the base proxy type;
            // at() throws if the call came without arguments.
            listener = args.at(0).As<std::shared_ptr<AndroidJavaProxy>>();
            return {};
        }
        if (method == "getAccount")
            return Runtime::Value("player-1");
        if (method == "getNothing")
            return {};
        // This call throws, which is why no return follows it; the "login" call in the test below
        // ends here.
        AndroidBridge::NoSuchMethod(method);
    }
};

} // namespace

TEST_F(ServicesTest, AndroidClassesAreStandInsByName) {
    EXPECT_THROW(AndroidJavaClass("com.example.Missing"), Runtime::Exception);
    // Constructs the class again to check the message text. If nothing were thrown, this block
    // would pass silently, so the EXPECT_THROW above is needed too.
    try {
        AndroidJavaClass missing("com.example.Missing");
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "java.lang.ClassNotFoundException: com.example.Missing");
    }
    auto sdk = std::make_shared<FakeSdk>();
    AndroidBridge::Register("com.example.Sdk", sdk);
    AndroidJavaClass cls("com.example.Sdk");
    auto listener = std::make_shared<Listener>();
    cls.CallStatic("setListener", {Runtime::Value(listener)});
    EXPECT_EQ(cls.CallStaticString("getAccount"), "player-1");
    // An empty Value reads as an empty string.
    EXPECT_EQ(cls.CallStaticString("getNothing"), "");
    EXPECT_THROW(cls.CallStatic("login"), Runtime::Exception);
    // A handle follows the registry: without a stand-in the class is gone again.
    AndroidBridge::Unregister("com.example.Sdk");
    EXPECT_THROW(cls.CallStaticString("getAccount"), Runtime::Exception);

    // The Java side calls the proxy back from its own thread.
    std::thread worker([&] { sdk->listener->Invoke("onLogin", {Runtime::Value(true)}); });
    // The join must come before the read of calls, which the worker thread fills without a lock.
    worker.join();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"onLogin True"}));
    // The base proxy implements no methods, so invoking it directly throws.
    EXPECT_THROW(AndroidJavaProxy("x").Invoke("any", {}), Runtime::Exception);
}

TEST_F(ServicesTest, RectOffsetsWriteTheirInsetsInANumberFormat) {
    RectOffset offset(1, 20, -3, 1234);
    struct Case {
        const char* format;
        const char* text;
    };
    // The format applies to each inset separately. D3 pads to three digits without counting the
    // sign, so -3 becomes -003. X2 writes at least two hexadecimal digits: 20 is 14, 1234 needs
    // three as 4D2, and -3 appears as its 32-bit two's complement, FFFFFFFD.
    const Case cases[] = {
        {"", "RectOffset (l:1 r:20 t:-3 b:1234)"},
        {"D3", "RectOffset (l:001 r:020 t:-003 b:1234)"},
        {"X2", "RectOffset (l:01 r:14 t:FFFFFFFD b:4D2)"},
        {"F1", "RectOffset (l:1.0 r:20.0 t:-3.0 b:1234.0)"},
        {"N0", "RectOffset (l:1 r:20 t:-3 b:1,234)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offset.ToString(c.format), c.text) << c.format;
    EXPECT_THROW(offset.ToString("Q"), Runtime::Exception);
    // Adding grows the rectangle outwards: x is 0 - 1 = -1, y is 0 - (-3) = 3, the width is 10 + 1
    // + 20 = 31 and the height is 10 - 3 + 1234 = 1241. Remove undoes exactly this.
    EXPECT_EQ(offset.Add(Rect(0, 0, 10, 10)), Rect(-1, 3, 31, 1241));
    EXPECT_EQ(offset.Remove(offset.Add(Rect(0, 0, 10, 10))), Rect(0, 0, 10, 10));
    EXPECT_EQ(offset.get_horizontal(), 21);
}
