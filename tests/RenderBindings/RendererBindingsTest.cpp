#include "BindingFixture.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ReflectionProbeBlendInfo.h"
#include "Engine/Renderer.h"
#include "Engine/Shader.h"
#include "Engine/Transform.h"
#include "Runtime/List.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using BindingTest::BindingFixture;

namespace {

// What the scripts of these tests cannot make themselves: named materials, and a list of the blend
// records that only the engine makes.
class RenderSource : public Runtime::Object {
    ORRIN_OBJECT_TYPE(RenderSource)
};
int32_t renderSourceId = -1;
int32_t materialStandInId = -1;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(RenderSource, "RenderSource", Runtime::Object)

class RendererBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // The material class binds elsewhere; until it does, a class of the same name carries materials.
        if (Core::LuaSymbol::GetClassId<Engine::Material>() == Core::LuaClassId::None)
            Core::Binder::Class<Engine::Material>("Material", "UObject", materialStandInId).End();
        Core::Binder::Class<RenderSource>("RenderSource", "Object", renderSourceId)
            .StaticFunction("Material",
                            [](std::string name) {
                                auto material = std::make_shared<Engine::Material>(
                                    Engine::Shader::FindOrCreate("Standard"));
                                material->set_name(name);
                                return material;
                            })
            .StaticFunction("BlendList",
                            [] { return Runtime::List::Create<Engine::ReflectionProbeBlendInfo>(); })
            .End();
    }
};

TEST_F(RendererBindingsTest, RendererHasItsEntries) {
    ScriptFile("renderer_entries");
}

TEST_F(RendererBindingsTest, RendererStateRoundTripsAndKeepsItsValueOnBadInput) {
    ScriptFile("renderer_state");
}

TEST_F(RendererBindingsTest, RendererBoundsFollowTheTransformUntilOverridden) {
    ScriptFile("renderer_bounds");
}

TEST_F(RendererBindingsTest, RendererMaterialsAsValuesArraysAndScriptLists) {
    ScriptFile("renderer_materials");
}

TEST_F(RendererBindingsTest, RendererProbeReferencesFollowAClone) {
    auto root = Engine::GameObject::Create("root");
    auto anchor = Engine::GameObject::Create("anchor");
    anchor->get_transform()->SetParent(root->get_transform());
    auto outside = Engine::GameObject::Create("outside");
    auto renderer = root->AddComponent<Engine::Renderer>();
    renderer->set_probeAnchor(anchor->get_transform());
    renderer->set_lightProbeProxyVolumeOverride(outside);

    auto clone = Engine::Object::Instantiate(root);
    auto copy = clone->GetComponent<Engine::Renderer>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->get_probeAnchor()->get_gameObject()->get_transform()->get_parent(),
              clone->get_transform())
        << "an anchor inside the tree points into the clone";
    EXPECT_EQ(copy->get_lightProbeProxyVolumeOverride(), outside) << "one outside stays";
}
