#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Loop/PlayerLoop.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh engine per test: empty scene, clocks at zero, defaults everywhere, the log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }

    static void ResetEngine() { Engine::Application::ResetEngine(); }

    Engine::LogCapture log;
};
