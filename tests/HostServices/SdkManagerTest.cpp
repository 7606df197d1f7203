/*
 * Checks how a bridge is chosen by routine name, and how the Quorvel bridge turns listener answers
 * into state, callbacks and script events. A recording object is registered under the bridge's
 * Android class; when a bridge calls setListener, the fixture keeps the proxy it was given, and
 * Answer invokes that proxy as the Java side would. A bridge must therefore have run Init, usually
 * through Started, before a test can Answer anything. The derived event fixture adds a running Lua
 * VM whose listener writes the last event into a global.
 */
#include "Foundation/External/SdkManager/SdkManager.h"
#include "Foundation/External/SdkManager/FallbackSdkManager.h"
#include "Foundation/External/SdkManager/QuorvelSdkManager.h"

#include "Config/AppConfig.h"
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "HostFixture.h"
#include "Manager/EventSystem.h"
#include "Runtime/Exception.h"

#include <optional>
#include <thread>

using namespace Orrin;

namespace {

class SdkManagerTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Instance keeps the bridge it made, so one left by an earlier test would hide the routine
        // that this test sets.
        SdkManager::Reset();
        // A setListener call without an argument makes at throw here, instead of leaving a null
        // listener for Answer to trip over later.
        sdk->On("setListener", [this](const std::vector<Runtime::Value>& args) {
            listener = args.at(0).As<std::shared_ptr<Engine::AndroidJavaProxy>>();
            return Runtime::Value();
        });
        Engine::AndroidBridge::Register(QuorvelSdkManager::ANDROID_CLASS, sdk);
    }
    void TearDown() override {
        SdkManager::Reset();
        // The routine is static and outlives the fixture, so it is cleared for the next test.
        AppConfig::SetRoutine(std::nullopt);
        HostTest::TearDown();
    }

    // A bridge initialised with the stand-in, its listener captured.
    std::shared_ptr<QuorvelSdkManager> Started() {
        auto manager = std::make_shared<QuorvelSdkManager>();
        manager->Init();
        // Init has already recorded its setListener call. With that removed, a test can compare
        // Calls with just what it caused itself.
        sdk->ClearCalls();
        return manager;
    }
    // Runs the proxy on the calling thread and needs a listener, so some Init must have come
    // first.
    void Answer(const std::string& method, std::vector<Runtime::Value> args = {}) {
        listener->Invoke(method, args);
    }
    // The journal is held by reference and must outlive the callback, while the name is copied. A
    // success sent to the callback named first appends "first:true", so an entry shows both who
    // was called and with what.
    QuorvelSdkManager::OnLoginCallback::Ptr Recorder(std::vector<std::string>& journal, std::string name) {
        return QuorvelSdkManager::OnLoginCallback::Create(
            [&journal, name](bool success) { journal.push_back(name + (success ? ":true" : ":false")); });
    }

    std::shared_ptr<RecordingStandIn> sdk = std::make_shared<RecordingStandIn>();
    // Shared ownership keeps the proxy callable after its bridge is destroyed, which the test of
    // dropped answers needs.
    std::shared_ptr<Engine::AndroidJavaProxy> listener;
};

} // namespace

// The match is by exact case: quorvel gives a bridge, Quorvel gives null, and so does having no
// routine.
TEST_F(SdkManagerTest, TheRoutineChoosesTheBridgeExactly) {
    struct Case {
        std::optional<std::string> routine;
        const Runtime::Type* type;
    };
    const Case cases[] = {
        {"quorvel", &QuorvelSdkManager::StaticType()},
        {"fallback", &FallbackSdkManager::StaticType()},
        {"Quorvel", nullptr},
        {"", nullptr},
        {std::nullopt, nullptr},
    };
    for (const auto& c : cases) {
        // Without this, the bridge made for the first row would be returned for the rows after it.
        SdkManager::Reset();
        AppConfig::SetRoutine(c.routine);
        SdkManager* manager = SdkManager::Instance();
        ASSERT_EQ(manager != nullptr, c.type != nullptr) << c.routine.value_or("none");
        if (manager) {
            EXPECT_EQ(&manager->GetType(), c.type);
        }
    }
}

