/*
 * Checks the path of a message through Diagnostics: formatting, the level test, then listeners and
 * the engine log. It also covers assertions, the text of exception reports and the filtering of
 * stack traces. Level and listeners are shared by the whole process, so a test that changes them
 * affects the next unless they are put back. LogCapture collects the messages for most tests, and
 * some register listeners of their own.
 */
#include "Foundation/Diagnostics.h"

#include "Engine/Core/LogCapture.h"
#include "LogCapture.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using Orrin::Diagnostics;
using Orrin::LogLevel;
using Orrin::Testing::LogCapture;
using Entry = LogCapture::Entry;

TEST(Diagnostics, LevelFiltersEveryLoggingForm) {
    struct Case {
        LogLevel level;
        std::vector<Entry> expected;
    };
    const Case cases[] = {
        {LogLevel::Info, {{LogLevel::Info, "i 1"}, {LogLevel::Warning, "w 2"}, {LogLevel::Error, "e 3"}}},
        {LogLevel::Warning, {{LogLevel::Warning, "w 2"}, {LogLevel::Error, "e 3"}}},
        {LogLevel::Error, {{LogLevel::Error, "e 3"}}},
        {LogLevel::None, {}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Diagnostics::SetLogLevel(c.level);
        Diagnostics::Log("i {0}", 1);
        Diagnostics::LogWarn("w {0}", 2);
        Diagnostics::LogError("e {0}", 3);
        EXPECT_EQ(log.Entries(), c.expected) << static_cast<int>(c.level);
        // Emptied so that the calls without arguments are compared with the same expected list on
        // their own.
        log.Clear();
        Diagnostics::Log("i 1");
        Diagnostics::LogWarn("w 2");
        Diagnostics::LogError("e 3");
        EXPECT_EQ(log.Entries(), c.expected) << static_cast<int>(c.level);
    }
}

TEST(Diagnostics, PlainTextKeepsBraces) {
    LogCapture log;
    // Without arguments the text is not parsed as a format, so unbalanced braces pass through
    // unchanged. RaiseException below treats its text the same way.
    Diagnostics::Log("{0} and {");
    EXPECT_EQ(log.Entries(), (std::vector<Entry>{{LogLevel::Info, "{0} and {"}}));
    try {
        Diagnostics::RaiseException("{0}}");
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "{0}}");
    }
}

TEST(Diagnostics, FormatsBeforeTheLevelTest) {
    // The format asks for a second argument while only one is passed.
    LogCapture log;
    Diagnostics::SetLogLevel(LogLevel::None);
    // A bad format fails even though the message would have been dropped.
    EXPECT_THROW(Diagnostics::Log("{1}", 0), Runtime::Exception);
}

TEST(Diagnostics, AssertRaisesOnlyOnFailureAndFormatsOnlyThen) {
    EXPECT_NO_THROW(Diagnostics::Assert(true));
    // Formatting this text would itself throw, since there is no argument 5, so silence proves
    // that a true condition skips it.
    EXPECT_NO_THROW(Diagnostics::Assert(true, "{5} is not an argument", 1));
    try {
        Diagnostics::Assert(false);
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "Assert failed");
    }
    try {
        Diagnostics::Assert(false, "expect {0}, got {1}", 2, "x");
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "expect 2, got x");
    }
    try {
        // Unlike Log, a failing Assert formats its text even without arguments, so doubled braces
        // become single ones.
        Diagnostics::Assert(false, "no {{arguments}}");
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "no {arguments}");
    }
    EXPECT_NO_THROW(Diagnostics::Assert(true, "{0}"));
    try {
        Diagnostics::RaiseException("id={0}", 7);
        FAIL();
    } catch (const Runtime::Exception& e) {
        EXPECT_EQ(e.Message(), "id=7");
    }
}

TEST(Diagnostics, ReportExceptionTextOriginAndInnerException) {
    LogCapture log;
    Runtime::Exception plain("outer failed");
    Diagnostics::ReportException(plain);
    // Standard exceptions carry no stack trace, so their reports end right after "ErrorStack:".
    Diagnostics::ReportException(std::runtime_error("std failed"), "loader {0}", 3);

    auto inner = std::make_exception_ptr(Runtime::Exception("inner failed"));
    // When an inner exception exists, the report shows its message and stack in place of the outer
    // ones, as entries[2] checks.
    Runtime::Exception wrapping("outer", Runtime::ExceptionKind::Exception, inner);
    Diagnostics::ReportException(wrapping, "Boot");
    Diagnostics::ReportException(std::make_exception_ptr(std::logic_error("ptr failed")));

    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& e : entries)
        EXPECT_EQ(e.level, LogLevel::Error);
    EXPECT_EQ(entries[0].message,
              "Exception raise by ??\nMessage:outer failed\nErrorStack:" + plain.StackTrace());
    EXPECT_EQ(entries[1].message, "Exception raise by loader 3\nMessage:std failed\nErrorStack:");
    std::string innerStack;
    try {
        // An exception_ptr cannot be looked into directly; rethrowing it is the way to reach the
        // stack that the report must contain.
        std::rethrow_exception(inner);
    } catch (const Runtime::Exception& e) {
        innerStack = e.StackTrace();
    }
    EXPECT_EQ(entries[2].message, "Exception raise by Boot\nMessage:inner failed\nErrorStack:" + innerStack);
    EXPECT_EQ(entries[3].message, "Exception raise by ??\nMessage:ptr failed\nErrorStack:");
}

