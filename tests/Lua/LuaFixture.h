#pragma once

#include "Corlib/Corlib.h"
#include "Corlib/Foundation/NativeObject.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace LuaTest {

// The log lines that reached the host while a test ran.
class LogRecorder {
public:
    LogRecorder() {
        id_ =
            Orrin::Diagnostics::AddLogMessageListener([this](Orrin::LogLevel level, const std::string& text) {
                std::lock_guard lock(lock_);
                lines_.push_back({level, text});
            });
    }
    ~LogRecorder() { Orrin::Diagnostics::RemoveLogMessageListener(id_); }

    struct Line {
        Orrin::LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const {
        std::lock_guard lock(lock_);
        return lines_;
    }
    bool Contains(Orrin::LogLevel level, const std::string& text) const {
        for (const auto& line : Lines()) {
            if (line.level == level && line.text.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    size_t Count(const std::string& text) const {
        size_t n = 0;
        for (const auto& line : Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }

private:
    mutable std::mutex lock_;
    std::vector<Line> lines_;
    Orrin::Diagnostics::ListenerId id_ = 0;
};

// A running framework for each test, on the real VM of libcorlib.so.
class LuaFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Orrin::GameThreadQueue::Init();
        Core::Corlib::Init(&Core::Vovu::Register);
        ASSERT_TRUE(Core::Corlib::IsInitialized());
    }
    void TearDown() override {
        if (Core::Corlib::IsInitialized())
            Core::Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }

    // Runs `source`, calls `read` while its results lie above the mark, and checks the stack is back.
    template <class Read> void WithResults(const std::string& source, Read&& read) {
        int32_t top = Core::Lua::GetTop();
        int32_t mark = Core::Lua::BeginExecute();
        ASSERT_TRUE(Core::Lua::ExecuteTextInternal(source, "test")) << source;
        read();
        Core::Lua::EndExecute(mark);
        EXPECT_EQ(Core::Lua::GetTop(), top);
    }

    // A script function made by `source` (a chunk returning it), held by handle.
    std::shared_ptr<Core::LuaFunction> Function(const std::string& source) {
        std::shared_ptr<Core::LuaFunction> function;
        WithResults(source, [&] { function = Core::Lua::GetFunction(-1); });
        return function;
    }

    // Calls `function` with what `push` pushes and hands its `nres` results to `read`.
    template <class Push, class Read>
    void Call(Core::LuaFunction& function, int32_t nargs, int32_t nres, Push&& push, Read&& read) {
        int32_t top = Core::Lua::GetTop();
        function.BeginCall();
        push();
        Core::Lua::ProtectedCall(nargs, nres);
        read();
        function.EndCall();
        EXPECT_EQ(Core::Lua::GetTop(), top);
    }

    // The script's own view of a pushed value: `probe` receives it and returns one result.
    template <class T> std::string Probe(const std::string& probe, const T& value) {
        auto function = Function("return function(v) " + probe + " end");
        std::string text;
        Call(
            *function, 1, 1, [&] { Core::Lua::Push(value); },
            [&] { text = Core::Lua::GetString(-1).value_or("<nil>"); });
        return text;
    }
};

} // namespace LuaTest
