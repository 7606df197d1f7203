/*
 * Checks how bound functions receive script functions and tables, and how a row reads an argument
 * for itself through Arg. SetUp binds the class Rows once Corlib is up, and its static functions
 * return values that tell which signature ran. The Lua scripts assert on those values, and Script
 * reports a raised error as a test failure.
 */
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include "Runtime/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Core;
using namespace Core::Binder;

namespace {

// Only a home for the static functions below.
class Rows : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Rows)
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Rows, "Rows", Runtime::Object)

namespace {

int32_t rowsId = -1;

// Script functions and tables as parameters, and arguments that a row reads itself.
class BinderRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orrin::GameThreadQueue::Init();
        Corlib::Init(&Core::Vovu::Register);
        // Bound again for each test, because TearDown shuts Corlib down; the base "Object" comes
        // from Corlib::Init.
        Class<Rows>("Rows", "Object", rowsId)
            .StaticFunction(
                "Kind",
                [](const std::shared_ptr<LuaFunction>& f) { return std::string(f ? "function" : "nil"); },
                [](const std::shared_ptr<LuaTable>& t) { return std::string(t ? "table" : "nil"); })
            .StaticFunction("Same",
                            [](const std::shared_ptr<LuaFunction>& f, const std::shared_ptr<LuaFunction>& g) {
                                // Nil arrives here as an empty pointer, so both are tested before
                                // Equals; Same(f, nil) is then false.
                                return f && g && f->Equals(g.get());
                            })
            .StaticFunction("Echo", [](const std::shared_ptr<LuaTable>& t) { return t; })
            // The row reads its first argument after the second, as an element read after its container.
            .StaticFunction(
                "Later", [](Arg value, int32_t) { return Lua::GetClassId(value.Index); },
                [](Arg value, std::string) { return -Lua::GetClassId(value.Index); })
            .End();
    }
    void TearDown() override {
        if (Corlib::IsInitialized())
            Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }

    static void Script(const std::string& source) {
        std::string failure;
        auto id =
            Orrin::Diagnostics::AddLogMessageListener([&](Orrin::LogLevel level, const std::string& text) {
                if (level == Orrin::LogLevel::Error)
                    failure += text;
            });
        bool ok = Lua::ExecuteTextInternal(source, "test");
        Orrin::Diagnostics::RemoveLogMessageListener(id);
        EXPECT_TRUE(ok) << failure;
    }
};

} // namespace

TEST_F(BinderRowsTest, ScriptFunctionsAndTablesCrossAsTheirOwnKinds) {
    Script(R"(
        local function f() end
        local t = {}
        assert(Rows.Kind(f) == "function" and Rows.Kind(t) == "table")
    )");
}

// Kind has two signatures and nil passes the test of neither, so the call fails. Same and Echo
// have one signature each, and there nil is accepted and read as an empty pointer.
TEST_F(BinderRowsTest, NilToAScriptFunctionFailsItsTestButReadsAsNone) {
    Script(R"(
        local ok, err = pcall(Rows.Kind, nil)
        assert(not ok and string.find(err, "Argument missmatch.", 1, true), tostring(err))
        local function f() end
        assert(Rows.Same(f, f) and not Rows.Same(f, function() end) and not Rows.Same(f, nil))
        local t = {}
        assert(rawequal(Rows.Echo(t), t) and Rows.Echo(nil) == nil)
    )");
}

// Arg sets no condition, so the second argument alone picks the signature. The sign of the result
// tells which one ran: Later("x", 1) takes the first and gives the class id 14, while Later(2,
// "s") takes the second and gives the id of an integer, 7, negated. A table in second place fits
// neither.
TEST_F(BinderRowsTest, AnArgumentReadByItsRowPassesEveryTest) {
    Script(R"(
        assert(Rows.Later("x", 1) == 14 and Rows.Later(Vector3(1, 2, 3), 1) == 30 and Rows.Later(nil, 1) == 1)
        assert(Rows.Later(2, "s") == -7, "the other arguments still choose the signature")
        local ok, err = pcall(Rows.Later, 1, {})
        assert(not ok and string.find(err, "Argument missmatch.", 1, true), tostring(err))
    )");
}