// A null result is not remembered, so quorvel is tried afresh after other has failed. Once a
// bridge exists, changing the routine to fallback has no effect until Reset.
TEST_F(SdkManagerTest, AnUnknownRoutineIsTriedAgainAndAKnownOneKept) {
    AppConfig::SetRoutine("other");
    EXPECT_EQ(SdkManager::Instance(), nullptr);
    AppConfig::SetRoutine("quorvel");
    SdkManager* first = SdkManager::Instance();
    ASSERT_NE(first, nullptr);
    AppConfig::SetRoutine("fallback");
    EXPECT_EQ(SdkManager::Instance(), first);
    first->Init();
    // The recorder writes the proxy argument as a question mark. Init makes this one call and no
    // other.
    EXPECT_EQ(sdk->Calls(), std::vector<std::string>{"setListener(?)"});
    EXPECT_EQ(listener->get_javaInterface(), "com.quorvel.q274.sdk.SdkListener");
}

// Before onInit a Login only marks itself as pending and replaces the callback. Two of them thus
// lead to one login call, and second alone hears the result.
TEST_F(SdkManagerTest, LoginsBeforeInitMakeOneCallAfterItAndTheLastCallbackGetsTheResult) {
    auto manager = Started();
    std::vector<std::string> journal;
    manager->Login(Recorder(journal, "first"));
    manager->Login(Recorder(journal, "second"));
    EXPECT_TRUE(sdk->Calls().empty());
    Answer("onInit");
    EXPECT_EQ(sdk->Calls(), std::vector<std::string>{"login()"});
    // The login is still unanswered here, which is when a repeated onInit could send it twice.
    Answer("onInit");
    EXPECT_EQ(sdk->Calls().size(), 1u);
    Answer("onLogin", {true});
    EXPECT_EQ(journal, std::vector<std::string>{"second:true"});
    EXPECT_FALSE(manager->IsInLogin());
}

// While a login is pending, another Login swaps the callback without a new call: the count stays
// at 1 and first is never told.
TEST_F(SdkManagerTest, LoginAfterInitCallsAtOnceAndAPendingLoginMovesItsResult) {
    auto manager = Started();
    Answer("onInit");
    std::vector<std::string> journal;
    manager->Login(Recorder(journal, "first"));
    EXPECT_EQ(sdk->Calls(), std::vector<std::string>{"login()"});
    manager->Login(Recorder(journal, "second"));
    EXPECT_EQ(sdk->Calls().size(), 1u);
    Answer("onLogin", {false});
    EXPECT_EQ(journal, std::vector<std::string>{"second:false"});

    // The failed login ended the pending one: the next asks again.
    manager->Login(Recorder(journal, "third"));
    EXPECT_EQ(sdk->Calls().size(), 2u);
}

// The pending state and the stored callback have to be cleared before the callback runs. Cleared
// afterwards, they would take the login made inside it with them, and the second onLogin would
// reach nobody.
TEST_F(SdkManagerTest, ALoginCallbackThatLogsInAgainKeepsItsNewRegistration) {
    auto manager = Started();
    Answer("onInit");
    std::vector<std::string> journal;
    auto again = Recorder(journal, "again");
    // The manager is captured by reference, so the callback it stores does not own it in return.
    manager->Login(QuorvelSdkManager::OnLoginCallback::Create([&](bool) { manager->Login(again); }));
    Answer("onLogin", {true});
    EXPECT_TRUE(manager->IsInLogin());
    Answer("onLogin", {true});
    EXPECT_EQ(journal, std::vector<std::string>{"again:true"});
}

TEST_F(SdkManagerTest, AnAnswerWithoutPendingLoginCallsNothing) {
    auto manager = Started();
    Answer("onLogin", {true});
    EXPECT_FALSE(manager->IsInLogin());
}

// The exception reaches the caller of Login, but the pending state must be undone on the way. If
// it stayed set, the next Login would only swap callbacks and no call would go out.
TEST_F(SdkManagerTest, ALoginCallThatFailsEndsThePendingLogin) {
    auto manager = Started();
    Answer("onInit");
    sdk->On("login", [](const std::vector<Runtime::Value>&) -> Runtime::Value {
        throw Runtime::Exception("java.lang.IllegalStateException: not ready");
    });
    EXPECT_THROW(manager->Login(nullptr), Runtime::Exception);
    EXPECT_FALSE(manager->IsInLogin());
    sdk->On("login", [](const std::vector<Runtime::Value>&) { return Runtime::Value(); });
    manager->Login(nullptr);
    // A call is recorded even when its handler throws, so two means one failed and one successful
    // login.
    EXPECT_EQ(sdk->Calls().size(), 2u);
}

// The join guarantees that onInit has been delivered before the check. IsInit is still false
// because the answer waits in the queue, and Update runs it on the test's own thread.
TEST_F(SdkManagerTest, AnswersFromAnotherThreadWaitForTheMainThreadQueue) {
    auto manager = Started();
    std::thread([this] { Answer("onInit"); }).join();
    EXPECT_FALSE(manager->IsInit());
    GameThreadQueue::Update();
    EXPECT_TRUE(manager->IsInit());
}

