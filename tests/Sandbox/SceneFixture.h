#pragma once

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Object.h"
#include "Foundation/LayerID.h"
#include "Foundation/SceneLayer.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace Orrin {

// A scene with the engine's named layers, emptied of pending destroys after each test.
class SceneFixture : public testing::Test {
protected:
    void SetUp() override { ResetLayers(); }
    void TearDown() override {
        Engine::PlayerLoop::RunFrame(0.0f);
        ResetLayers();
    }
    static void ResetLayers() {
        Engine::LayerMask::ResetLayerNames();
        LayerID::Reset();
        SceneLayer::Reset();
    }
    // Scene objects alive once the frame's destroys have run.
    static size_t SceneObjectCount() {
        Engine::PlayerLoop::RunFrame(0.0f);
        return Engine::Object::FindObjectsOfType(Engine::GameObject::StaticType(), true).size();
    }
};

} // namespace Orrin
