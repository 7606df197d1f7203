/*
 * Checks the replacement of placeholders in format strings and the text that exceptions and stack
 * traces carry. The stack tests call small helper functions and expect the trace to begin with the
 * helper's name, so that the frames of the tracing code itself stay out of it.
 */
#include "Runtime/Format.h"
#include "Runtime/Exception.h"
#include "Runtime/StackTrace.h"

#include <gtest/gtest.h>

using Runtime::Format;

TEST(Format, ReplacesPositionalPlaceholders) {
    EXPECT_EQ(Format("Argument missmatch, expect {0}, got {1}", 2, 3), "Argument missmatch, expect 2, got 3");
    EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
    // A doubled brace stands for one literal brace, so the first {{0}} is no placeholder.
    EXPECT_EQ(Format("{{0}} {0}", true), "{0} True");
    EXPECT_EQ(Format("{0}/{1}", false, 0.5), "False/0.5");
    EXPECT_EQ(Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Format("{0}", std::string("中文")), "中文");
}

TEST(Format, RejectsBadPlaceholders) {
    // Only one argument is passed, so {1} is out of range; the other strings have an unclosed,
    // unmatched or non-numeric brace.
    for (const char* bad : {"{1}", "{", "}", "{x}", "{0", "a}b"}) {
        try {
            Format(bad, 1);
            ADD_FAILURE() << bad;
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::Format) << bad;
        }
    }
}

TEST(Exception, FullTextCarriesKindMessageAndStack) {
    Runtime::Exception e("Assert failed", Runtime::ExceptionKind::InvalidOperation);
    std::string text = e.FullText();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(text.rfind("InvalidOperationException: Assert failed", 0), 0u) << text;
    EXPECT_FALSE(e.StackTrace().empty());
}

// Names come from the exported symbol table, which holds functions with external linkage.
namespace StackTraceTest {
// Inlined, the function would have no frame of its own to be named in the trace.
__attribute__((noinline)) std::string TraceFromNamedFunction() {
    return Runtime::CurrentStackTrace();
}
} // namespace StackTraceTest

TEST(StackTrace, NamesTheFunctionsOfTheExecutable) {
    std::string trace = StackTraceTest::TraceFromNamedFunction();
    EXPECT_EQ(trace.rfind("  at StackTraceTest::TraceFromNamedFunction[abi:cxx11]()\n", 0), 0u) << trace;
    EXPECT_EQ(trace.find("CurrentStackTrace"), std::string::npos) << trace;
}

namespace StackTraceTest {
__attribute__((noinline)) Runtime::Exception MakeException() {
    return Runtime::Exception("made here", Runtime::ExceptionKind::Argument);
}
} // namespace StackTraceTest

TEST(StackTrace, AnExceptionsStackStartsWhereItWasMade) {
    Runtime::Exception e = StackTraceTest::MakeException();
    Runtime::Exception copy = e;
    // This exception is returned and not thrown, so its stack must have been recorded on
    // construction.
    EXPECT_EQ(e.StackTrace().rfind("  at StackTraceTest::MakeException()\n", 0), 0u) << e.StackTrace();
    EXPECT_EQ(copy.StackTrace(), e.StackTrace());
    EXPECT_EQ(e.FullText(), "ArgumentException: made here\n" + e.StackTrace());
}
