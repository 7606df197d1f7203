/*
 * Gives each test a freshly started framework and helpers that run Lua text and check its results
 * or its log. SetUp empties the log and starts the framework before installing the log callback;
 * TearDown removes the callback before shutting down. The evaluating helpers bracket their work
 * with a stack mark, so results must be read or copied before the mark is ended.
 */
#pragma once

#include "TempDirectory.h"
#include "corlib/nvk.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Starts corlib for one test, collects its log, and shuts it down afterwards.
class CorlibTest : public testing::Test {
protected:
    void SetUp() override {
        // The log outlives each test, so messages from an earlier one would otherwise satisfy
        // Logged.
        Logs().clear();
        ASSERT_TRUE(nvkFrameworkInit());
        nvkConsoleSetLogCallback(&CorlibTest::OnLog);
    }

    void TearDown() override {
        // Detached first, so messages from the shutdown itself are not collected.
        nvkConsoleSetLogCallback(nullptr);
        nvkFrameworkShutdown();
    }

    static std::vector<std::pair<int32_t, std::string>>& Logs() {
        static std::vector<std::pair<int32_t, std::string>> logs;
        return logs;
    }

    static bool Logged(const std::string& part) {
        for (const auto& entry : Logs())
            if (entry.second.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Runs text and drops its results; false when it failed to load or run.
    static bool Run(const char* text) {
        int32_t mark = nvkLua_BeginExecute();
        // In Lua, a leading '=' means the rest of the chunk name appears unchanged in messages.
        bool ok = nvkLua_ExecuteText(text, "=test") != 0;
        nvkLua_EndExecute(mark);
        return ok;
    }

    // Runs "return <expression>" and reads the result as a 64-bit integer.
    static int64_t Integer(const std::string& expression) {
        int32_t mark = nvkLua_BeginExecute();
        std::string text = "return " + expression;
        // Returned when evaluation fails. ADD_FAILURE does not leave the function, so the stack is
        // still restored.
        int64_t value = INT64_MIN;
        if (!nvkLua_ExecuteText(text.c_str(), "=test") || !nvkLua_GetInt64(-1, &value))
            ADD_FAILURE() << "cannot evaluate " << expression;
        nvkLua_EndExecute(mark);
        return value;
    }

    static std::string String(const std::string& expression) {
        int32_t mark = nvkLua_BeginExecute();
        std::string text = "return " + expression;
        const char* value = nullptr;
        int32_t length = 0;
        std::string result;
        if (!nvkLua_ExecuteText(text.c_str(), "=test") || !nvkLua_GetString(-1, &value, &length) || !value)
            ADD_FAILURE() << "cannot evaluate " << expression;
        else
            result.assign(value, static_cast<size_t>(length));
        nvkLua_EndExecute(mark);
        return result;
    }

private:
    static void OnLog(int32_t level, const char* message) {
        static std::mutex lock;
        // Serializes callbacks arriving from different threads, since they append to one shared
        // vector.
        std::lock_guard<std::mutex> guard(lock);
        Logs().emplace_back(level, message);
    }
};
