#include "Foundation/External/ErrorReport/ErrorReport.h"

#include "Engine/Core/Debug.h"
#include "HostFixture.h"
#include "Runtime/Exception.h"

#include <cstdio>
#include <stdexcept>
#include <thread>

using namespace Orrin;

namespace {

struct Report {
    std::string title, message, stackTrace;
};

class ReportRecorder : public Engine::AndroidJavaStandIn {
public:
    Runtime::Value CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args) override {
        // Throws before anything is stored, so a failed call leaves the list of reports as it was.
        if (fail)
            throw std::runtime_error("reporter offline");
        // The name and argument count are checked before the arguments are indexed, which pins the
        // call to three strings in the order title, message, stack trace.
        if (methodName != "postMessage" || args.size() != 3)
            Engine::AndroidBridge::NoSuchMethod(methodName);
        reports.push_back({args[0].As<std::string>(), args[1].As<std::string>(), args[2].As<std::string>()});
        return {};
    }
    bool fail = false;
    std::vector<Report> reports;
};

class ErrorReportTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Engine::AndroidBridge::Register(ErrorReport::ANDROID_CLASS, reporter);
        ErrorReport::Init();
    }
    void TearDown() override {
        ErrorReport::Shutdown();
        HostTest::TearDown();
    }
    // The bridge is handed the same object. The fixture's own pointer keeps the recorder readable
    // after a test unregisters the class.
    std::shared_ptr<ReportRecorder> reporter = std::make_shared<ReportRecorder>();
};

} // namespace

TEST_F(ErrorReportTest, ReportsErrorsAssertionsAndExceptionsOfTheEngineLogOnly) {
    struct Case {
        Engine::LogType type;
        bool reported;
        const char* title;
    };
    const Case cases[] = {
        {Engine::LogType::Error, true, "OrrinLog_Error"},
        {Engine::LogType::Assert, true, "OrrinLog_Assert"},
        {Engine::LogType::Warning, false, ""},
        {Engine::LogType::Log, false, ""},
        {Engine::LogType::Exception, true, "OrrinLog_Exception"},
    };
    for (const auto& c : cases) {
        // All rows share one recorder, so it is emptied for the count to speak of this row alone.
        reporter->reports.clear();
        Engine::Debug::LogFormat(c.type, "something broke", "at Somewhere()\n");
        // Stops the test on a mismatch, because the checks below index the first report.
        ASSERT_EQ(reporter->reports.size(), c.reported ? 1u : 0u) << Engine::LogTypeName(c.type);
        if (c.reported) {
            EXPECT_EQ(reporter->reports[0].title, c.title);
            EXPECT_EQ(reporter->reports[0].message, "something broke");
            EXPECT_EQ(reporter->reports[0].stackTrace, "at Somewhere()\n");
        }
    }
}

TEST_F(ErrorReportTest, AnErrorWithoutTraceIsReportedWithTheCurrentStack) {
    Engine::Debug::LogFormat(Engine::LogType::Error, "no trace", "");
    ASSERT_EQ(reporter->reports.size(), 1u);
    EXPECT_FALSE(reporter->reports[0].stackTrace.empty());
}

// A failure ends in a warning, and warnings are not reported, so the failing path cannot feed
// itself. Exactly one warning per error shows this.
TEST_F(ErrorReportTest, AFailingReportLogsOneWarningAndIsNotReportedAgain) {
    struct Case {
        const char* name;
        std::function<void()> breakReporter;
    };
    const Case cases[] = {
        {"the call fails", [this] { reporter->fail = true; }},
        {"the class is missing", [] { Engine::AndroidBridge::Unregister(ErrorReport::ANDROID_CLASS); }},
    };
    for (const auto& c : cases) {
        // Drops the previous row's warning. The breakage itself is not undone: fail is still set
        // when the second row unregisters the class.
        log.Clear();
        c.breakReporter();
        Engine::Debug::LogFormat(Engine::LogType::Error, "boom", "at A()\n");
        EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                                 "日志处理失败. condition=boom, type=Error, stackTrace=at A()\n"))
            << c.name;
        EXPECT_TRUE(reporter->reports.empty()) << c.name;
    }
}

