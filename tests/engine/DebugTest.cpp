/*
 * Checks what Debug hands to its listeners and what Application records about requests made to it.
 * The logging tests build a LogCapture before the first call, since it gathers what is logged
 * while it exists, and read their results back from it. Application keeps static state, so its
 * test resets it at the start for a known base and at the end to see the values cleared.
 */
#include "Engine/Core/Debug.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

TEST(Debug, ListenersReceiveConditionTraceAndSeverity) {
    LogCapture capture;
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogException(Runtime::Exception("bad cast", Runtime::ExceptionKind::InvalidCast));
    // A standard exception passed by pointer gets the general prefix "Exception: ", while a
    // Runtime::Exception is named after its kind, as in "InvalidCastException: ".
    Debug::LogException(std::make_exception_ptr(std::runtime_error("std")));
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_FALSE(entries[2].stackTrace.empty());
    EXPECT_EQ(entries[3].type, LogType::Exception);
    EXPECT_EQ(entries[3].condition, "InvalidCastException: bad cast");
    EXPECT_EQ(entries[4].condition, "Exception: std");
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
    EXPECT_STREQ(LogTypeName(LogType::Assert), "Assert");
}

TEST(Debug, AThrowingListenerDoesNotStopTheOthersAndListenersMayLog) {
    LogCapture capture;
    int calls = 0;
    int failing = Debug::AddLogMessageReceived([](const std::string&, const std::string&, LogType) {
        throw std::runtime_error("listener failure");
    });
    int logging =
        Debug::AddLogMessageReceived([&](const std::string& condition, const std::string&, LogType type) {
            ++calls;
            // The warning logged here enters this same listener again. Answering errors alone ends
            // the recursion: "first" and "handled first" make two calls, and the warning starts no
            // third.
            if (type == LogType::Error)
                Debug::LogWarning("handled " + condition);
        });
    Debug::LogError("first");
    Debug::RemoveLogMessageReceived(failing);
    Debug::RemoveLogMessageReceived(logging);
    // Both listeners are gone by now, so calls stays at 2 while the capture still counts a second
    // error.
    Debug::LogError("after removal");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(capture.Contains(LogType::Warning, "handled first"));
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
}

TEST(Application, RecordsRequestsInsteadOfActing) {
    Application::Reset();
    Application::set_persistentDataPath("/tmp/p");
    EXPECT_EQ(Application::get_persistentDataPath(), "/tmp/p");
    EXPECT_EQ(Application::get_internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::set_internetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::get_internetReachability(), NetworkReachability::NotReachable);
    Application::OpenURL("https://example.com/a b;rm -rf ~");
    ASSERT_EQ(Application::get_openedURLs().size(), 1u);
    EXPECT_EQ(Application::get_openedURLs()[0], "https://example.com/a b;rm -rf ~");
    EXPECT_FALSE(Application::get_quitRequested());
    Application::Quit(3);
    // The first request wins: a later Quit leaves the exit code at 3.
    Application::Quit(5);
    EXPECT_TRUE(Application::get_quitRequested());
    EXPECT_EQ(Application::get_quitExitCode(), 3);
    EXPECT_FALSE(Application::CanStreamedLevelBeLoaded(0));
    Application::Reset();
    EXPECT_FALSE(Application::get_quitRequested());
    EXPECT_TRUE(Application::get_persistentDataPath().empty());
}
