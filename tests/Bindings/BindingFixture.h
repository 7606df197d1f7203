#pragma once

#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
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
        Core::Corlib::Init();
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
)lua";
    }
};

} // namespace BindingTest
