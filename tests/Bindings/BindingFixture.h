#pragma once

#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace BindingTest {

// The framework started, with every binding class registered, over a fresh engine; scripts run through the
// real VM and their failed asserts fail the test with the script's own message.
class BindingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::ResetEngine();
        Orrin::GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
    }
    void TearDown() override {
        if (Core::Corlib::IsInitialized())
            Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
        Engine::Application::ResetEngine();
    }

    static void Script(const std::string& source, const std::string& chunk = "test") {
        std::string failure;
        auto id =
            Orrin::Diagnostics::AddLogMessageListener([&](Orrin::LogLevel level, const std::string& text) {
                if (level == Orrin::LogLevel::Error)
                    failure += text;
            });
        bool ok = Core::Lua::ExecuteTextInternal(Prelude() + source, chunk);
        Orrin::Diagnostics::RemoveLogMessageListener(id);
        EXPECT_TRUE(ok) << failure;
    }

    // Runs tests/Bindings/scripts/<name>.lua.
    static void ScriptFile(const std::string& name) {
        std::ifstream in(std::string(ORRIN_BINDING_SCRIPTS) + "/" + name + ".lua");
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        Script(text.str(), name);
    }

    // Helpers every script may use: the failure of a call with the expected text in its message, and the
    // check of a class's entries against a table of names and access.
    static std::string Prelude() {
        return R"lua(
local function fails(expected, f, ...)
    local ok, err = pcall(f, ...)
    assert(not ok, "expected a failure: " .. expected)
    assert(string.find(tostring(err), expected, 1, true), "expected '" .. expected .. "', got: " .. tostring(err))
end
local function near(a, b, eps) return math.abs(a - b) <= (eps or 1e-4) end
local function nearV3(v, x, y, z, eps) return near(v.x, x, eps) and near(v.y, y, eps) and near(v.z, z, eps) end
-- A class's entries by name and access: "f" a function, "ro" a variable that refuses a write, "rw" one that
-- takes back the value it gives, as a table of name = access (or a list of {name, access} pairs).
-- `entryNames` makes the table from a list of names of one access, `joinEntries` joins such tables,
-- `checkEntries` checks them on a class or object.
local function entryPairs(entries)
    local all = {}
    for key, value in pairs(entries) do
        if type(key) == "number" then all[value[1]] = value[2] else all[key] = value end
    end
    return all
end
local function entryNames(list, kind, into)
    into = into or {}
    for name in string.gmatch(list, "%S+") do into[name] = kind end
    return into
end
local function joinEntries(...)
    local all = {}
    for _, part in ipairs({...}) do for name, kind in pairs(entryPairs(part)) do all[name] = kind end end
    return all
end
local function checkEntries(label, holder, entries)
    for name, kind in pairs(entryPairs(entries)) do
        local where = label .. "." .. name
        if kind == "f" then
            assert(type(holder[name]) == "function", where .. " is not a function")
        else
            local ok, value = pcall(function() return holder[name] end)
            assert(ok, where .. ": " .. tostring(value))
            local wrote, err = pcall(function() holder[name] = value end)
            if kind == "rw" then
                assert(wrote, where .. " should be writable: " .. tostring(err))
            else
                assert(not wrote and string.find(tostring(err), "read-only", 1, true),
                    where .. " should be read-only: " .. tostring(err))
            end
            if type(holder) == "table" then
                assert(rawget(holder, name) == nil, where .. " is no registered variable")
            end
        end
    end
end
)lua";
    }
};

} // namespace BindingTest
