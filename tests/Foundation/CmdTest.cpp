/*
 * Runs real system programs through Cmd and checks what reaches the child and what comes back.
 * Output passes line by line through callbacks into Lines, which a test reads once Execute has
 * returned or the process object is gone. LogCapture supplies the messages logged on the way. The
 * tests need a Unix-like system with /bin/sh, /bin/cat and /usr/bin/printf, and the descriptor
 * count also needs /proc.
 */
#include "Foundation/Cmd.h"

#include "LogCapture.h"
#include "Runtime/Exception.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

using Orrin::Cmd;
using Orrin::LogLevel;
using Orrin::Testing::LogCapture;
using Strings = std::vector<std::string>;

namespace {

// The count includes the descriptor that the iterator itself opens. It is there in every call, so
// two counts can still be compared.
size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

// Collects the lines of one stream; the end marker is recorded as "<end>".
struct Lines {
    // Public so that a test can hold it while copying lines, as the exit callback in the cat test
    // does.
    std::mutex mutex;
    Strings lines;
    // The callback captures this, so the Lines object must outlive the process that reports to it.
    Cmd::OnLine Callback() {
        return [this](const std::optional<std::string>& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line ? *line : "<end>");
        };
    }
};

} // namespace

TEST(Cmd, ArgumentsReachTheChildAsAVector) {
    Lines out;
    // printf reuses its format for each further argument, so five arguments give five bracketed
    // lines. An empty argument still shows as [], and $HOME or a;b|c stay literal because no shell
    // sees them.
    int code = Cmd::Execute("/usr/bin/printf", false, out.Callback(), nullptr,
                            Strings{"[%s]\\n", "two words", "it's \"quoted\"", "", "$HOME", "a;b|c"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out.lines, (Strings{"[two words]", "[it's \"quoted\"]", "[]", "[$HOME]", "[a;b|c]", "<end>"}));
}

TEST(Cmd, TextArgumentsAreSplitWithoutAShell) {
    // Runs of spaces separate once, and \" gives a literal quote. Backslashes that don't precede a
    // quote stay as they are, while two before a quote become one and the quote still closes:
    // "c\\" yields c\. A quoted empty text is one argument, an empty text is none.
    const std::pair<const char*, Strings> cases[] = {
        {"a b  c", {"a", "b", "c"}},
        {"\"two words\" x", {"two words", "x"}},
        {R"(say \"hi\")", {"say", "\"hi\""}},
        {R"(a\\b "c\\" d)", {R"(a\\b)", "c\\", "d"}},
        {"\"\"", {""}},
        {"", {}},
        {"$(rm -rf x) `y`", {"$(rm", "-rf", "x)", "`y`"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Cmd::SplitArguments(text), expected) << text;

    LogCapture log;
    Lines out;
    EXPECT_EQ(Cmd::Execute("/usr/bin/printf", false, out.Callback(), nullptr, "\"<%s>\\n\" \"a b\" c"), 0);
    EXPECT_EQ(out.lines, (Strings{"<a b>", "<c>", "<end>"}));
    auto entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    // The log shows the argument text as it was passed in, before splitting.
    EXPECT_EQ(entries[0].message, "args=\"<%s>\\n\" \"a b\" c");
}

TEST(Cmd, ExitCodesOutputErrorAndWorkingDirectory) {
    TempDirectory dir;
    struct Case {
        const char* script;
        int code;
        Strings out, err;
    };
    // Death by a signal is reported as 128 plus its number, so SIGTERM gives 143. A lone \r ends a
    // line just as \r\n does, and the unfinished last line "c" still arrives before the end
    // marker. The expected pwd is made canonical in case the temporary path contains symbolic
    // links.
    const Case cases[] = {
        {"exit 0", 0, {"<end>"}, {"<end>"}},
        {"exit 3", 3, {"<end>"}, {"<end>"}},
        {"echo out; echo err >&2; exit 255", 255, {"out", "<end>"}, {"err", "<end>"}},
        {"printf 'a\\r\\nb\\rc'", 0, {"a", "b", "c", "<end>"}, {"<end>"}},
        {"kill -TERM $$", 128 + 15, {"<end>"}, {"<end>"}},
        {"pwd", 0, {std::filesystem::canonical(dir.Path()).string(), "<end>"}, {"<end>"}},
    };
    size_t descriptors = OpenDescriptors();
    for (const auto& c : cases) {
        Lines out, err;
        int code = Cmd::Execute(dir.Path(), "/bin/sh", false, out.Callback(), err.Callback(),
                                Strings{"-c", c.script});
        EXPECT_EQ(code, c.code) << c.script;
        EXPECT_EQ(out.lines, c.out) << c.script;
        EXPECT_EQ(err.lines, c.err) << c.script;
    }
    // An equal count after all the runs shows that no pipe end stayed open.
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST(Cmd, MissingExecutableIsLoggedAndReturnsNone) {
    TempDirectory dir;
    LogCapture log;
    std::string missing = dir / "no-such-tool";
    auto process = Cmd::Open(missing, nullptr, false, nullptr, nullptr, Strings{"x", "y"});
    EXPECT_EQ(process, nullptr);
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    std::string prefix = "打开子进程失败. workingDirectory=" + dir.Path() + ", path=" + missing +
                         ", arguments=x y, exception=";
    // Only the prefix is compared, because the exception text after it depends on the system.
    EXPECT_EQ(entries[0].message.substr(0, prefix.size()), prefix);

    EXPECT_EQ(Cmd::Open(dir.Path(), "no-such-tool-on-path", nullptr, false, nullptr, nullptr, ""), nullptr);
    EXPECT_EQ(Cmd::Open(dir / "missing-dir", "/bin/true", nullptr, false, nullptr, nullptr, ""), nullptr);
    // Open answers a failed start with null, but Execute has no exit code to return and throws.
    EXPECT_THROW(Cmd::Execute(missing, false, nullptr, nullptr, Strings{}), Runtime::Exception);
}

TEST(Cmd, OpenRedirectsInputAndReportsTheExit) {
    Lines out;
    std::mutex mutex;
    std::optional<int> exitCode;
    Strings outAtExit;
    auto process = Cmd::Open(
        "/bin/cat",
        [&](int code) {
            // Takes mutex first and out.mutex second. The line callback takes only out.mutex, so
            // the two cannot wait on each other.
            std::lock_guard lock(mutex);
            exitCode = code;
            std::lock_guard linesLock(out.mutex);
            outAtExit = out.lines;
        },
        true, out.Callback(), nullptr, "");
    ASSERT_NE(process, nullptr);
    EXPECT_GT(process->Id(), 0);
    process->WriteInput("first\nsecond");
    // cat runs until its input ends, so without this WaitForExit would not return.
    process->CloseInput();
    EXPECT_EQ(process->WaitForExit(), 0);
    EXPECT_TRUE(process->HasExited());
    // Released before exitCode and outAtExit are read without a lock; the checks rely on the exit
    // callback being finished by then.
    process.reset();
    EXPECT_EQ(exitCode, 0);
    // The copy made inside the exit callback already holds the end marker, so the output must be
    // delivered completely before the exit is reported.
    EXPECT_EQ(outAtExit, (Strings{"first", "second", "<end>"}));
}

TEST(Cmd, ThrowingCallbackDoesNotStopTheStream) {
    LogCapture log;
    Strings seen;
    int code = Cmd::Execute(
        "/usr/bin/printf", false,
        [&](const std::optional<std::string>& line) {
            // Recorded before the throw, so "1" is in the list as well. The end marker is an empty
            // optional, which never equals "1" and so does not throw.
            seen.push_back(line.value_or("<end>"));
            if (line == "1")
                throw Runtime::Exception("callback broke");
        },
        nullptr, Strings{"1\\n2\\n"});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(seen, (Strings{"1", "2", "<end>"}));
    bool reported = false;
    for (const auto& e : log.Entries())
        reported = reported || e.message.find("callback broke") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST(Cmd, WorkingDirectoryDefaultsToTheExecutablesDirectory) {
    EXPECT_EQ(Cmd::GetWorkingDirectory("/usr/bin/printf"), "/usr/bin");
    // A bare name has no directory part, so the current directory is used instead.
    EXPECT_EQ(Cmd::GetWorkingDirectory("printf"), std::filesystem::current_path().string());
}
