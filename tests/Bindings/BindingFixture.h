/*
 * Gives binding tests a freshly reset engine with the script framework running, and takes both
 * down again after each test. Script puts a prelude of Lua helpers in front of the given source,
 * runs it and turns a script error into a test failure; ScriptFile reads a script from disk and
 * hands it to Script. Within one test, Lua globals last from one Script call to the next, while
 * the prelude's helpers are locals and are defined again for each call. Its checkSurface helper
 * reads the expected entries from the surface file the first time a chunk needs them.
 */
#pragma once

#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Core/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace BindingTest {

// The framework started, with every binding class registered, over a fresh engine; scripts run through the
// real VM and their failed asserts fail the test with the script's own message.
class BindingFixture : public ::testing::Test {
protected:
    // An override has to call this first and register its own modules or classes afterwards, since
    // the engine reset and the start of the framework happen here. The queue starts before Corlib
    // and is shut down after it.
    void SetUp() override {
        Engine::Application::ResetEngine();
        Orrin::GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
    }
    void TearDown() override {
        // The check lets a test shut the framework down itself without a second shutdown following
        // here.
        if (Core::Corlib::IsInitialized())
            Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
        Engine::Application::ResetEngine();
    }

    // Lua counts lines from the start of the prelude, so a line number in a failure message is
    // larger than the line's place in source. The chunk name tells which script failed.
    static void Script(const std::string& source, const std::string& chunk = "test") {
        std::string failure;
        // The listener writes to the local failure by reference, so it must be removed before this
        // method returns. The collected text only explains a failure: an error logged by a script
        // that still ends well does not fail the test, because only ok is checked.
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
        // ASSERT_TRUE returns from ScriptFile alone. The calling test goes on, so its later checks
        // may fail as well when the script file cannot be opened.
        ASSERT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        Script(text.str(), name);
    }

    // The registered script surface, as orrin-surface prints it.
    static constexpr const char* SURFACE_FILE = ORRIN_SOURCE_DIR "/tests/Bindings/surface.txt";

    // Helpers every script may use: the failure of a call with the expected text in its message, and the
    // check of a class's entries against a table of names and access, or against its entries in the
    // expected surface.
    static std::string Prelude() {
        // The path goes into a long bracket string so that Lua does not read backslashes in it as
        // escapes. The surface parser turns the line "class A base B" into an entry A, and an
        // indented "  static Find f" below it into A's static Find of kind "f"; the walk along the
        // bases then adds only names not yet taken. A table as holder selects the static side,
        // anything else the object side. In fails, the expected text is searched as plain text, so
        // dots and brackets match themselves.
        return "local SURFACE_FILE = [==[" + std::string(SURFACE_FILE) + "]==]\n" + R"lua(
local function fails(expected, f, ...)
    local ok, err = pcall(f, ...)
    assert(not ok, "expected a failure: " .. expected)
    assert(string.find(tostring(err), expected, 1, true), "expected '" .. expected .. "', got: " .. tostring(err))
end
local function near(a, b, eps) return math.abs(a - b) <= (eps or 1e-4) end
local function nearV3(v, x, y, z, eps) return near(v.x, x, eps) and near(v.y, y, eps) and near(v.z, z, eps) end
-- A class's entries by name and access, as a table of name = access: "f" a function, "ro" a variable that
-- refuses a write, "rw" one that takes back the value it gives.
local function checkEntries(label, holder, entries)
    for name, kind in pairs(entries) do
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
-- The functions and variables a class or module of the expected surface shows on one side ("static" or
-- "object"): its own and those of its bases, the nearest class's winning; a base's "New" stays its own.
-- Events and constants, whose names start with "__", are left to the surface's own test.
local surface
local function surfaceEntries(className, side)
    if surface == nil then
        surface = {}
        local current
        for line in io.lines(SURFACE_FILE) do
            local what, name = string.match(line, "^(%a+) (%S+)")
            if what == "class" or what == "module" then
                current = {base = string.match(line, " base (%S+)"), static = {}, object = {}}
                surface[name] = current
            else
                local where, entry, access = string.match(line, "^  (%a+) (%S+) (%S+)$")
                if current and where and string.sub(entry, 1, 2) ~= "__" and (access == "f" or access == "ro" or access == "rw") then
                    current[where][entry] = access
                end
            end
        end
    end
    local entries, name = {}, className
    assert(surface[className], className .. " is not in the expected surface")
    while surface[name] do
        for entry, access in pairs(surface[name][side]) do
            if entries[entry] == nil and (name == className or side == "object" or entry ~= "New") then
                entries[entry] = access
            end
        end
        name = surface[name].base
    end
    return entries
end
-- Checks every function and variable the expected surface gives the class `className`: its static side on
-- the class or module table, its object side on an object. `except` names the entries (space-separated)
-- that need a state the holder does not have; the script checks those on their own.
local function checkSurface(label, holder, className, except)
    local entries = surfaceEntries(className, type(holder) == "table" and "static" or "object")
    for name in string.gmatch(except or "", "%S+") do
        assert(entries[name], label .. "." .. name .. " is no entry to leave out")
        entries[name] = nil
    end
    checkEntries(label, holder, entries)
end
)lua";
    }
};

} // namespace BindingTest
