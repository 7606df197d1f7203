#pragma once

#include "Engine/AndroidBridge.h"
#include "Engine/AndroidJavaProxy.h"
#include "Engine/AndroidJavaStandIn.h"
#include "Engine/Application.h"
#include "Engine/LogCapture.h"
#include "Foundation/GameThreadQueue.h"
#include "Runtime/Collector.h"
#include "Runtime/Value.h"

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
            call += args[i].Is<std::string>() ? args[i].As<std::string>() : std::string("?");
        }
        call += ')';
        std::function<Runtime::Value(const std::vector<Runtime::Value>&)> answer;
        {
            std::lock_guard lock(mutex_);
            calls_.push_back(call);
            lastArgs_ = args;
            if (auto it = answers_.find(std::string(methodName)); it != answers_.end())
                answer = it->second;
        }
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

// A fresh directory under the system's temporary one, removed with everything in it.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orrin-host-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    std::string Path() const { return path_.string(); }
    std::string operator/(const std::string& relative) const { return (path_ / relative).string(); }
    void Write(const std::string& relative, const std::string& contents) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << contents;
    }

private:
    std::filesystem::path path_;
};
