#include "Sandbox/Foundation/SandboxConst.h"
#include "Engine/Scene/LayerMask.h"
#include "Foundation/LayerID.h"
#include "Foundation/SceneLayer.h"
#include "Sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace Orrin {
namespace {

// Each test resolves the layers afresh from the engine's default table.
class SandboxConstTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Engine::LayerMask::ResetLayerNames();
        LayerID::Reset();
        SceneLayer::Reset();
    }
};

TEST_F(SandboxConstTest, ViewsDrawInTheTerrainLayer) {
    EXPECT_EQ(SandboxConst::Layer(), Engine::LayerMask::NameToLayer("Terrain"));
    EXPECT_GE(SandboxConst::Layer(), 0);
}

TEST_F(SandboxConstTest, HigherLayersAndTheBorderLieNearer) {
    const struct {
        int layerNum;
        std::vector<float> layers;
        float border;
    } cases[] = {
        {2, {900.0f, 899.999f, 899.998f}, 899.998f},
        {0, {900.0f}, 900.0f},
        {1000, {900.0f}, 899.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layerNum);
        Sandbox map(c.layerNum, {3, 3}, {1, 1}, {1, 1}, {1, 1});
        for (size_t i = 0; i < c.layers.size(); ++i)
            EXPECT_FLOAT_EQ(SandboxConst::GetTerrainRendererDepth(map, static_cast<int>(i)), c.layers[i]);
        EXPECT_FLOAT_EQ(SandboxConst::GetBorderRendererDepth(map), c.border);
        for (int i = 0; i < c.layerNum; ++i)
            EXPECT_GT(SandboxConst::GetTerrainRendererDepth(map, i),
                      SandboxConst::GetBorderRendererDepth(map));
    }
}

// The largest layer count puts the border at the band's near end, not at the invalid depth; the map
// itself is not built here, since it would make a hundred thousand layer objects.
TEST_F(SandboxConstTest, TheLargestLayerCountKeepsTheBorderInTheBand) {
    const float border = SceneLayer::GetDepth(SandboxConst::Layer(), Sandbox::MAX_LAYER_NUM);
    EXPECT_NE(border, SceneLayer::INVALID_DEPTH);
    EXPECT_FLOAT_EQ(border, SceneLayer::GetNearDepth(SandboxConst::Layer()));
    EXPECT_EQ(SceneLayer::GetDepth(SandboxConst::Layer(), Sandbox::MAX_LAYER_NUM + 1),
              SceneLayer::INVALID_DEPTH);
}

} // namespace
} // namespace Orrin
