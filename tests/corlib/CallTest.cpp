/*
 * Exercises calls between host functions and Lua scripts in both directions. The fixture registers
 * four host functions in a script module, and one of them calls back into the script, so values,
 * errors and nested calls cross the border both ways. Other tests drive the execute and call
 * protocols from the host: take a mark, run, read the results, then end with the mark. They check
 * that the stack is back at its old height after success and failure alike. Several tests also
 * read the captured log, which has to be cleared wherever an earlier entry could satisfy or spoil
 * a later check.
 */
#include "CorlibFixture.h"

#include <stdexcept>
#include <string>

namespace {

int32_t Twice(void*) {
    int32_t value = 0;
    // The count is checked as well as the type, so a call with two integers fails and reports "got
    // 2".
    if (nvkLua_GetTop() != 1 || !nvkLua_GetInt32(1, &value)) {
        nvkLua_RaiseException(("Twice takes one integer, got " + std::to_string(nvkLua_GetTop())).c_str());
        return 0;
    }
    nvkLua_PushInt32(value * 2);
    return 1;
}

int32_t Fail(void*) {
    // Too long for the small buffer, the string owns heap memory that its destructor must free.
    // The error may therefore reach the script only after this function has returned, not by
    // jumping out of the raise.
    std::string message = "boom from a host function with a long enough message to leave the small buffer";
    nvkLua_RaiseException(message.c_str());
    return 0;
}

int32_t Throw(void*) {
    // The exception must be turned into a script error that carries its text, and must not travel
    // on through the Lua VM.
    throw std::runtime_error("thrown by the host");
}

// Calls the script function given as argument 1 with argument 2 through the call protocol. The handle is
// not freed here: a nested call of the same function gets the same handle.
int32_t CallBack(void*) {
    uint32_t function = NVK_NO_HANDLE;
    int32_t value = 0;
    if (!nvkLua_GetFunction(1, &function) || !nvkLua_GetInt32(2, &value))
        return 0;
    // The order is fixed: begin, push the arguments, call, read the results, end. The result has
    // to be copied out before EndCall, which takes the stack back to the mark.
    int32_t mark = nvkLua_BeginCall(function);
    nvkLua_PushInt32(value);
    bool ok = nvkLua_ProtectedCall(1, 1);
    // Stays -1 if the call fails, which is what the script sees in place of the error.
    int32_t result = -1;
    if (ok)
        nvkLua_GetInt32(-1, &result);
    nvkLua_EndCall(mark);
    nvkLua_PushInt32(result);
    return 1;
}

class Calls : public CorlibTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the registrations below need what it sets up.
        CorlibTest::SetUp();
        ASSERT_TRUE(nvkLua_BeginModule("host"));
        ASSERT_TRUE(nvkLua_RegisterFunction("Twice", &Twice));
        ASSERT_TRUE(nvkLua_RegisterFunction("Fail", &Fail));
        ASSERT_TRUE(nvkLua_RegisterFunction("Throw", &Throw));
        ASSERT_TRUE(nvkLua_RegisterFunction("CallBack", &CallBack));
        nvkLua_EndModule();
    }
};

