/*
 * Exercises script functions held by handle in three ways: the manual sequence of BeginCall, push,
 * Call, reading results and EndCall; ExecuteV, which pushes its arguments itself; and the adapters
 * behind typed callbacks. Results of a manual call are read before EndCall, which puts the stack
 * back to the mark set by BeginCall. Many tests therefore compare the stack top before and after,
 * on script errors as well as on success.
 */
#include "LuaFixture.h"

#include "Corlib/Lua/Object/LuaTable.h"

namespace {

using Core::Lua;
using Core::LuaFunction;
using LuaTest::LogRecorder;
using LuaTest::LuaFixture;

// Kept at file scope because the registered host function has no captured state. TearDown drops it
// while the VM is still up.
std::shared_ptr<LuaFunction> reentered;
int32_t innerResults = 0;

// Host.reenter(n): calls the held script function again with n, from inside its own call.
int32_t Reenter(void*) {
    // Index 1 is this call's own argument, read before the nested call begins.
    int32_t n = Lua::GetInt32(1);
    reentered->BeginCall();
    Lua::Push(n);
    reentered->Call(1, 1);
    innerResults += reentered->GetReturnInt32(-1);
    reentered->EndCall();
    return 0;
}

class LuaFunctionTest : public LuaFixture {
protected:
    void SetUp() override {
        LuaFixture::SetUp();
        Lua::BeginModule("Host");
        Lua::RegisterFunction("reenter", &Reenter);
        Lua::EndModule();
    }
    void TearDown() override {
        reentered.reset();
        LuaFixture::TearDown();
    }
};

TEST_F(LuaFunctionTest, ReentrantCallsOfOneFunctionKeepTheirOwnMarks) {
    reentered = Function("return function(n) if n > 0 then Host.reenter(n - 1) end return n * 10 end");
    innerResults = 0;
    int32_t top = Lua::GetTop();
    // From 3 the script nests down to 2, 1 and 0 before the first call returns. Each level returns
    // ten times its own n, so the outermost gives 30 while Reenter adds 0, 10 and 20 on the way
    // back.
    reentered->BeginCall();
    reentered->Push(3);
    reentered->Call(1, 1);
    EXPECT_EQ(reentered->GetReturnInt32(-1), 30);
    reentered->EndCall();
    EXPECT_EQ(Lua::GetTop(), top);
    EXPECT_EQ(innerResults, 20 + 10 + 0);
}

TEST_F(LuaFunctionTest, ExecuteVPushesEachArgumentAndIgnoresScriptErrors) {
    Lua::ExecuteContent("seen = nil", "setup");
    auto record = Function(
        "return function(a, b, c) seen = tostring(a) .. ',' .. tostring(b) .. ',' .. tostring(c) end");
    record->ExecuteV({Runtime::Value(int32_t(1)), Runtime::Value("two"), Runtime::Value(true)});
    std::shared_ptr<Core::LuaTable> globals = Lua::GetGlobalTable();
    EXPECT_EQ(globals->LookupString("seen"), "1,two,true");
    auto failing = Function("return function() error('boom') end");
    int32_t top = Lua::GetTop();
    EXPECT_NO_THROW(failing->ExecuteV({Runtime::Value(1.5)}));
    EXPECT_NO_THROW(failing->Execute());
    EXPECT_EQ(Lua::GetTop(), top);
}

TEST_F(LuaFunctionTest, ExecuteVWithAnUnpushableArgumentRaisesAndLeavesTheStack) {
    Lua::ExecuteContent("called = false", "setup");
    auto mark = Function("return function() called = true end");
    auto plain = Lua::GetGlobalTable();
    std::shared_ptr<Core::LuaValue> value;
    // Reading a number through GetValue gives a plain LuaValue, a type that cannot be pushed back.
    WithResults("return 5", [&] { value = Lua::GetValue(-1); });
    int32_t top = Lua::GetTop();
    try {
        // The first argument can be pushed and the second cannot, so the failure comes with the
        // call half built. What was pushed has to go, and the script must not run.
        mark->ExecuteV({Runtime::Value(1), Runtime::Value(value)});
        FAIL() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Unkown type. type=LuaValue");
    }
    EXPECT_EQ(Lua::GetTop(), top);
    EXPECT_FALSE(plain->LookupBool("called"));
}

TEST_F(LuaFunctionTest, ValidatorReturnsTheScriptsCharacterOrZeroAfterAReport) {
    LogRecorder log;
    auto accept = Function("return function(text, index, added) return 65 end");
    EXPECT_EQ(accept->InputField_OnValidateInput("abc", 3, u'x'), u'A');
    auto echo = Function("return function(text, index, added) return #text + index + added end");
    // The text length 2, the index 1 and the added character 4 make 7, so a lost argument would
    // change the result.
    EXPECT_EQ(echo->InputField_OnValidateInput("ab", 1, char16_t(4)), char16_t(7));
    int32_t top = Lua::GetTop();
    auto nothing = Function("return function() end");
    // With no result there is no character to read, and after a script error there is none either.
    // Both calls give zero and leave the stack as it was.
    EXPECT_EQ(nothing->InputField_OnValidateInput("abc", 0, u'x'), char16_t(0));
    auto failing = Function("return function() error('no') end");
    EXPECT_EQ(failing->InputField_OnValidateInput("abc", 0, u'x'), char16_t(0));
    EXPECT_EQ(Lua::GetTop(), top);
    EXPECT_TRUE(log.Contains(Orrin::LogLevel::Error, "Assert failed"));
}

TEST_F(LuaFunctionTest, AdaptersPushTheirArgumentsAndNeverRaise) {
    Lua::ExecuteContent("got = nil", "setup");
    // The argument count comes first in the text, so '0' means nothing was passed and '1 false'
    // that one value was. The ipairs loop goes on past false and would stop only at nil.
    auto record =
        Function("return function(...) local t = {tostring(select('#', ...))} for _, v in ipairs({...}) do "
                 "t[#t + 1] = tostring(v) end got = table.concat(t, ' ') end");
    auto globals = Lua::GetGlobalTable();
    record->OrrinAction();
    EXPECT_EQ(globals->LookupString("got"), "0");
    record->OnTweenCompletedFunc(true);
    EXPECT_EQ(globals->LookupString("got"), "1 true");
    record->OnSdkLoginCallback(false);
    EXPECT_EQ(globals->LookupString("got"), "1 false");
    record->OnUSliderEventListener(0.5f);
    EXPECT_EQ(globals->LookupString("got"), "1 0.5");
    auto failing = Function("return function() error('boom') end");
    int32_t top = Lua::GetTop();
    EXPECT_NO_THROW(failing->OrrinAction());
    EXPECT_NO_THROW(failing->OnUSliderEventListener(1));
    EXPECT_EQ(Lua::GetTop(), top);
}

TEST_F(LuaFunctionTest, EndCallWithoutBeginRaises) {
    auto f = Function("return function() end");
    // Without BeginCall there is no mark to go back to.
    EXPECT_THROW(f->EndCall(), Runtime::Exception);
}

} // namespace
