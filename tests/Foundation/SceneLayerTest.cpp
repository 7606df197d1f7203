/*
 * Checks that layer numbers are looked up by exact name and kept until a reset, and that draw
 * depths derive from them. The fixture resets three pieces of shared static state around each
 * test: the engine's name table, the resolved LayerID values and the SceneLayer table built on
 * them. A test that renames a layer relies on this, because values resolved earlier would
 * otherwise hide the change.
 */
#include "Foundation/SceneLayer.h"
#include "Foundation/LayerID.h"
#include "Foundation/LayerName.h"

#include "Engine/Scene/LayerMask.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

using Orrin::LayerID;
using Orrin::SceneLayer;

namespace {

// Each test starts from the engine's default layer table and resolves the layers afresh.
class SceneLayerTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Engine::LayerMask::ResetLayerNames();
        LayerID::Reset();
        SceneLayer::Reset();
    }
};

} // namespace

TEST_F(SceneLayerTest, LayerNumbersComeFromTheEngineByExactName) {
    EXPECT_EQ(LayerID::Default(), Engine::LayerMask::NameToLayer("Default"));
    EXPECT_EQ(LayerID::TransparentFx(), Engine::LayerMask::NameToLayer("TransparentFX"));
    EXPECT_EQ(LayerID::Water(), Engine::LayerMask::NameToLayer("Water"));
    EXPECT_EQ(LayerID::UI(), Engine::LayerMask::NameToLayer("UI"));
    EXPECT_EQ(LayerID::Terrain(), Engine::LayerMask::NameToLayer("Terrain"));
    EXPECT_EQ(LayerID::Character(), Engine::LayerMask::NameToLayer("Character"));
    EXPECT_STREQ(Orrin::LayerName::IgnoreRaycast, "Ignore RayCast");
    EXPECT_EQ(LayerID::IgnoreRaycast(), Engine::LayerMask::NameToLayer("Ignore RayCast"));

    // Resolved once: a later change of the engine's table is seen only after Reset.
    Engine::LayerMask::SetLayerName(20, "Ignore RayCast");
    // The rename is not visible yet because the number resolved by the earlier checks is still
    // held.
    EXPECT_NE(LayerID::IgnoreRaycast(), 20);
    LayerID::Reset();
    EXPECT_EQ(LayerID::IgnoreRaycast(), 20);
}

TEST_F(SceneLayerTest, DepthBands) {
    int terrain = LayerID::Terrain(), character = LayerID::Character();
    struct Case {
        float got, expected;
    };
    // Depth is the layer's far depth minus 0.001 per order step, so terrain at order 1000 gives
    // 900 - 1 = 899. Orders run from 0 to 99999; anything outside, or a layer without a band,
    // gives -1.
    const Case cases[] = {
        {SceneLayer::GetDepth(terrain, 0), 900.0f},
        {SceneLayer::GetDepth(terrain, 1000), 899.0f},
        {SceneLayer::GetDepth(terrain, 99999), 900.0f - 99.999f},
        {SceneLayer::GetDepth(terrain, 100000), -1.0f},
        {SceneLayer::GetDepth(terrain, -1), -1.0f},
        {SceneLayer::GetDepth(LayerID::Default(), 0), -1.0f},
        {SceneLayer::GetDepth(character, 1), 800.0f + 1.0f * -0.001f},
        {SceneLayer::GetNearDepth(character), 700.001f},
        {SceneLayer::GetNearDepth(LayerID::Water()), -1.0f},
        {SceneLayer::GetFarDepth(character), 800.0f},
        {SceneLayer::GetFarDepth(LayerID::Water()), -1.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    // EXPECT_FLOAT_EQ above tolerates a few units of rounding; this one demands the exact float.
    EXPECT_EQ(SceneLayer::GetDepth(terrain, 1000), 900.0f + 1000.0f * -0.001f);
}

TEST_F(SceneLayerTest, TerrainAndCharacterOnOneNumberBreakTheTable) {
    // With both names blanked, Terrain and Character resolve to the same number, which the table
    // cannot hold twice.
    Engine::LayerMask::SetLayerName(8, "");
    Engine::LayerMask::SetLayerName(9, "");
    // The second attempt proves that a failed build is not remembered as a finished one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            SceneLayer::GetFarDepth(0);
            ADD_FAILURE() << "attempt " << attempt;
        } catch (const Runtime::Exception& e) {
            EXPECT_EQ(e.Kind(), Runtime::ExceptionKind::Argument);
        }
    }
    EXPECT_THROW(SceneLayer::GetDepth(0, 0), Runtime::Exception);
}