TEST_F(SdkManagerTest, InitCallbacksRunInOrderOnceAndLaterOnesAtOnce) {
    auto manager = Started();
    std::vector<int> journal;
    auto one = QuorvelSdkManager::OnInitCallback::Create([&] { journal.push_back(1); });
    auto two = QuorvelSdkManager::OnInitCallback::Create([&] { journal.push_back(2); });
    manager->AddOnInit(one);
    manager->AddOnInit(two);
    manager->AddOnInit(one);
    // Removal takes the latest matching entry: one, two, one becomes one, two. Taking the earliest
    // would leave 2, 1 in the journal.
    manager->RemoveOnInit(one);
    manager->AddOnInit(nullptr);
    manager->RaiseInitEvent();
    EXPECT_EQ(journal, (std::vector<int>{1, 2}));
    // Init has been raised by now, so this callback runs straight away, and the entries before it
    // are not run again.
    manager->AddOnInit(two);
    EXPECT_EQ(journal, (std::vector<int>{1, 2, 2}));
}

TEST_F(SdkManagerTest, GettersReturnTheSdkStringsAndPassTheirArgument) {
    auto manager = Started();
    // Each method answers with its own name, so a getter wired to the wrong Java method shows up
    // in the comparison.
    for (const char* method : {"getAccount", "getToken", "getGameId", "getChannelNo"})
        sdk->On(method, [method](const std::vector<Runtime::Value>&) {
            return Runtime::Value(std::string(method) + "-value");
        });
    sdk->On("getDeviceInfo", [](const std::vector<Runtime::Value>& a) {
        return Runtime::Value("device/" + a.at(0).As<std::string>());
    });
    sdk->On("getPropertiesValue", [](const std::vector<Runtime::Value>& a) {
        return Runtime::Value("prop/" + a.at(0).As<std::string>());
    });
    EXPECT_EQ(manager->GetAccount(), "getAccount-value");
    EXPECT_EQ(manager->GetToken(), "getToken-value");
    EXPECT_EQ(manager->GetGameId(), "getGameId-value");
    EXPECT_EQ(manager->GetChannelNo(), "getChannelNo-value");
    EXPECT_EQ(manager->GetDeviceInfo("utf-8"), "device/utf-8");
    EXPECT_EQ(manager->GetPropertiesValue("channel"), "prop/channel");
    manager->AccountCenter();
    EXPECT_EQ(sdk->Calls().back(), "accountCenter()");
}

TEST_F(SdkManagerTest, AnswersAfterTheBridgeIsGoneAreDropped) {
    auto manager = Started();
    // This drops the test's only reference to the bridge, while the fixture still holds the proxy.
    manager.reset();
    EXPECT_NO_THROW(Answer("onInit"));
    EXPECT_NO_THROW(Answer("onLogout"));
}

namespace {

// The bridge with the VM running and a script listening on the event channel.
class SdkManagerEventTest : public SdkManagerTest {
protected:
    void SetUp() override {
        SdkManagerTest::SetUp();
        Core::Corlib::Init(&Core::Vovu::Register);
        const int32_t mark = Core::Lua::BeginExecute();
        // The count from select includes nil arguments, so an event sent with one nil would read
        // ROUTINE_LOGOUT:1. The variable got is not local, which lets a later chunk read it.
        ASSERT_TRUE(Core::Lua::ExecuteTextInternal(
            "return function(name, ...) got = name .. ':' .. select('#', ...) end", "listener"));
        // The function must be taken from the top of the Lua stack before EndExecute closes the
        // section. This local hides the fixture's listener, which has to remain the Java proxy for
        // Answer.
        auto listener = Core::Lua::GetMixed<std::shared_ptr<Core::LuaFunction>>(Core::Lua::GetTop());
        Core::Lua::EndExecute(mark);
        EventSystem::SetListener(listener);
    }
    // The event channel holds a Lua function, so it is shut down before the VM.
    void TearDown() override {
        EventSystem::Shutdown();
        Core::Corlib::Shutdown();
        SdkManagerTest::TearDown();
    }
};

} // namespace

TEST_F(SdkManagerEventTest, LogoutSendsTheRoutineLogoutEventWithoutArguments) {
    auto manager = Started();
    Answer("onLogout");
    EXPECT_NO_THROW(Core::Lua::ExecuteContent("assert(got == 'ROUTINE_LOGOUT:0')", "check"));
}
