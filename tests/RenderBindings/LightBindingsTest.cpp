/*
 * Runs Lua scripts against the bindings of lights, lightmap settings and light probes, then reads
 * the engine from C++ to see what the scripts left there. The fixture registers classes and
 * factories before a script runs, and releases the shared probe list afterwards. That list hangs
 * on a file-level pointer, so the list a script fills is the very one the test inspects. The last
 * two tests call the probe class directly and need no script.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LightProbes.h"
#include "Engine/Rendering/LightmapSettings.h"
#include "Engine/Rendering/SphericalHarmonicsL2.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/GameObject.h"
#include "Runtime/List.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// Gives every coefficient of every channel the same number, so the blend of two such records can
// be worked out by hand and compared as a whole.
Engine::SphericalHarmonicsL2 Uniform(float value) {
    Engine::SphericalHarmonicsL2 sh;
    for (auto& channel : sh.coefficients)
        for (float& coefficient : channel)
            coefficient = value;
    return sh;
}

// The list of probe records the scripts fill; they cannot make one themselves.
Runtime::ListPtr probeList;
// These variables outlive a single test, because the binder is given them again in each SetUp.
int32_t fixturesId = -1;
int32_t textureStandInId = -1;
int32_t texture2DStandInId = -1;

} // namespace

// Makes the textures the scripts hand to lights and lightmaps. Textures have their own binding; until it is
// registered, stand-in classes under the same names carry them.
class LightFixtures : public Runtime::Object {
    ORRIN_OBJECT_TYPE(LightFixtures)
};
ORRIN_DEFINE_OBJECT_TYPE(LightFixtures, "LightFixtures", Runtime::Object)

class LightBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        using namespace Core::Binder;
        // A class that already has an id is left alone. Texture has to come before Texture2D,
        // which names it as its base.
        if (Core::LuaSymbol::GetClassId<Engine::Texture>() == Core::LuaClassId::None)
            Class<Engine::Texture>("Texture", "UObject", textureStandInId).End();
        if (Core::LuaSymbol::GetClassId<Engine::Texture2D>() == Core::LuaClassId::None)
            Class<Engine::Texture2D>("Texture2D", "Texture", texture2DStandInId).End();
        // A fresh list for each test. The ProbeList function reads the pointer when it is called,
        // so it hands out the current list.
        probeList = Runtime::List::Create<Engine::SphericalHarmonicsL2>();
        Class<LightFixtures>("LightFixtures", "Object", fixturesId)
            .StaticFunction("Texture", [] { return std::make_shared<Engine::Texture>(4, 4); })
            .StaticFunction("Texture2D", [] { return std::make_shared<Engine::Texture2D>(4, 4); })
            .StaticFunction("ProbeList", [] { return probeList; })
            .End();
    }
    void TearDown() override {
        // Drops the test's own reference before the base fixture closes down, so no records carry
        // over to the next test.
        probeList.reset();
        BindingFixture::TearDown();
    }
};

TEST_F(LightBindingsTest, RenderingEnumerationsHoldTheirValues) {
    ScriptFile("enums_rendering");
}

TEST_F(LightBindingsTest, LightVariablesReachTheEngineLight) {
    ScriptFile("light_entries");
    auto lamp = Engine::GameObject::Find("Lamp");
    ASSERT_TRUE(lamp);
    auto light = lamp->GetComponent<Engine::Light>();
    ASSERT_TRUE(light);
    // The type and the render mode are compared as plain integers, which checks the exact number
    // without naming an enumerator for it.
    EXPECT_EQ(static_cast<int>(light->get_type()), 7);
    EXPECT_EQ(light->get_shadowResolution(), Engine::LightShadowResolution::FromQualitySettings);
    EXPECT_EQ(static_cast<int>(light->get_renderMode()), -5);
    EXPECT_EQ(light->get_shadows(), Engine::LightShadows::Soft);
    // Read as a bit mask, -2 has every bit set but the lowest.
    EXPECT_EQ(light->get_cullingMask(), -2);
    EXPECT_FLOAT_EQ(light->get_range(), 25.0f);
    EXPECT_FLOAT_EQ(light->get_shadowMatrixOverride().m13, 2.0f);
    EXPECT_FALSE(light->get_useViewFrustumForShadowCasterCull());
}

TEST_F(LightBindingsTest, CullDistancesAndCookieCrossAsArraysAndTextures) {
    ScriptFile("light_cull_cookie");
}

TEST_F(LightBindingsTest, ResetGivesBackANewLightsSettings) {
    ScriptFile("light_reset");
}

TEST_F(LightBindingsTest, LightmapRecordsAndTheScenesLightmaps) {
    ScriptFile("light_lightmaps");
    // The script has to take back the lightmaps and probes it assigned, since these settings are
    // static and would reach later tests.
    EXPECT_TRUE(Engine::LightmapSettings::get_lightmaps().empty());
    EXPECT_FALSE(Engine::LightmapSettings::get_lightProbes());
}

TEST_F(LightBindingsTest, LightProbesInterpolateAndTakeBackTheirValues) {
    // The probes stand 4 apart on the x axis, so x = 2 weighs them evenly and gives 0.5 * 1 + 0.5
    // * 2 = 1.5 in each coefficient. The local pointer keeps the probes readable after the script
    // has cleared the setting.
    auto probes = std::make_shared<Engine::LightProbes>(
        std::vector<Engine::Vector3>{{0, 0, 0}, {4, 0, 0}},
        std::vector<Engine::SphericalHarmonicsL2>{Uniform(1.0f), Uniform(2.0f)}, 1);
    Engine::LightmapSettings::set_lightProbes(probes);
    ScriptFile("light_probes");
    // The script swapped the values through the query at the probes' own positions.
    ASSERT_EQ(probes->get_bakedProbes().size(), 2u);
    EXPECT_EQ(probes->get_bakedProbes()[0], Uniform(2.0f));
    EXPECT_EQ(probes->get_bakedProbes()[1], Uniform(1.0f));
    // Halfway between the two probes the list received their even blend.
    ASSERT_EQ(probeList->Count(), 1);
    EXPECT_EQ(probeList->Get<Engine::SphericalHarmonicsL2>(0), Uniform(1.5f));
    EXPECT_FALSE(Engine::LightmapSettings::get_lightProbes());
}

TEST(LightProbes, BakedValuesMustMatchThePositions) {
    EXPECT_THROW(Engine::LightProbes({{0, 0, 0}}, {}), Runtime::Exception);
    Engine::LightProbes probes({{0, 0, 0}}, {Uniform(1.0f)});
    // Two values for one position are refused, and the old value must still be there afterwards.
    EXPECT_THROW(probes.set_bakedProbes({Uniform(1.0f), Uniform(2.0f)}), Runtime::Exception);
    EXPECT_EQ(probes.get_bakedProbes()[0], Uniform(1.0f));
}

TEST(LightProbes, WithoutProbesTheLightIsBlack) {
    // Clears probes that an earlier test in the same process may have set.
    Engine::LightmapSettings::Reset();
    // Starts with one stale record for two positions: the call has to grow the list to two and
    // overwrite the 3.0 instead of keeping or adding to it.
    std::vector<Engine::SphericalHarmonicsL2> light{Uniform(3.0f)};
    std::vector<Engine::Vector4> occlusion;
    Engine::LightProbes::CalculateInterpolatedLightAndOcclusionProbes({{1, 2, 3}, {0, 0, 0}}, light,
                                                                      occlusion);
    ASSERT_EQ(light.size(), 2u);
    EXPECT_EQ(light[0], Engine::SphericalHarmonicsL2());
    EXPECT_EQ(occlusion.size(), 2u);
}
