#include "BindingFixture.h"
#include "GlyphsForScripts.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/RectMask2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using BindingTest::BindingFixture;

namespace {

// A texture kind that no script class binds.
class StrayTexture : public Engine::Texture {
    ORRIN_OBJECT_TYPE(StrayTexture)
public:
    StrayTexture() : Engine::Texture(4, 4) {}
};

class GraphicBindingsTest : public BindingFixture {
protected:
    // The maskable graphic on the named scene object, which scripts find by name.
    static std::shared_ptr<Engine::MaskableGraphic> SceneGraphic(const char* name) {
        auto go = Engine::GameObject::Create(name, {&Engine::MaskableGraphic::StaticType()});
        return go->GetComponent<Engine::MaskableGraphic>();
    }
    static void ExpectColor(const Engine::Color& actual, float r, float g, float b, float a) {
        EXPECT_NEAR(actual.r, r, 1e-4f);
        EXPECT_NEAR(actual.g, g, 1e-4f);
        EXPECT_NEAR(actual.b, b, 1e-4f);
        EXPECT_NEAR(actual.a, a, 1e-4f);
    }
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(StrayTexture, "StrayTexture", Engine::Texture)

TEST_F(GraphicBindingsTest, GraphicMembersReachTheEngine) {
    ScriptFile("graphic_members");
}

TEST_F(GraphicBindingsTest, CrossFadeColorChoosesItsFormByCount) {
    ScriptFile("graphic_crossfade_dispatch");
}

TEST_F(GraphicBindingsTest, DirtyCallbacksCombineAndRemoveDelegates) {
    ScriptFile("graphic_dirty_callbacks");
}

TEST_F(GraphicBindingsTest, EnumerationModulesHoldTheirConstants) {
    ScriptFile("graphic_enums");
}

TEST_F(GraphicBindingsTest, ImageSpritesFillAndSizes) {
    ScriptFile("graphic_image");
}

TEST_F(GraphicBindingsTest, TextLabelAndRawImage) {
    BindingTest::RegisterGlyphs();
    ScriptFile("graphic_text_raw");
}

TEST_F(GraphicBindingsTest, StencilAndRectangularMasks) {
    ScriptFile("graphic_masks");
}

TEST_F(GraphicBindingsTest, AnUnboundTextureKindCannotCross) {
    auto go = Engine::GameObject::Create("stray", {&Engine::Image::StaticType()});
    auto texture = std::make_shared<StrayTexture>();
    go->GetComponent<Engine::Image>()->set_sprite(
        Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f)));
    Script(R"(
        local img = GameObject.Find("stray"):GetComponent(Image.__id)
        fails("Unkown type. type=", function() return img.mainTexture end)
        assert(img.sprite ~= nil, "the sprite itself crosses")
    )");
}

// The fade takes its first step at the call, with the frame time of the frame it is called in, then one
// step per frame. Each call here comes after a frame of no time, so the steps are the later frames'.
TEST_F(GraphicBindingsTest, CrossFadesAdvanceWithFrames) {
    auto graphic = SceneGraphic("fading");
    auto call = [](const char* fade) {
        Engine::PlayerLoop::RunFrame(0.0f);
        Script(std::string("local g = GameObject.Find('fading'):GetComponent(MaskableGraphic.__id)\n") +
               fade);
    };
    call("g.color = Color(1, 1, 1, 1); g:CrossFadeColor(Color(0, 0, 0, 0), 1, false, false)");
    ExpectColor(graphic->get_color(), 1, 1, 1, 1);
    Engine::PlayerLoop::RunFrame(0.25f);
    ExpectColor(graphic->get_color(), 0.75f, 0.75f, 0.75f, 1);
    Engine::PlayerLoop::RunFrame(0.25f);
    Engine::PlayerLoop::RunFrame(0.25f);
    ExpectColor(graphic->get_color(), 0.25f, 0.25f, 0.25f, 1);
    EXPECT_TRUE(graphic->IsFading());
    Engine::PlayerLoop::RunFrame(0.25f);
    ExpectColor(graphic->get_color(), 0, 0, 0, 1);
    Engine::PlayerLoop::RunFrame(0.25f);
    EXPECT_FALSE(graphic->IsFading());

    // The alpha fade leaves the RGB alone; a stopped clock holds a scaled fade but not an unscaled one.
    Engine::Time::set_timeScale(0);
    call("g:CrossFadeAlpha(0, 1, false)");
    Engine::PlayerLoop::RunFrame(0.25f);
    ExpectColor(graphic->get_color(), 0, 0, 0, 1);
    call("g:CrossFadeAlpha(0, 1, true)");
    Engine::PlayerLoop::RunFrame(0.5f);
    ExpectColor(graphic->get_color(), 0, 0, 0, 0.5f);
    Engine::Time::set_timeScale(1);

    // A new fade replaces the running one; the five-value form fades the alpha alone here.
    call("g:CrossFadeColor(Color(1, 0, 0, 1), 0.5, true, true, false)");
    Engine::PlayerLoop::RunFrame(0.5f);
    ExpectColor(graphic->get_color(), 0, 0, 0, 1);
    Engine::PlayerLoop::RunFrame(0.5f);
    ExpectColor(graphic->get_color(), 0, 0, 0, 1);
    call(R"(
        g:CrossFadeColor(Color(1, 0, 0, 0), 0, true, false, true)
        assert(g.color == Color(1, 0, 0, 1), "a fade of no duration takes the target at once")
        g:CrossFadeColor(Color(0, 1, 0, 0), 1, true, false, false)
        assert(g.color == Color(1, 0, 0, 1), "a fade of neither channel changes nothing")
    )");
    EXPECT_FALSE(graphic->IsFading());
}

TEST_F(GraphicBindingsTest, AnInactiveGraphicTakesItsFadeAtOnce) {
    auto graphic = SceneGraphic("asleep");
    graphic->GetOwner()->SetActive(false);
    graphic->CrossFadeColor(Engine::Color(0, 0, 1, 1), 2, false, true);
    ExpectColor(graphic->get_color(), 0, 0, 1, 1);
}

// Clipping hands the mask's canvas rectangle to the maskable graphics beneath it, and disabling the mask
// takes it back.
TEST_F(GraphicBindingsTest, RectMaskClipsTheGraphicsBeneathIt) {
    auto mask = Engine::GameObject::Create("clip", {&Engine::RectMask2D::StaticType()});
    auto child = SceneGraphic("clipped");
    child->get_transform()->SetParent(mask->get_transform(), false);
    auto unmasked = SceneGraphic("unmasked");
    unmasked->get_transform()->SetParent(mask->get_transform(), false);
    unmasked->set_maskable(false);
    Script(R"(
        local rm = GameObject.Find("clip"):GetComponent(RectMask2D.__id)
        rm.rectTransform.sizeDelta = Vector2(20, 10)
        rm.softness = Vector2Int(3, 1)
        rm:PerformClipping()
        rm:UpdateClipSoftness()
    )");
    EXPECT_TRUE(child->HasClipRect());
    EXPECT_EQ(child->GetClipRect(), Engine::Rect(-10, -5, 20, 10));
    EXPECT_EQ(child->GetClipSoftness(), Engine::Vector2(3, 1));
    EXPECT_FALSE(unmasked->HasClipRect());
    mask->GetComponent<Engine::RectMask2D>()->set_enabled(false);
    EXPECT_FALSE(child->HasClipRect());
}