// The first resume passes 3, and Twice yields 6. The second passes 5 into the callback, where
// Twice gives 10 and the script adds 1, making 11.
TEST_F(Calls, HostFunctionsWorkOnTheStackOfTheCoroutineThatCallsThem) {
    EXPECT_TRUE(Run(R"lua(
        local c = coroutine.create(function(a)
            local x = host.Twice(a)
            local y = coroutine.yield(x)
            return host.CallBack(function(v) return host.Twice(v) + 1 end, y)
        end)
        local ok, v = coroutine.resume(c, 3)
        assert(ok and v == 6, tostring(v))
        ok, v = coroutine.resume(c, 5)
        assert(ok and v == 11, tostring(v))
    )lua"));
}

TEST_F(Calls, ErrorsFromHostFunctionsReachTheScriptAfterTheHostFrameIsGone) {
    // With 200 rounds, a stack slot lost on each error would add up. The last call in the loop
    // fails inside the script callback, so the host function returns -1 instead of raising.
    EXPECT_TRUE(Run(R"lua(
        for i = 1, 200 do
            local ok, err = pcall(coroutine.wrap(function() host.Fail() end))
            assert(not ok and err:find("boom from a host function"), tostring(err))
            ok, err = coroutine.resume(coroutine.create(host.Throw))
            assert(not ok and err:find("thrown by the host"), tostring(err))
            ok, err = pcall(host.Twice, 1, 2)
            assert(not ok and err:find("got 2"), tostring(err))
            assert(host.CallBack(function() error("inner") end, 1) == -1)
        end
    )lua"));
    // The callback's error does not reach the calling script, so the log is where its message must
    // appear.
    EXPECT_TRUE(Logged("inner"));
}

TEST_F(Calls, RaiseExceptionOutsideAnyCallOnlyLogs) {
    nvkLua_RaiseException("nobody listens");
    EXPECT_TRUE(Logged("nobody listens"));
    EXPECT_EQ(nvkLua_GetTop(), 0);
}

TEST_F(Calls, StackMarksAreRestoredAroundEveryExecutePath) {
    TempDirectory dir;
    dir.Write("bad.lua", "return +");
    dir.Write("good.lua", "return 1, 2, 3");
    ASSERT_TRUE(nvkFileSystem_Mount(dir.Path().c_str(), "/s", 0));
    struct Case {
        const char* name;
        const char* path;
        const char* text;
        bool ok;
        int results;
    } cases[] = {
        {"missing file", "/s/none.lua", nullptr, false, 0},
        {"unmounted path", "/elsewhere/good.lua", nullptr, false, 0},
        {"syntax error in a file", "/s/bad.lua", nullptr, false, 0},
        {"syntax error", nullptr, "return +", false, 0},
        {"runtime error", nullptr, "error('runtime')", false, 0},
        {"success", "/s/good.lua", nullptr, true, 3},
        {"success from text", nullptr, "return 'a', 'b'", true, 2},
    };
    for (const Case& c : cases) {
        // The 42 lies below the mark and must be the only value left after EndExecute.
        ASSERT_TRUE(nvkLua_PushInt32(42));
        int32_t mark = nvkLua_BeginExecute();
        // Each case sets either a path or a text; a null path selects the text.
        bool ok = c.path ? nvkLua_Execute(c.path) : nvkLua_ExecuteText(c.text, "=case");
        EXPECT_EQ(ok, c.ok) << c.name;
        // The mark is the stack height before the run: for good.lua it is 1 and the top becomes 4,
        // which gives 3 results. A failed run must leave nothing above it.
        EXPECT_EQ(nvkLua_GetTop() - mark, c.results) << c.name;
        nvkLua_EndExecute(mark);
        int32_t sentinel = 0;
        EXPECT_EQ(nvkLua_GetTop(), 1) << c.name;
        EXPECT_TRUE(nvkLua_GetInt32(-1, &sentinel) && sentinel == 42) << c.name;
        nvkLua_SetTop(0);
    }
}

TEST_F(Calls, StackMarksAreRestoredAroundEveryCallPath) {
    int32_t mark = nvkLua_BeginExecute();
    ASSERT_TRUE(nvkLua_ExecuteText(R"lua(
        return function(n) return n * 2 end,
               function() error("failing call") end,
               function(n) if n > 0 then return host.CallBack(debug.getinfo(1, "f").func, n - 1) + 1 end return 0 end
    )lua",
                                   "=calls"));
    uint32_t good = NVK_NO_HANDLE, bad = NVK_NO_HANDLE, nested = NVK_NO_HANDLE;
    // The handles are taken while the three functions are still on the stack, since EndExecute
    // removes them. The handles keep the functions callable afterwards.
    ASSERT_TRUE(nvkLua_GetFunction(-3, &good));
    ASSERT_TRUE(nvkLua_GetFunction(-2, &bad));
    ASSERT_TRUE(nvkLua_GetFunction(-1, &nested));
    nvkLua_EndExecute(mark);

    // Each case is called with 21. The first function doubles it to 42. The nested one calls
    // itself through CallBack with n - 1 and adds 1 on each level, so it counts down to 0 and
    // comes back with 21.
    struct Case {
        const char* name;
        uint32_t function;
        bool ok;
        int32_t result;
    } cases[] = {
        {"success", good, true, 42},
        {"error", bad, false, 0},
        {"nested call of the same function", nested, true, 21},
        {"no function", NVK_NO_HANDLE, false, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(nvkLua_PushString("below"));
        int32_t callMark = nvkLua_BeginCall(c.function);
        nvkLua_PushInt32(21);
        EXPECT_EQ(nvkLua_ProtectedCall(1, 1) != 0, c.ok) << c.name;
        EXPECT_EQ(nvkLua_GetTop() - callMark, 1) << c.name << ": one result, nil after a failure";
        int32_t result = 0;
        if (c.ok) {
            EXPECT_TRUE(nvkLua_GetInt32(-1, &result) && result == c.result) << c.name;
        } else {
            EXPECT_TRUE(nvkLua_IsNil(-1)) << c.name;
        }
        nvkLua_EndCall(callMark);
        EXPECT_EQ(nvkLua_GetTop(), 1) << c.name;
        EXPECT_EQ(nvkLua_GetType(-1), NVK_TYPE_STRING) << c.name;
        nvkLua_SetTop(0);
    }
    EXPECT_FALSE(nvkLua_ProtectedCall(0, 0)) << "no call begun";
    // Neither refused call below ends the call begun here, so one EndCall is still due and must
    // leave the stack empty.
    int32_t callMark = nvkLua_BeginCall(good);
    EXPECT_FALSE(nvkLua_ProtectedCall(0, 10000000)) << "more results than the stack can take";
    EXPECT_FALSE(nvkLua_ProtectedCall(-1, 0));
    nvkLua_EndCall(callMark);
    EXPECT_EQ(nvkLua_GetTop(), 0);
    for (uint32_t handle : {good, bad, nested})
        nvkNativeObject_Free(handle);
}

TEST_F(Calls, ErrorReportsCarryAStackTraceWhenSwitchedOn) {
    EXPECT_FALSE(Run("local function f() error('traced') end f()"));
    EXPECT_TRUE(Logged("stack traceback"));
    // Without this the traceback logged by the first error would still be found by the last check.
    Logs().clear();
    nvkLua_EnableStackTrace(0);
    EXPECT_FALSE(Run("error('plain')"));
    EXPECT_TRUE(Logged("plain"));
    EXPECT_FALSE(Logged("stack traceback"));
}

TEST_F(Calls, PrintGoesToTheInfoLogVerbatim) {
    EXPECT_TRUE(Run("print('a {0}', 1, nil)"));
    ASSERT_FALSE(Logs().empty());
    // The arguments are joined by tabs, nil is spelled out, and "{0}" must come through as text
    // and not be taken for a format placeholder.
    EXPECT_EQ(Logs().back(), std::make_pair(int32_t{NVK_LOG_INFO}, std::string("a {0}\t1\tnil")));
    // Print logs at info level, which lies below warning, so the next message must be dropped.
    nvkConsoleSetLogLevel(NVK_LOG_WARNING);
    Logs().clear();
    EXPECT_TRUE(Run("print('dropped')"));
    EXPECT_FALSE(Logged("dropped"));
}

} // namespace