TEST(Diagnostics, ListenersRunInOrderOnTheLoggingThreadAndSurviveAThrowingOne) {
    std::vector<std::string> heard;
    std::thread::id listenerThread;
    auto first = Diagnostics::AddLogMessageListener([&](LogLevel, const std::string& m) {
        heard.push_back("first " + m);
        listenerThread = std::this_thread::get_id();
    });
    // Registered between the other two, so hearing "last" proves that the throw did not end the
    // round.
    auto throwing = Diagnostics::AddLogMessageListener(
        [](LogLevel, const std::string&) { throw std::runtime_error("listener broke"); });
    auto last = Diagnostics::AddLogMessageListener(
        [&](LogLevel, const std::string& m) { heard.push_back("last " + m); });

    std::thread worker([] { Diagnostics::LogWarn("from worker"); });
    // Must be read before join, because a joined thread reports an empty id.
    std::thread::id workerId = worker.get_id();
    // After join the worker's writes are visible here, so heard and listenerThread need no lock.
    worker.join();
    EXPECT_EQ(heard, (std::vector<std::string>{"first from worker", "last from worker"}));
    EXPECT_EQ(listenerThread, workerId);

    Diagnostics::RemoveLogMessageListener(first);
    Diagnostics::RemoveLogMessageListener(throwing);
    Diagnostics::Log("after");
    EXPECT_EQ(heard.back(), "last after");
    // Two messages from the worker plus "last after", as the first listener is already removed.
    EXPECT_EQ(heard.size(), 3u);
    // The listener refers to the local vector, so it has to be removed before the test returns.
    Diagnostics::RemoveLogMessageListener(last);
    Diagnostics::Log("nobody");
    EXPECT_EQ(heard.size(), 3u);
}

TEST(Diagnostics, ManyThreadsLogConcurrently) {
    LogCapture log;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            // The order between threads is not fixed, so only the total of 4 * 100 messages is
            // checked.
            for (int i = 0; i < 100; ++i)
                Diagnostics::Log("t{0} {1}", t, i);
        });
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(log.Entries().size(), 400u);
}

TEST(Diagnostics, StackFilterDropsOwnFramesAndBlankLines) {
    // Three frames naming Diagnostics or CurrentStackTrace go, including the form with a single
    // colon, and so does the template instance of Log. Blank lines go as well, even one holding
    // just a tab. The two remaining lines lose their outer spaces and each ends in a line break,
    // although "at main" had none.
    const std::string raw =
        "  at Runtime::CurrentStackTrace[abi:cxx11](int)\n"
        "  at Orrin::Diagnostics::ExtractStackTrace[abi:cxx11]()\n"
        "\t\n"
        "Diagnostics:Log (System.String)\n"
        "  at void Orrin::Diagnostics::Log<int>(std::basic_string_view<char>, int const&)\n"
        "  at Orrin::Game::Update()   \n"
        "\n"
        "at main";
    EXPECT_EQ(Diagnostics::FilterStackTrace(raw), "at Orrin::Game::Update()\nat main\n");
    EXPECT_EQ(Diagnostics::FilterStackTrace(""), "");
    EXPECT_EQ(Diagnostics::FilterStackTrace("\n  \n"), "");
}

TEST(Diagnostics, ExtractStackTraceHasNoOwnOrEmptyLines) {
    std::string text = Diagnostics::ExtractStackTrace();
    // Other frames, such as the test's own, must survive the filter; an empty text would pass the
    // three find checks below without proving anything.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find("\n\n"), std::string::npos);
    EXPECT_EQ(text.find("Diagnostics::"), std::string::npos);
    EXPECT_EQ(text.find("CurrentStackTrace"), std::string::npos);
}

TEST(Diagnostics, EngineLogGetsTheMatchingSeverity) {
    Engine::LogCapture engine;
    LogCapture log;
    Diagnostics::Log("plain {0}", 1);
    Diagnostics::LogWarn("careful");
    Diagnostics::LogError("broken");
    Diagnostics::SetLogLevel(LogLevel::Error);
    // Below the Error level, so it must not reach the engine log either, which leaves three
    // entries.
    Diagnostics::LogWarn("dropped");
    auto entries = engine.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].condition, "plain 1");
    EXPECT_EQ(entries[0].type, Engine::LogType::Log);
    EXPECT_EQ(entries[1].condition, "careful");
    EXPECT_EQ(entries[1].type, Engine::LogType::Warning);
    EXPECT_EQ(entries[2].condition, "broken");
    EXPECT_EQ(entries[2].type, Engine::LogType::Error);
}

TEST(Diagnostics, AListenerThatLogsDoesNotRecurseWithoutEnd) {
    int calls = 0;
    auto id = Diagnostics::AddLogMessageListener([&](LogLevel, const std::string& m) {
        // Each message logged here calls this listener again, so the calls nest inside one
        // another.
        ++calls;
        Diagnostics::Log("echo " + m);
    });
    Diagnostics::Log("start");
    Diagnostics::RemoveLogMessageListener(id);
    // "start" makes the first call and seven echoes follow; the next one is no longer delivered,
    // which ends the chain.
    EXPECT_EQ(calls, 8);
}
