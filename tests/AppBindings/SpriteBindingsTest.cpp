/*
 * Checks the Lua bindings of sprites, sprite renderers and their enumerations: which arguments
 * they accept, what they hand back and which errors they raise. Each test runs a Lua chunk whose
 * own asserts do most of the checking; the renderer test also reads the component back in C++, to
 * show that the script's values reached the engine. The geometry checks rest on simple sums of
 * rect, pivot and pixels per unit, so changing one of these numbers in a chunk changes the values
 * expected after it.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Math/Color.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/SecondarySpriteTexture.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture2D.h"
#include "Engine/Math/Vector2.h"
#include "Runtime/Array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using BindingTest::BindingFixture;

namespace {

// A texture made by the engine, and arrays of secondary textures, which reach scripts only from other
// bindings; this stands in for them.
class SpriteSource : public Runtime::Object {
    ORRIN_OBJECT_TYPE(SpriteSource)
};
// Handed to the binder by SetUp. It lives at file level, so it outlasts the fixture object, which
// is new for each test.
int32_t spriteSourceId = -1;

} // namespace

// Completes the ORRIN_OBJECT_TYPE declaration inside the class. The unnamed namespace is closed
// around it, but SpriteSource can still be named here because this is the same source file.
ORRIN_DEFINE_OBJECT_TYPE(SpriteSource, "SpriteSource", Runtime::Object)

namespace {

// Adds the SpriteSource class to the script environment of the base fixture, so chunks can get
// objects that they could not make by themselves.
class SpriteBindingsTest : public BindingFixture {
protected:
    // The base fixture is set up first and SpriteSource is registered after it, with "Object" as
    // its parent class. Texture makes a new 64 by 32 texture at each call, and the uv and rect
    // checks depend on that size. The secondary array has two slots, so a result of 0 for it
    // cannot come from an empty array.
    void SetUp() override {
        BindingFixture::SetUp();
        Core::Binder::Class<SpriteSource>("SpriteSource", "Object", spriteSourceId)
            .StaticFunction("Texture", [] { return std::make_shared<Engine::Texture2D>(64, 32); })
            .StaticFunction("SecondaryTextures",
                            [] { return Runtime::Array::Create<Engine::SecondarySpriteTexture>(2); })
            .End();
    }
};

TEST_F(SpriteBindingsTest, CreateChoosesItsFormByCountAndKind) {
    // Three to five arguments are accepted: texture, rect and pivot, then the scale, then the
    // extrude. Each mismatch row carries n because the leading nil must keep its place when
    // unpacked. The string "100" is not turned into a number, and 0.5 is no extrude because that
    // must be an integer. An extrude of -1 does pick the five-argument form and fails only when
    // its value is converted, so its error names argument 5; a scale of 0 gets past the argument
    // checks and is refused for its value.
    Script(R"(
        local rect, pivot = Rect(0, 0, 32, 16), Vector2(0.5, 0.5)
        local sprite = Sprite.Create(nil, rect, pivot)
        assert(sprite ~= nil and sprite.__type == "Sprite" and sprite.__id == Sprite.__id)
        assert(near(sprite.pixelsPerUnit, 100), "the engine's default scale")
        assert(near(Sprite.Create(nil, rect, pivot, 100).pixelsPerUnit, 100), "an integer scale")
        assert(near(Sprite.Create(nil, rect, pivot, 12.5).pixelsPerUnit, 12.5))
        assert(near(Sprite.Create(nil, rect, pivot, 16, 1).pixelsPerUnit, 16), "with an extrude")

        local mismatches = {
            {nil, rect, n = 2},
            {nil, rect, pivot, 16, 1, 0, n = 6},
            {nil, rect, pivot, "100", n = 4},
            {nil, rect, pivot, 16, 0.5, n = 5},
            {nil, rect, 5, n = 3},
            {5, rect, pivot, n = 3},
            {sprite, rect, pivot, n = 3},
            {nil, Vector4(0, 0, 32, 16), pivot, n = 3},
        }
        for i, args in ipairs(mismatches) do
            fails("Argument missmatch.", function() return Sprite.Create(table.unpack(args, 1, args.n)) end)
        end
        fails("Bad type of argument 5", function() return Sprite.Create(nil, rect, pivot, 16, -1) end)
        fails("pixelsPerUnit must be greater than 0", function() return Sprite.Create(nil, rect, pivot, 0) end)
        assert(UObject.Destroy ~= nil and sprite.GetInstanceID ~= nil, "a sprite is an engine object")
    )");
}

TEST_F(SpriteBindingsTest, ATexture2DPassesTheTextureArgumentAndTheSpriteReadsItBack) {
    // The rect spans x from 16 to 48 on a texture 64 wide, so uv runs from 0.25 to 0.75, and its
    // height of 16 out of 32 gives 0.5. Index 0 is the lower left corner and index 2 the upper
    // right. The rect at x 40 would end at 72, beyond the texture's 64. The class table
    // SpriteSource and a RenderTexture are both refused as the texture, while nil is accepted.
    Script(R"(
        local texture = SpriteSource.Texture()
        assert(texture.__type == "Texture2D" and texture.width == 64 and texture.height == 32)
        local sprite = Sprite.Create(texture, Rect(16, 0, 32, 16), Vector2(0.5, 0.5))
        assert(sprite.texture == texture, "the same userdata for the same texture")
        local uv = sprite.uv
        assert(near(uv[0].x, 0.25) and near(uv[2].x, 0.75) and near(uv[2].y, 0.5), "mapped onto the texture")
        fails("the rect lies outside the texture", function() return Sprite.Create(texture, Rect(40, 0, 32, 16), Vector2(0, 0)) end)
        fails("Argument missmatch.", function() return Sprite.Create(SpriteSource, Rect(0, 0, 1, 1), Vector2(0, 0)) end)
        fails("Argument missmatch.", function() return Sprite.Create(RenderTexture.New(64, 64, 0), Rect(0, 0, 1, 1), Vector2(0, 0)) end)
        assert(Sprite.Create(nil, Rect(0, 0, 1, 1), Vector2(0, 0)).texture == nil, "nil still makes a sprite of its rect")
    )");
}

TEST_F(SpriteBindingsTest, ASpriteReadsItsRectPivotBoundsAndGeometry) {
    // At 16 pixels per unit the 32 by 16 rect measures 2 by 1 units, and the centred pivot puts
    // its bounds at -1 to 1 and -0.5 to 0.5. The arrays count from 0, unlike Lua tables. The
    // read-only loop assigns each property its own current value, so the error comes from the
    // write and not from a value of the wrong kind. In the last call the sprite is passed
    // explicitly and counts as an argument, which makes two where one is expected.
    Script(R"(
        local sprite = Sprite.Create(nil, Rect(0, 0, 32, 16), Vector2(0.5, 0.5), 16)
        local r = sprite.rect
        assert(r.x == 0 and r.y == 0 and r.width == 32 and r.height == 16)
        local t = sprite.textureRect
        assert(t.width == 32 and t.height == 16)
        assert(near(sprite.pivot.x, 16) and near(sprite.pivot.y, 8), "the pivot in pixels")
        local b = sprite.bounds
        assert(near(b.minX, -1) and near(b.minY, -0.5) and near(b.maxX, 1) and near(b.maxY, 0.5))
        local border = sprite.border
        assert(border.x == 0 and border.y == 0 and border.z == 0 and border.w == 0)
        assert(sprite.texture == nil and sprite.associatedAlphaSplitTexture == nil)
        assert(sprite.packed == false and near(sprite.spriteAtlasTextureScale, 1))
        assert(sprite.textureRectOffset.x == 0 and sprite.textureRectOffset.y == 0)

        local vertices, triangles, uv = sprite.vertices, sprite.triangles, sprite.uv
        assert(vertices.Length == 4 and triangles.Length == 6 and uv.Length == 4)
        assert(near(vertices[0].x, -1) and near(vertices[0].y, -0.5) and near(vertices[2].x, 1))
        assert(triangles[0] == 0 and triangles[2] == 2 and triangles[5] == 0)
        assert(math.type(triangles[1]) == "integer")
        assert(uv[2].x == 0 and uv[2].y == 0, "no texture to map")

        local entries = {"bounds", "rect", "border", "texture", "pixelsPerUnit", "spriteAtlasTextureScale",
            "associatedAlphaSplitTexture", "pivot", "packed", "textureRect", "textureRectOffset", "vertices",
            "triangles", "uv"}
        for _, name in ipairs(entries) do
            fails("read-only", function() sprite[name] = sprite[name] end)
        end
        fails("Argument missmatch, expect 1, got 2", function() return sprite.GetSecondaryTextureCount(sprite, 1) end)
    )");
}

TEST_F(SpriteBindingsTest, PhysicsShapesFillTheScriptsOwnList) {
    // The list starts with the point (9, 9), so a count of 4 instead of 5 shows that the outline
    // replaces the contents and is not appended. List.New takes the id of the element type, with
    // the literal used only where the class table has no __id. The sprite has a single shape, so
    // index 1 is already out of range. The method call passes the sprite as the first argument,
    // which is why a call with only the index is reported as 2 of 3.
    Script(R"(
        local sprite = Sprite.Create(nil, Rect(0, 0, 32, 16), Vector2(0.5, 0.5), 16)
        assert(sprite:GetPhysicsShapeCount() == 1 and sprite:GetPhysicsShapePointCount(0) == 4)
        fails("out of range", function() return sprite:GetPhysicsShapePointCount(1) end)

        local outline = List.New(Vector2.__id or 28)
        outline:Add(Vector2(9, 9))
        assert(sprite:GetPhysicsShape(0, outline) == 4)
        assert(outline.Count == 4, "the list holds the outline in place of what it held")
        assert(near(outline[0].x, -1) and near(outline[0].y, -0.5) and near(outline[2].x, 1) and near(outline[2].y, 0.5))
        fails("InvalidCast", function() return sprite:GetPhysicsShape(0, List.New(Vector3.__id or 30)) end)
        fails("out of range", function() return sprite:GetPhysicsShape(1, outline) end)
        fails("Argument missmatch, expect 3, got 2", function() return sprite:GetPhysicsShape(0) end)
    )");
}

TEST_F(SpriteBindingsTest, OverrideGeometryTakesArraysOfExactlyItsElementTypes) {
    // The vertices are given in pixels of the rect and read back in units: 32 / 16 gives x 2 and
    // 16 / 16 gives y 1, with the pivot at the corner. The select call proves that the method
    // returns nothing at all, not even nil. Index 5 is refused because three vertices allow only 0
    // to 2. The script's own array still holds that 5 while the sprite reads back 2, so the check
    // also shows that the sprite does not share the array.
    Script(R"(
        local sprite = Sprite.Create(nil, Rect(0, 0, 32, 16), Vector2(0, 0), 16)
        local vertices = Array.New(Vector2.__id or 28, 3)
        vertices[0] = Vector2(0, 0); vertices[1] = Vector2(32, 0); vertices[2] = Vector2(0, 16)
        local triangles = Array.New(9, 3)
        triangles[0] = 0; triangles[1] = 1; triangles[2] = 2
        assert(select("#", sprite:OverrideGeometry(vertices, triangles)) == 0)
        assert(sprite.vertices.Length == 3 and sprite.triangles.Length == 3)
        assert(near(sprite.vertices[1].x, 2) and near(sprite.vertices[2].y, 1))

        local ints = Array.New(6, 3)
        fails("InvalidCast", function() sprite:OverrideGeometry(vertices, ints) end)
        fails("InvalidCast", function() sprite:OverrideGeometry(Array.New(Vector3.__id or 30, 3), triangles) end)
        fails("NullReference", function() sprite:OverrideGeometry(vertices, nil) end)
        triangles[2] = 5
        fails("refers to a vertex that does not exist", function() sprite:OverrideGeometry(vertices, triangles) end)
        assert(sprite.triangles.Length == 3 and sprite.triangles[2] == 2, "a refused geometry changes nothing")
    )");
}

TEST_F(SpriteBindingsTest, SecondaryTexturesAreCountedAndFilledFromTheArraysStart) {
    // This sprite has no secondary textures, so both nil and an array with two free slots give 0.
    // An array of another element type fails the cast, and a plain number is refused earlier, as
    // argument 2, since the sprite itself is argument 1.
    Script(R"(
        local sprite = Sprite.Create(nil, Rect(0, 0, 8, 8), Vector2(0.5, 0.5))
        assert(sprite:GetSecondaryTextureCount() == 0)
        assert(sprite:GetSecondaryTextures(nil) == 0, "no array is nothing to fill")
        assert(sprite:GetSecondaryTextures(SpriteSource.SecondaryTextures()) == 0)
        fails("InvalidCast", function() return sprite:GetSecondaryTextures(Array.New(Vector2.__id or 28, 1)) end)
        fails("Bad type of argument 2", function() return sprite:GetSecondaryTextures(5) end)
    )");
}

TEST_F(SpriteBindingsTest, SpriteRendererSettingsReachTheEngineComponent) {
    // The defaults are read first and the values set afterwards differ from them, so a setter that
    // did nothing would show. Enumerations travel as plain integers without a range check, which
    // is why 5 is kept. Strings are not accepted for an enumeration, nor numbers for a boolean.
    // The refused writes come last, so the C++ checks below also prove that they left the earlier
    // values alone.
    Script(R"(
        local go = GameObject("drawn")
        local renderer = go:AddComponent(SpriteRenderer.__id)
        assert(renderer.__type == "SpriteRenderer" and go:GetComponent(SpriteRenderer.__id) == renderer)
        assert(renderer.sprite == nil, "no sprite yet")
        assert(renderer.drawMode == SpriteDrawMode.Simple and renderer.tileMode == SpriteTileMode.Continuous)
        assert(renderer.maskInteraction == SpriteMaskInteraction.None and renderer.flipX == false)
        assert(renderer.color.r == 1 and renderer.color.a == 1 and near(renderer.adaptiveModeThreshold, 0.5))

        renderer.sprite = Sprite.Create(nil, Rect(0, 0, 8, 8), Vector2(0.5, 0.5), 4)
        renderer.drawMode = SpriteDrawMode.Tiled
        assert(renderer.drawMode == 2 and math.type(renderer.drawMode) == "integer")
        renderer.tileMode = SpriteTileMode.Adaptive
        renderer.maskInteraction = 5
        renderer.size = Vector2(3, 4)
        renderer.adaptiveModeThreshold = 0.25
        renderer.color = Color(1, 0, 0, 0.5)
        renderer.flipX = true
        renderer.flipY = true
        assert(renderer.maskInteraction == 5, "a value outside the enumeration is kept")
        assert(renderer.size.x == 3 and renderer.size.y == 4 and renderer.color.g == 0)

        fails("Bad type of argument 2", function() renderer.sprite = 5 end)
        fails("Bad type of argument 2", function() renderer.drawMode = "Tiled" end)
        fails("Bad type of argument 2", function() renderer.flipY = 1 end)
    )");
    // The script's variables were local to its chunk, so the object is found again by its name.
    auto go = Engine::GameObject::Find("drawn");
    ASSERT_NE(go, nullptr);
    auto renderer = go->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->get_sprite(), nullptr);
    EXPECT_FLOAT_EQ(renderer->get_sprite()->get_rect().width, 8.0f);
    EXPECT_EQ(renderer->get_drawMode(), Engine::SpriteDrawMode::Tiled);
    EXPECT_EQ(renderer->get_tileMode(), Engine::SpriteTileMode::Adaptive);
    // Compared as a number because 5 has no enumerator of its own.
    EXPECT_EQ(static_cast<int>(renderer->get_maskInteraction()), 5);
    EXPECT_FLOAT_EQ(renderer->get_size().y, 4.0f);
    EXPECT_FLOAT_EQ(renderer->get_adaptiveModeThreshold(), 0.25f);
    EXPECT_FLOAT_EQ(renderer->get_color().a, 0.5f);
    EXPECT_TRUE(renderer->get_flipX() && renderer->get_flipY());
    // The sprite alone would be 8 / 4 = 2 units wide, so a width of 3 can only come from the size
    // that was set.
    EXPECT_FLOAT_EQ(renderer->get_bounds().get_size().x, 3.0f) << "a tiled sprite covers its size, 3 units wide";

    // The C++ pointer still refers to the same component, so clearing the sprite from the script
    // must show through it.
    Script(R"(
        local renderer = GameObject.Find("drawn"):GetComponent(SpriteRenderer.__id)
        renderer.sprite = nil
    )");
    EXPECT_EQ(renderer->get_sprite(), nullptr);
}

TEST_F(SpriteBindingsTest, NewMakesARendererOfNoSceneObject) {
    // SpriteRenderer.New is called with a dot, so the class is not counted and the 1 is the only
    // argument reported. The call form without New makes the same type.
    Script(R"(
        local renderer = SpriteRenderer.New()
        assert(renderer.__type == "SpriteRenderer" and renderer.sprite == nil)
        assert(SpriteRenderer().__type == "SpriteRenderer", "the call form")
        fails("Argument missmatch, expect 0, got 1", function() return SpriteRenderer.New(1) end)
    )");
}

TEST_F(SpriteBindingsTest, TheSpriteEnumerationsHoldExactlyTheirConstants) {
    // In Lua 1 == 1.0 holds, so math.type is needed to show that the constants are integers. The
    // bound classes carry __type and __id, as Sprite does above; their absence here marks the
    // modules as plain sets of constants.
    Script(R"(
        local modules = {
            {SpriteDrawMode, {Simple = 0, Sliced = 1, Tiled = 2}},
            {SpriteMaskInteraction, {None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2}},
            {SpriteTileMode, {Continuous = 0, Adaptive = 1}},
        }
        for _, m in ipairs(modules) do
            local module, expected = m[1], m[2]
            for name, value in pairs(expected) do
                assert(module[name] == value and math.type(module[name]) == "integer", name)
            end
            assert(module.__type == nil and module.__id == nil, "constants only")
        end
    )");
}

} // namespace
