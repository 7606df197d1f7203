/*
 * Tests materials and shaders as Lua scripts see them. SetUp makes sure the texture classes exist
 * and registers the module Host, then a test runs a script, usually from a script file, which
 * works through the bindings and turns to Host for objects and for the passing of time. Global
 * shader values live outside the script and the fixture, so one test checks from C++ that an
 * engine reset clears them. The order in TearDown matters, because tweens can still hold callbacks
 * into the VM.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Core/Application.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Scene/GameObject.h"
#include "Tween/Tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

using BindingTest::BindingFixture;

namespace {

// A texture kind that no script class binds.
class CubeTexture : public Engine::Texture {
    ORRIN_OBJECT_TYPE(CubeTexture)
};

int32_t textureStandInId = -1;
int32_t texture2DStandInId = -1;
int32_t renderTextureStandInId = -1;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(CubeTexture, "CubeTexture", Engine::Texture)

// What the scripts cannot make themselves comes from the module "Host": textures, a shader that declares
// passes, properties and a dependency, scene objects drawn with one material, and frames that advance
// the tweens as the game's frame does.
class MaterialShaderBindingsTest : public BindingFixture {
protected:
    using Target = std::shared_ptr<Engine::GameObject>;

    void SetUp() override {
        BindingFixture::SetUp();
        // The texture classes bind elsewhere; until they do, classes of the same names carry textures.
        if (Core::LuaSymbol::GetClassId<Engine::Texture>() == Core::LuaClassId::None)
            Core::Binder::Class<Engine::Texture>("Texture", "UObject", textureStandInId).End();
        // Both Texture2D and RenderTexture name Texture as their base, so they are registered
        // after it.
        if (Core::LuaSymbol::GetClassId<Engine::Texture2D>() == Core::LuaClassId::None)
            Core::Binder::Class<Engine::Texture2D>("Texture2D", "Texture", texture2DStandInId).End();
        if (Core::LuaSymbol::GetClassId<Engine::RenderTexture>() == Core::LuaClassId::None)
            Core::Binder::Class<Engine::RenderTexture>("RenderTexture", "Texture", renderTextureStandInId)
                .End();
        // Registered after the base SetUp and before any script of the test runs, so scripts can
        // call these as Host.Painted, Host.Frames and so on.
        Core::Binder::StaticModule("Host")
            .Function("Texture2D",
                      [](int32_t width, int32_t height) {
                          return std::make_shared<Engine::Texture2D>(width, height);
                      })
            .Function("RenderTexture",
                      [](int32_t width, int32_t height) {
                          return std::make_shared<Engine::RenderTexture>(width, height, 0);
                      })
            .Function("SetGlobalCube",
                      [](std::string name) {
                          // The texture is not returned to the script. It is handed straight to
                          // the shader globals, so the script has to read it back from there,
                          // which is the crossing under test.
                          Engine::Shader::SetGlobalTexture(name, std::make_shared<CubeTexture>());
                      })
            .Function("LayeredShader", [] { return LayeredShader(); })
            .Function("Painted", [](std::string name, Engine::Color color) { return Painted(name, color); })
            .Function("MaterialOf",
                      [](Target go) {
                          // The object must carry a renderer, as the ones made by Painted do. The
                          // null check covers the object alone.
                          return Runtime::CheckNotNull(go).GetComponent<Engine::Renderer>()->get_material();
                      })
            .Function(
                "SharedMaterialOf",
                [](Target go) {
                    // Uses the shared getter where MaterialOf uses the other one, so a script can
                    // compare what the two return for the same object.
                    return Runtime::CheckNotNull(go).GetComponent<Engine::Renderer>()->get_sharedMaterial();
                })
            .Function("RendererOf",
                      [](Target go) { return Runtime::CheckNotNull(go).GetComponent<Engine::Renderer>(); })
            .Function("Frames",
                      [](int32_t count, float deltaTime) {
                          // A count of zero or less runs no frame. Frames(4, 0.25) asks for four
                          // steps of a quarter second.
                          for (int32_t i = 0; i < count; ++i) {
                              // The engine's frame comes first, so that the delta time read on the
                              // next line belongs to this frame and not to the one before.
                              Engine::Application::RunFrame(deltaTime);
                              // Tweens get the delta time the engine reports instead of the
                              // argument, so whatever Time makes of the step applies to them as
                              // well.
                              Orrin::Tween::Update(Engine::Time::get_deltaTime());
                          }
                      })
            .End();
    }
    void TearDown() override {
        // Running agents hold script callbacks: stop them while the VM still runs.
        Orrin::Tween::Shutdown();
        BindingFixture::TearDown();
    }

    // Two subshaders (the first of three named passes), a property of every kind, a texture in a stack
    // and a dependency.
    static std::shared_ptr<Engine::Shader> LayeredShader() {
        using Kind = Engine::Shader::PropertyKind;
        auto shader = Engine::Shader::FindOrCreate("Test/Layered");
        // The outer list holds subshaders and the inner lists hold pass names. Subshader 0 has
        // three passes and subshader 1 has one, so a mixed-up subshader index shows in the pass
        // count. FALLBACK is just the name of that single pass.
        shader->DeclareSubshaders({{"FORWARD", "SHADOWCASTER", "META"}, {"FALLBACK"}});
        // Sets what the properties have in common and leaves the fields of one kind to the fill
        // callback. The callback has to run before the property is moved into the shader. Fields
        // it does not touch keep the defaults of Property.
        auto declare = [&](std::string name, std::string description, Kind kind, auto&& fill) {
            Engine::Shader::Property p;
            p.name = std::move(name);
            p.description = std::move(description);
            p.kind = kind;
            fill(p);
            shader->DeclareProperty(std::move(p));
        };
        // The first three components differ, so swapped colour channels would be noticed. The
        // offset below does the same with 0, 1, 2 and 3.
        declare("_Color", "Tint", Kind::Color, [](auto& p) { p.defaultVector = {1, 0.5f, 0.25f, 1}; });
        declare("_Offset", "Offset", Kind::Vector, [](auto& p) { p.defaultVector = {0, 1, 2, 3}; });
        // The default of 0.5 lies inside the limits 0 to 2 but is not one of them, so a limit
        // returned in place of the default shows. There are two attributes, one of them with an
        // argument in brackets.
        declare("_Gloss", "Smoothness", Kind::Range, [](auto& p) {
            p.defaultFloat = 0.5f;
            p.rangeLimits = {0, 2};
            p.attributes = {"Gamma", "Header(Surface)"};
        });
        // The scalar defaults are 0.5, 3 and 7 over the whole shader, so a value read from the
        // wrong property cannot pass for the right one.
        declare("_Scale", "Scale", Kind::Float, [](auto& p) { p.defaultFloat = 3; });
        declare("_Steps", "Steps", Kind::Int, [](auto& p) { p.defaultInt = 7; });
        // Belongs to a texture stack at layer 2, while _BumpMap below names no stack. Scripts can
        // thus meet both cases in one shader.
        declare("_MainTex", "Albedo", Kind::Texture, [](auto& p) {
            p.textureDefaultName = "white";
            p.textureStack = "_Stack";
            p.textureStackLayer = 2;
        });
        declare("_BumpMap", "Normal", Kind::Texture, [](auto& p) { p.textureDefaultName = "bump"; });
        // Uses Find and not FindOrCreate, so the shader depended on must already be known to the
        // engine.
        shader->DeclareDependency("BaseMapShader", Engine::Shader::Find("Unlit/Texture"));
        return shader;
    }

    // A scene object with a renderer whose one shared material has "_Color" set.
    static Target Painted(const std::string& name, const Engine::Color& color) {
        // The object and its material get the same name, so a script can tell which material
        // belongs to which object.
        auto go = Engine::GameObject::Create(name);
        // The shader is looked up by name, but the material is new on each call, so two painted
        // objects do not start out with the same material.
        auto material = std::make_shared<Engine::Material>(Engine::Shader::FindOrCreate("Standard"));
        material->set_name(name);
        material->SetColor("_Color", color);
        go->AddComponent<Engine::Renderer>()->set_sharedMaterial(material);
        return go;
    }
};

TEST_F(MaterialShaderBindingsTest, MaterialHasItsEntries) {
    ScriptFile("material_entries");
}

TEST_F(MaterialShaderBindingsTest, MaterialFactoryTriesAShaderBeforeAMaterial) {
    ScriptFile("material_new");
}

TEST_F(MaterialShaderBindingsTest, MaterialPropertiesByNameAndById) {
    ScriptFile("material_properties");
}

TEST_F(MaterialShaderBindingsTest, MaterialArraysCrossAsScriptListsAndArrays) {
    ScriptFile("material_arrays");
}

TEST_F(MaterialShaderBindingsTest, MaterialKeywordsPassesAndTags) {
    ScriptFile("material_keywords");
}

TEST_F(MaterialShaderBindingsTest, MaterialInterpolatesAndCopiesFromOthers) {
    ScriptFile("material_copy");
}

TEST_F(MaterialShaderBindingsTest, MaterialTexturesTakeEveryTextureKind) {
    ScriptFile("material_textures");
}

// Within this fixture tweens move in Host.Frames, so the fade advances by as many frames as the
// script asks for. TearDown stops whatever is still running.
TEST_F(MaterialShaderBindingsTest, MaterialReadsBackTheAlphaATweenFades) {
    ScriptFile("material_tween");
}

TEST_F(MaterialShaderBindingsTest, ShaderHasItsEntries) {
    ScriptFile("shader_entries");
}

TEST_F(MaterialShaderBindingsTest, ShaderGlobalValuesByNameAndById) {
    ScriptFile("shader_globals");
}

TEST_F(MaterialShaderBindingsTest, ShaderGlobalArraysFillScriptListsAndRefuseMissingOnes) {
    ScriptFile("shader_arrays");
}

TEST_F(MaterialShaderBindingsTest, ShaderDescribesItsPassesAndProperties) {
    ScriptFile("shader_properties");
}

// Host.SetGlobalCube provides a texture whose own type has no script class. Its nearest registered
// base is Texture.
TEST_F(MaterialShaderBindingsTest, ShaderGlobalTexturesCrossUnderTheirOwnClass) {
    ScriptFile("shader_textures");
}

// The global state is the process's: a fresh engine starts it over.
TEST_F(MaterialShaderBindingsTest, ShaderGlobalsStartOverWithTheEngine) {
    // Sets one value of each sort: an integer, a keyword, the level-of-detail limit and the
    // pipeline name. All of them must be gone after the reset.
    Script(R"(
        Shader.SetGlobalInteger("_Fresh", 4)
        Shader.EnableKeyword("FRESH_ON")
        Shader.globalMaximumLOD = 300
        Shader.globalRenderPipeline = "Headless"
    )");
    // No script runs after this call. The checks below use the static C++ getters.
    Engine::Application::ResetEngine();
    // A global integer that is not set reads as 0, whereas the level-of-detail limit goes back to
    // -1, so the two defaults must not be confused.
    EXPECT_EQ(Engine::Shader::GetGlobalInteger("_Fresh"), 0);
    EXPECT_FALSE(Engine::Shader::IsKeywordEnabled("FRESH_ON"));
    EXPECT_TRUE(Engine::Shader::get_globalKeywords().empty());
    EXPECT_EQ(Engine::Shader::get_globalMaximumLOD(), -1);
    EXPECT_EQ(Engine::Shader::get_globalRenderPipeline(), "");
}

TEST_F(MaterialShaderBindingsTest, MaterialTakesItsShadersDeclaredDefaults) {
    ScriptFile("material_defaults");
}