TEST_F(ErrorReportTest, ASecondInitHooksOnce) {
    // SetUp has already called Init once. A second hook would turn the single error below into two
    // reports.
    ErrorReport::Init();
    Engine::Debug::LogError("once");
    EXPECT_EQ(reporter->reports.size(), 1u);
}

// The title is the exception's kind or type without its namespace: InvalidOperation gives
// "InvalidOperationException", and std::out_of_range gives "out_of_range".
TEST_F(ErrorReportTest, UnhandledExceptionsAreReportedByTheirShortTypeName) {
    ErrorReport::HandleUnhandledException(
        "thread 1",
        std::make_exception_ptr(Runtime::Exception("bad state", Runtime::ExceptionKind::InvalidOperation)));
    ErrorReport::HandleUnhandledException("thread 1", std::make_exception_ptr(std::out_of_range("index 9")));
    ASSERT_EQ(reporter->reports.size(), 2u);
    EXPECT_EQ(reporter->reports[0].title, "InvalidOperationException");
    EXPECT_EQ(reporter->reports[0].message, "bad state");
    EXPECT_FALSE(reporter->reports[0].stackTrace.empty());
    EXPECT_EQ(reporter->reports[1].title, "out_of_range");
    EXPECT_EQ(reporter->reports[1].message, "index 9");
}

TEST_F(ErrorReportTest, AnUnhandledObjectThatIsNoExceptionIsOnlyWarned) {
    ErrorReport::HandleUnhandledException("thread 7", nullptr);
    ErrorReport::HandleUnhandledException("thread 7", std::make_exception_ptr(42));
    EXPECT_TRUE(reporter->reports.empty());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "未知的未处理异常. sender=thread 7, exceptionObject=null"));
    // One warning for the null pointer and one for the thrown int 42.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
}

TEST_F(ErrorReportTest, PostMessageFormsFillTitleMessageAndTrace) {
    const Runtime::Exception e("lost connection");
    ErrorReport::PostMessage(e);
    ErrorReport::PostMessage("Network", e);
    // An empty trace is filled in here too, as it is for log entries.
    ErrorReport::PostMessage("Manual", "text", "");
    ASSERT_EQ(reporter->reports.size(), 3u);
    EXPECT_EQ(reporter->reports[0].title, "lost connection");
    EXPECT_EQ(reporter->reports[0].message, "lost connection");
    EXPECT_EQ(reporter->reports[1].title, "Network");
    EXPECT_EQ(reporter->reports[1].message, "lost connection");
    EXPECT_EQ(reporter->reports[2].title, "Manual");
    EXPECT_FALSE(reporter->reports[2].stackTrace.empty());
}

namespace {

// Writes each report to standard error, where a death test can read it.
class PrintingReporter : public Engine::AndroidJavaStandIn {
public:
    Runtime::Value CallStatic(std::string_view, const std::vector<Runtime::Value>& args) override {
        std::fprintf(stderr, "reported %s: %s\n", args.at(0).As<std::string>().c_str(),
                     args.at(1).As<std::string>().c_str());
        return {};
    }
};

} // namespace

TEST_F(ErrorReportTest, AnExceptionThatEscapesAThreadIsReportedBeforeTheProcessEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process whose memory the test cannot read, so the pattern is
    // matched against what the child wrote to standard error.
    EXPECT_DEATH(
        {
            Engine::AndroidBridge::Register(ErrorReport::ANDROID_CLASS, std::make_shared<PrintingReporter>());
            std::thread([] {
                // Nothing catches this, so the runtime calls std::terminate; the report has to be
                // written on that path. The join keeps the main thread waiting meanwhile.
                throw Runtime::Exception("worker lost", Runtime::ExceptionKind::InvalidOperation);
            }).join();
        },
        "reported InvalidOperationException: worker lost");
}
