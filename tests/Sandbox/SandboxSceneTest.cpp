/*
 * Checks which scene objects a Sandbox creates, where they hang in the object tree, and what is
 * left of them after Dispose or a failed construction. A test builds a map and reads names,
 * parents, layers and local depths back through the game objects of the map and its two renderers.
 * Pending destroys are carried out by a PlayerLoop frame, so a frame of length zero runs before
 * the scene is judged. Layer names, LayerID and SceneLayer are static state shared between tests,
 * so the fixture resets them before and after each one.
 */
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"
#include "Engine/Scene/Transform.h"
#include "EnginePrinters.h"
#include "Foundation/LayerID.h"
#include "Foundation/SceneLayer.h"
#include "Runtime/Exception.h"
#include "Sandbox/Renderer/TerrainRendererLayer.h"
#include "Sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Orrin {
namespace {

using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

class SandboxSceneTest : public testing::Test {
protected:
    void SetUp() override { ResetLayers(); }
    void TearDown() override {
        // Carries out destroys the test left pending, so that they are gone before the next test
        // starts.
        Engine::PlayerLoop::RunFrame(0.0f);
        ResetLayers();
    }
    static void ResetLayers() {
        Engine::LayerMask::ResetLayerNames();
        LayerID::Reset();
        SceneLayer::Reset();
    }
    static size_t SceneObjectCount() {
        // Without this frame, objects already given up for destruction could still be counted.
        Engine::PlayerLoop::RunFrame(0.0f);
        return Engine::Object::FindObjectsOfType(GameObject::StaticType(), true).size();
    }

    // Names come in child order, so comparing the result with a list also checks the order of the
    // children.
    static std::vector<std::string> ChildNames(const Transform& transform) {
        std::vector<std::string> names;
        for (int i = 0; i < transform.get_childCount(); ++i)
            names.push_back(transform.GetChild(i)->get_gameObject()->get_name());
        return names;
    }
};

TEST_F(SandboxSceneTest, TheMapBuildsItsObjectTree) {
    Sandbox map(2, {6, 3}, {2, 1.5f}, {3, 3}, {2, 1});
    const std::shared_ptr<GameObject>& root = map.GameObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->get_name(), "Sandbox");
    EXPECT_EQ(root->get_transform()->get_parent(), nullptr);
    EXPECT_TRUE(root->get_transform()->get_position().Equals({0, 0, 0}));
    EXPECT_EQ(map.Transform(), root->get_transform());
    EXPECT_EQ(ChildNames(*root->get_transform()), (std::vector<std::string>{"Terrain", "BorderRenderer"}));

    const int terrainLayer = Engine::LayerMask::NameToLayer("Terrain");
    const std::shared_ptr<GameObject>& terrain = map.TerrainRenderer()->GameObject();
    EXPECT_EQ(terrain->get_transform()->get_parent(), root->get_transform());
    // The terrain object itself stays on layer 0; its children and the border are the ones put on
    // the "Terrain" layer.
    EXPECT_EQ(terrain->get_layer(), 0);
    EXPECT_TRUE(terrain->get_transform()->get_localPosition().Equals({0, 0, 0}));
    EXPECT_EQ(ChildNames(*terrain->get_transform()), (std::vector<std::string>{"Layer_0", "Layer_1"}));

    // Each layer lies 0.001 nearer than the one before: 900 for layer 0, 899.999 for layer 1. The
    // border takes the next step, 899.998, and so never shares a depth with a layer.
    const struct {
        int index;
        float depth;
    } layers[] = {{0, 900.0f}, {1, 899.999f}};
    ASSERT_EQ(map.TerrainRenderer()->Layers().size(), 2u);
    for (const auto& l : layers) {
        SCOPED_TRACE(l.index);
        const TerrainRenderer::Layer& layer = *map.TerrainRenderer()->Layers()[static_cast<size_t>(l.index)];
        EXPECT_EQ(layer.Index(), l.index);
        EXPECT_EQ(layer.Owner(), map.TerrainRenderer());
        EXPECT_EQ(layer.Sandbox(), &map);
        EXPECT_EQ(layer.GameObject()->get_layer(), terrainLayer);
        EXPECT_EQ(layer.Transform()->get_parent(), terrain->get_transform());
        const Vector3 local = layer.Transform()->get_localPosition();
        EXPECT_EQ(local.x, 0.0f);
        EXPECT_EQ(local.y, 0.0f);
        EXPECT_FLOAT_EQ(local.z, l.depth);
    }

    const std::shared_ptr<GameObject>& border = map.BorderRenderer()->GameObject();
    EXPECT_EQ(border->get_layer(), terrainLayer);
    EXPECT_EQ(border->get_transform()->get_parent(), root->get_transform());
    EXPECT_FLOAT_EQ(border->get_transform()->get_localPosition().z, 899.998f);
}

TEST_F(SandboxSceneTest, AMapWithoutLayersHasItsBorderAtTheFarDepth) {
    Sandbox map(0, {3, 3}, {1, 1}, {1, 1}, {1, 1});
    EXPECT_TRUE(map.TerrainRenderer()->Layers().empty());
    EXPECT_EQ(map.TerrainRenderer()->Transform()->get_childCount(), 0);
    // With no layers to step past, the border gets the depth that layer 0 would have had.
    EXPECT_FLOAT_EQ(map.BorderRenderer()->GameObject()->get_transform()->get_localPosition().z, 900.0f);
}

TEST_F(SandboxSceneTest, DisposeDestroysTheObjectTree) {
    Sandbox map(1, {3, 3}, {1, 1}, {1, 1}, {1, 1});
    // These are copies, not references, because Dispose makes the map drop its own pointers and
    // the test still has to ask the objects whether they were destroyed.
    const std::shared_ptr<GameObject> root = map.GameObject();
    const std::shared_ptr<GameObject> layer = map.TerrainRenderer()->Layers()[0]->GameObject();
    const std::shared_ptr<GameObject> border = map.BorderRenderer()->GameObject();
    map.Dispose();
    EXPECT_EQ(map.GameObject(), nullptr);
    EXPECT_EQ(map.TerrainRenderer(), nullptr);
    // GameObject() answers null after Dispose, but Transform() has no object to go through and
    // raises.
    EXPECT_THROW(map.Transform(), Runtime::Exception);
    Engine::PlayerLoop::RunFrame(0.0f);
    EXPECT_TRUE(root->IsDestroyed());
    EXPECT_TRUE(layer->IsDestroyed());
    EXPECT_TRUE(border->IsDestroyed());
}

TEST_F(SandboxSceneTest, AMapThatCannotPlaceItsViewsLeavesNothingInTheScene) {
    const size_t before = SceneObjectCount();
    // Without a "Terrain" layer the views cannot be put in it.
    Engine::LayerMask::SetLayerName(Engine::LayerMask::NameToLayer("Terrain"), "");
    // The resets follow the rename so that nothing taken from the old names can reach the
    // constructor below.
    LayerID::Reset();
    SceneLayer::Reset();
    ASSERT_EQ(Engine::LayerMask::NameToLayer("Terrain"), -1);
    // A constructor that throws normally gets no destructor call for its object, so whatever it
    // had already put in the scene must be given up on the way out.
    EXPECT_THROW(Sandbox(1, {3, 3}, {1, 1}, {1, 1}, {1, 1}), Runtime::Exception);
    EXPECT_EQ(SceneObjectCount(), before);
}

} // namespace
} // namespace Orrin
