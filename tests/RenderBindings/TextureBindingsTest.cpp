/*
 * Runs Lua scripts against the engine's texture classes and then, where a script leaves
 * engine-wide state behind, reads that state back through the C++ API. Much of the checking lives
 * in the named script files that the fixture runs, while the last two tests carry their scripts
 * inline. Texture settings, the active render texture and the pool of temporaries are static in
 * the engine, so what a script sets outlasts the script, and two tests check what
 * Application::ResetEngine does to such state.
 */
#include "BindingFixture.h"

#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/Texture2D.h"

#include <gtest/gtest.h>

#include <memory>

using BindingTest::BindingFixture;

namespace {

class TextureBindingsTest : public BindingFixture {};

TEST_F(TextureBindingsTest, EveryEntryHasItsNameAndAccess) {
    ScriptFile("texture_entries");
}

TEST_F(TextureBindingsTest, NewMakesA2DTextureOfItsSizeWhoseSizeIsFixed) {
    ScriptFile("texture_new");
}

TEST_F(TextureBindingsTest, PixelsRoundTripThroughTheLevelsAndApplyRebuildsThem) {
    ScriptFile("texture_pixels");
}

TEST_F(TextureBindingsTest, RawDataCoversEveryLevelAndMustBeAnArrayOfBytes) {
    ScriptFile("texture_raw");
}

TEST_F(TextureBindingsTest, SharedFiguresAndSwitchesReachTheEngine) {
    ScriptFile("texture_statics");
    EXPECT_EQ(Engine::Texture::GetAnisotropicFilteringForcedMin(), 2);
    EXPECT_EQ(Engine::Texture::GetAnisotropicFilteringGlobalMax(), 8);
    EXPECT_FALSE(Engine::Texture::get_allowThreadedTextureCreation());

    // A fresh engine starts the shared settings again.
    Engine::Application::ResetEngine();
    EXPECT_TRUE(Engine::Texture::get_allowThreadedTextureCreation());
    EXPECT_FALSE(Engine::Texture::get_streamingTextureForceLoadAll());
    EXPECT_EQ(Engine::Texture::GetAnisotropicFilteringGlobalMax(), 16);
}

TEST_F(TextureBindingsTest, AtlasesFillTheScriptsListOrBecomeThisTexture) {
    ScriptFile("texture_atlas");
}

TEST_F(TextureBindingsTest, RenderTexturesKeepTheirSurfaceSettingsWhileCreated) {
    ScriptFile("texture_render");
    auto global = Engine::Shader::GetGlobalTexture("_GrabTexture");
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(global->GetType().Name(), "RenderTexture");
    EXPECT_EQ(global->get_width(), 128);
}

TEST_F(TextureBindingsTest, TheActiveTextureReadsAndTemporariesGoBackOnlyWhenReleased) {
    ScriptFile("texture_active");
    EXPECT_EQ(Engine::RenderTexture::get_active(), nullptr);
    // The pool counts temporaries that have been given back, not those handed out: the last test
    // takes one, drops it without a release, and the count stays 0.
    EXPECT_EQ(Engine::RenderTexture::TemporaryPoolCount(), 2);

    Engine::Application::ResetEngine();
    EXPECT_EQ(Engine::RenderTexture::TemporaryPoolCount(), 0);
}

TEST_F(TextureBindingsTest, TexturesAreRegisteredBeforeTheirBaseAndPushedAsTheirOwnKind) {
    // A lower __id stands for an earlier registration, so both derived classes have to precede
    // Texture. The later asserts fetch textures through sprite.texture and RenderTexture.active
    // and expect the exact class in __type, not the base.
    Script(R"(
        assert(RenderTexture.__id < Texture2D.__id and Texture2D.__id < Texture.__id, "registered in that order")
        local texture = Texture2D.New(64, 32)
        local sprite = Sprite.Create(texture, Rect(0, 0, 32, 16), Vector2(0.5, 0.5))
        assert(sprite.texture == texture and sprite.texture.__type == "Texture2D")
        local rt = RenderTexture.New(4, 4, 0)
        RenderTexture.active = rt
        assert(RenderTexture.active.__type == "RenderTexture" and RenderTexture.active.width == 4)
    )");
}

TEST_F(TextureBindingsTest, DroppingTheScriptsReferencesNeitherDestroysNorReleases) {
    // The sprite is held in a global, so during the collections it alone leads to the texture. Two
    // collections run because Lua calls finalizers in one cycle and frees the finalized objects
    // only in a later one.
    Script(R"(
        kept = Sprite.Create(Texture2D.New(64, 32), Rect(0, 0, 8, 8), Vector2(0, 0))
        local temporary = RenderTexture.GetTemporary(16, 16)
        temporary = nil
        collectgarbage()
        collectgarbage()
        local texture = kept.texture
        assert(texture.width == 64 and texture:GetInstanceID() ~= 0, "the sprite's texture lives on")
        assert(texture:GetPixel(0, 0).a == 0, "and is not destroyed")
        kept = nil
    )");
    EXPECT_EQ(Engine::RenderTexture::TemporaryPoolCount(), 0) << "a dropped temporary is not given back";
}

} // namespace
