/*
 * Tests renderers, projectors, fonts and sprite bounds from Lua, along with a few engine effects
 * that need C++ around the script. SetUp registers a helper class that supplies named materials
 * and an empty list of blend records. The cloning test works on engine objects alone, the font
 * test builds a directory tree on disk, and the visibility test alternates between scripts and
 * engine frames, passing objects from one script to the next as Lua globals.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Core/Application.h"
#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ReflectionProbeBlendInfo.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/List.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
        // Comes after the material class, which has to be known by the time a script receives a
        // material.
        Core::Binder::Class<RenderSource>("RenderSource", "Object", renderSourceId)
            .StaticFunction("Material",
                            [](std::string name) {
                                // A new material on each call, even for a repeated name, while the
                                // shader is looked up and reused.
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

// Holds one reference into the tree to be cloned and one out of it, since cloning has to treat the
// two differently.
TEST_F(RendererBindingsTest, RendererProbeReferencesFollowAClone) {
    auto root = Engine::GameObject::Create("root");
    auto anchor = Engine::GameObject::Create("anchor");
    // Being a child of root makes the anchor part of what Instantiate copies. The outside object
    // has no parent and is not copied.
    anchor->get_transform()->SetParent(root->get_transform());
    auto outside = Engine::GameObject::Create("outside");
    auto renderer = root->AddComponent<Engine::Renderer>();
    renderer->set_probeAnchor(anchor->get_transform());
    renderer->set_lightProbeProxyVolumeOverride(outside);

    auto clone = Engine::Object::Instantiate(root);
    auto copy = clone->GetComponent<Engine::Renderer>();
    ASSERT_TRUE(copy);
    // Goes from the copied anchor to its object and up to the parent. The original anchor has root
    // as its parent, so arriving at the clone proves that the reference was redirected to the
    // copied child.
    EXPECT_EQ(copy->get_probeAnchor()->get_gameObject()->get_transform()->get_parent(),
              clone->get_transform())
        << "an anchor inside the tree points into the clone";
    EXPECT_EQ(copy->get_lightProbeProxyVolumeOverride(), outside) << "one outside stays";
}

TEST_F(RendererBindingsTest, ProjectorStateRoundTripsAndKeepsItsValueOnBadInput) {
    ScriptFile("projector_state");
}

TEST_F(RendererBindingsTest, FontHasItsEntriesMetricsAndMaterial) {
    ScriptFile("font_entries");
}

TEST_F(RendererBindingsTest, FontCharactersAreRequestedListedAndTested) {
    ScriptFile("font_characters");
}

TEST_F(RendererBindingsTest, FontListsTheOperatingSystemsFontFiles) {
    namespace fs = std::filesystem;
    TempDirectory temp;
    const fs::path root = temp.Path();
    // Two nested levels, so a search that stops at the first subdirectory would miss Gamma.
    fs::create_directories(root / "truetype" / "deep");
    // Four fonts and one text file that must be ignored. Beta exists as both ttf and ttc, which
    // makes three names but four paths, and Alpha has its extension in capitals. The files hold
    // nothing but the word font, so the names can come only from the file names.
    for (const char* name : {"Beta.ttf", "truetype/Alpha.TTF", "truetype/deep/Gamma.otf", "truetype/Beta.ttc",
                             "truetype/readme.txt"})
        std::ofstream(root / name) << "font";
    // The directories are a static setting of the engine, so they are saved here and put back at
    // the end.
    const std::vector<std::string> saved = Engine::Font::GetOSFontDirectories();
    // The second directory does not exist and must be passed over without an error.
    Engine::Font::SetOSFontDirectories({root.string(), (root / "missing").string()});
    // The generic form has forward slashes on every platform, which matches the paths built in the
    // script and needs no escaping inside a Lua string.
    const std::string base = root.generic_string();
    // The expected order compares characters by their code, so capitals come before small letters:
    // Beta.ttf before truetype, and truetype/Beta.ttc before truetype/deep.
    Script("local base = '" + base + "'\n" + R"(
        local names = Font.GetOSInstalledFontNames()
        assert(names.Length == 3 and names[0] == "Alpha" and names[1] == "Beta" and names[2] == "Gamma",
            "each name once, sorted")
        local paths = Font.GetPathsToOSFonts()
        assert(paths.Length == 4)
        assert(paths[0] == base .. "/Beta.ttf" and paths[1] == base .. "/truetype/Alpha.TTF")
        assert(paths[2] == base .. "/truetype/Beta.ttc" and paths[3] == base .. "/truetype/deep/Gamma.otf")
    )");
    // With nothing but a missing directory, both lists come back empty and nothing fails.
    Engine::Font::SetOSFontDirectories({(root / "missing").string()});
    Script(R"(assert(Font.GetOSInstalledFontNames().Length == 0 and Font.GetPathsToOSFonts().Length == 0))");
    Engine::Font::SetOSFontDirectories(saved);
}

TEST_F(RendererBindingsTest, SpriteRendererBoundsFollowItsSizeWhenSlicedOrTiled) {
    ScriptFile("sprite_bounds");
}

TEST_F(RendererBindingsTest, RendererIsVisibleWhenInTheViewOfACameraThatRendered) {
    // The script has to leave visibilityProbe and visibilityCamera as globals, because the short
    // scripts below use them.
    ScriptFile("renderer_visibility");
    // The frame's camera pass renders the enabled cameras; a frame without one sees nothing.
    Engine::Application::RunFrame(0.02f);
    Script("assert(visibilityProbe.isVisible, 'the camera pass rendered it')");
    // Disabling the camera changes nothing by itself until the next frame, whose camera pass then
    // leaves it out.
    Script("visibilityCamera.enabled = false");
    Engine::Application::RunFrame(0.02f);
    Script("assert(not visibilityProbe.isVisible, 'no camera rendered this frame')");
    // Rendering by hand marks the renderer as visible within the current frame, although the
    // camera is still disabled.
    Script("visibilityCamera:Render() assert(visibilityProbe.isVisible, 'a render of a disabled camera "
           "counts')");
    // A new frame starts the visibility over, so the render by hand no longer counts.
    Engine::Application::RunFrame(0.02f);
    Script("assert(not visibilityProbe.isVisible)");
}
