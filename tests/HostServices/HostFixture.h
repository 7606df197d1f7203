#pragma once

#include "Engine/Android/AndroidBridge.h"
#include "Engine/Android/AndroidJavaProxy.h"
#include "Engine/Android/AndroidJavaStandIn.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Foundation/GameThreadQueue.h"
#include "Runtime/Collector.h"
#include "Runtime/Value.h"

#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh engine and main-thread queue per test, the log captured.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::ResetEngine();
        Orrin::GameThreadQueue::Init();
    }
    void TearDown() override {
        // Cleanups finish first, and the queue then runs once more, so work they may have posted
        // is handled before the queue shuts down.
        Runtime::Collector::WaitForPendingCleanups();
        Orrin::GameThreadQueue::Update();
        Orrin::GameThreadQueue::Shutdown();
        Engine::Application::ResetEngine();
    }
    Engine::LogCapture log;
};

// A Java class answered in C++: records each static call as "name(arg,arg)" and answers from a table.
class RecordingStandIn : public Engine::AndroidJavaStandIn {
public:
    using Answer = std::function<Runtime::Value(const std::vector<Runtime::Value>&)>;

    Runtime::Value CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args) override {
        std::string call(methodName);
        call += '(';
        for (size_t i = 0; i < args.size(); ++i) {
            if (i)
                call += ',';
            // Arguments that are not strings appear as "?": a call of send with "a" and 5 is
            // recorded as "send(a,?)".
            call += args[i].Is<std::string>() ? args[i].As<std::string>() : std::string("?");
        }
        call += ')';
        // The answer is copied under the lock but run after it is released, so it may itself call
        // On or Calls without deadlocking on the mutex.
        std::function<Runtime::Value(const std::vector<Runtime::Value>&)> answer;
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(call);
            lastArgs_ = args;
            if (auto it = answers_.find(std::string(methodName)); it != answers_.end())
                answer = it->second;
        }
        // A method without an answer yields an empty value and is still recorded.
        return answer ? answer(args) : Runtime::Value();
    }
    void On(const std::string& method, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[method] = std::move(answer);
    }
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::vector<Runtime::Value> LastArgs() const {
        std::lock_guard lock(mutex_);
        return lastArgs_;
    }
    // Forgets the calls only; the last arguments and the answers stay.
    void ClearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::vector<Runtime::Value> lastArgs_;
    std::map<std::string, Answer> answers_;
};
