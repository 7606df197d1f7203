/*
 * Checks the basic stack operations of Lua: which kind a script value reports, which conversions a
 * read accepts, and how errors surface. A TryGet read returns false on a mismatch and an asserted
 * read raises. Running a file or content raises with its path or text, while an error inside a
 * protected call comes back as a false result. Several tests also compare the stack height before
 * and after, since a failure must not leave values behind.
 */
#include "LuaFixture.h"

#include "Corlib/Lua/Misc/LuaClassId.h"

#include <cstdint>
#include <limits>

namespace {

using Core::Lua;
using Core::LuaClassId;
using LuaTest::LuaFixture;

class LuaStackTest : public LuaFixture {};

// Names a single value, so that 99 can serve as one without a name.
enum class Sample : int32_t { One = 1 };

int32_t Nothing(void*) {
    return 0;
}

// Returns the message of the exception that run raises. The marker text at the end makes a missing
// exception fail the caller's comparison instead of passing silently.
std::string AssertText(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no exception>";
}

TEST_F(LuaStackTest, ScriptIntegersReportInt64AndFloatsDouble) {
    // The division operator in Lua gives a float even for whole results, so 10/2 is a Double, just
    // as 30.0 is.
    struct Case {
        const char* source;
        int32_t classId;
    } cases[] = {{"return 30", LuaClassId::Int64},    {"return 30.0", LuaClassId::Double},
                 {"return 10/2", LuaClassId::Double}, {"return 'x'", LuaClassId::String},
                 {"return nil", LuaClassId::Nil},     {"return true", LuaClassId::Bool},
                 {"return {}", LuaClassId::Table},    {"return print", LuaClassId::Function}};
    for (const auto& c : cases)
        WithResults(c.source, [&] { EXPECT_EQ(Lua::GetClassId(-1), c.classId) << c.source; });
}

TEST_F(LuaStackTest, IntegerReadsAreRangeCheckedPerWidth) {
    // Where a read should succeed, the lambda also compares the value. Where it should fail, v is
    // left unset and never looked at.
    struct Case {
        const char* source;
        std::function<bool()> read;
        bool ok;
    } cases[] = {
        {"return 200",
         [] {
             int8_t v;
             return Lua::TryGetInt8(-1, v);
         },
         false},
        {"return 127",
         [] {
             int8_t v;
             return Lua::TryGetInt8(-1, v) && v == 127;
         },
         true},
        {"return 300",
         [] {
             uint8_t v;
             return Lua::TryGetUInt8(-1, v);
         },
         false},
        {"return -1",
         [] {
             uint32_t v;
             return Lua::TryGetUInt32(-1, v);
         },
         false},
        {"return 5.0",
         [] {
             // A float converts when its value is whole, so 5.0 reads as 5 and the 2.5 in the next
             // case is refused.
             int32_t v;
             return Lua::TryGetInt32(-1, v) && v == 5;
         },
         true},
        {"return 2.5",
         [] {
             int32_t v;
             return Lua::TryGetInt32(-1, v);
         },
         false},
        {"return 2147483648",
         [] {
             // One more than the largest int32, 2147483647; the read must fail and not wrap to a
             // negative number.
             int32_t v;
             return Lua::TryGetInt32(-1, v);
         },
         false},
        {"return '5'",
         [] {
             // Numeric strings are not converted, although Lua's own arithmetic would accept them.
             int32_t v;
             return Lua::TryGetInt32(-1, v);
         },
         false},
        {"return nil",
         [] {
             int32_t v;
             return Lua::TryGetInt32(-1, v);
         },
         false},
        {"return 7",
         [] {
             double v;
             return Lua::TryGetDouble(-1, v) && v == 7.0;
         },
         true},
        {"return 1",
         [] {
             // Only a real boolean reads as bool; the number 1 does not count as true.
             bool v;
             return Lua::TryGetBool(-1, v);
         },
         false},
    };
    for (const auto& c : cases)
        WithResults(c.source, [&] { EXPECT_EQ(c.read(), c.ok) << c.source; });
}

TEST_F(LuaStackTest, FailedAssertedReadRaisesAssertFailed) {
    WithResults("return 'text'", [] { EXPECT_EQ(AssertText([] { Lua::GetInt32(-1); }), "Assert failed"); });
}

TEST_F(LuaStackTest, WideIntegersRoundTripThroughTheScript) {
    auto identity = Function("return function(v) return v end");
    // The type of back selects the TryGet overload. ASSERT_TRUE leaves just the callback, so after
    // a failed read back is still zero and the comparison outside fails as well.
    auto roundTrip = [&](auto value) {
        decltype(value) back{};
        Call(
            *identity, 1, 1, [&] { Lua::Push(value); }, [&] { ASSERT_TRUE(Lua::TryGet(-1, back)); });
        return back;
    };
    // The largest uint64 is beyond Lua's signed 64-bit integers, and a double would round it up to
    // 2^64, so an exact result shows that no digits were lost on the way.
    EXPECT_EQ(roundTrip(std::numeric_limits<uint64_t>::max()), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(roundTrip(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(roundTrip(std::numeric_limits<uint32_t>::max()), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(roundTrip(-1.5), -1.5);
    EXPECT_EQ(roundTrip(0.25f), 0.25f);
}

TEST_F(LuaStackTest, CharCrossesAsSignedSixteenBits) {
    // 0x8BED is 35821. Taken as a signed 16-bit number it is 35821 - 65536 = -29715, and the read
    // has to undo that.
    EXPECT_EQ(Probe("return tostring(v)", char16_t(0x8BED)), "-29715");
    WithResults("return -29715", [] { EXPECT_EQ(Lua::GetChar(-1), char16_t(0x8BED)); });
    WithResults("return 65", [] { EXPECT_EQ(Lua::GetChar(-1), u'A'); });
}

TEST_F(LuaStackTest, NilReadsAsNoneForStringFunctionAndTable) {
    WithResults("return nil", [] {
        // Starts with old text to show that the read clears it. For a string, nil is a successful
        // read of no value, whereas TryGetInt32 refuses nil.
        std::optional<std::string> text = "stale";
        EXPECT_TRUE(Lua::TryGetString(-1, text));
        EXPECT_FALSE(text.has_value());
        EXPECT_EQ(Lua::GetFunction(-1), nullptr);
        EXPECT_EQ(Lua::GetTable(-1), nullptr);
    });
}

TEST_F(LuaStackTest, StringsCrossAsUtf8WithTheirLength) {
    // The doubled backslash leaves the \0 escape for Lua to interpret, giving a three-byte string
    // with a zero in the middle. The expected value needs its explicit length, or it would end at
    // that zero.
    WithResults("return 'a\\0b', '中文'", [] {
        EXPECT_EQ(Lua::GetString(-2), std::string("a\0b", 3));
        EXPECT_EQ(Lua::GetString(-1), "中文");
    });
    EXPECT_EQ(Probe("return tostring(v)", static_cast<const char*>(nullptr)), "nil");
    EXPECT_EQ(Probe("return v", std::string("中文")), "中文");
}

TEST_F(LuaStackTest, EnumerationsCrossAsInt32AndKeepUnnamedValues) {
    WithResults("return 99", [] { EXPECT_EQ(static_cast<int32_t>(Lua::GetEnum<Sample>(-1)), 99); });
    auto identity = Function("return function(v) return v end");
    Call(
        *identity, 1, 1, [] { Lua::PushEnum(Sample::One); }, [] { EXPECT_EQ(Lua::GetInt32(-1), 1); });
    // Big is 2^40, which does not fit in an int32; the push raises instead of cutting it down.
    enum class Wide : int64_t { Big = int64_t(1) << 40 };
    EXPECT_THROW(Lua::PushEnum(Wide::Big), Runtime::Exception);
}

TEST_F(LuaStackTest, LightUserDataRoundTrips) {
    // Only the address matters: the same pointer must come back.
    int anchor = 0;
    auto identity = Function("return function(v) return v end");
    Call(
        *identity, 1, 1, [&] { Lua::Push(static_cast<void*>(&anchor)); },
        [&] {
            EXPECT_TRUE(Lua::IsLightUserData(-1));
            EXPECT_EQ(Lua::GetClassId(-1), LuaClassId::LightUserData);
            EXPECT_EQ(Lua::GetLightUserData(-1), &anchor);
        });
}

TEST_F(LuaStackTest, ExecuteFailuresRaiseWithPathOrTextAndRestoreTheStack) {
    // Each failure below must bring the stack back to this height, or repeated errors would pile
    // up values.
    int32_t top = Lua::GetTop();
    EXPECT_EQ(AssertText([] { Lua::Execute("/script/missing.lua"); }),
              "failed execute file(/script/missing.lua)");
    EXPECT_EQ(Lua::GetTop(), top);
    // The message quotes the content itself, not the chunk name, and has the same form for a
    // syntax error as for an error raised while running.
    EXPECT_EQ(AssertText([] { Lua::ExecuteContent("return (", "chunk"); }),
              "failed execute content(return ()");
    EXPECT_EQ(Lua::GetTop(), top);
    EXPECT_EQ(AssertText([] { Lua::ExecuteContent("error('boom')", "chunk"); }),
              "failed execute content(error('boom'))");
    EXPECT_EQ(Lua::GetTop(), top);
    EXPECT_NO_THROW(Lua::ExecuteContent("x = 1", "chunk"));
    EXPECT_EQ(Lua::GetTop(), top);
}

TEST_F(LuaStackTest, ScriptErrorInProtectedCallStaysInTheVmAndTheStackReturnsToItsMark) {
    auto failing = Function("return function() error('inside') end");
    int32_t top = Lua::GetTop();
    // BeginCall returns the mark that EndCall needs to restore the stack. EndCall must follow even
    // when ProtectedCall returns false, because it is what brings the height back to top.
    int32_t mark = Lua::BeginCall(failing->Handle);
    EXPECT_FALSE(Lua::ProtectedCall(0, 2));
    Lua::EndCall(mark);
    EXPECT_EQ(Lua::GetTop(), top);
    // Execute goes through the same failure without raising to the host.
    EXPECT_NO_THROW(failing->Execute());
    EXPECT_EQ(Lua::GetTop(), top);
}

TEST_F(LuaStackTest, RefusedRegistrationRaisesAssertFailed) {
    EXPECT_EQ(AssertText([] { Lua::BeginStaticMethod(9999); }), "Assert failed");
    EXPECT_EQ(AssertText([] { Lua::RegisterFunction("f", &Nothing); }), "Assert failed");
    int32_t id = Lua::RegisterClass("StackTestThing", nullptr);
    // Ids of newly registered classes start at Count or above, so they cannot collide with the
    // built-in ones.
    EXPECT_GE(id, LuaClassId::Count);
    EXPECT_EQ(Lua::ClassIdToName(id), "StackTestThing");
    EXPECT_EQ(Lua::ClassNameToId("StackTestThing"), id);
}

TEST_F(LuaStackTest, RaiseExceptionOutsideACallDoesNotThrow) {
    EXPECT_NO_THROW(Lua::RaiseException("nobody listens"));
}

} // namespace
