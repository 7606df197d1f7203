/*
 * Registers the sprite class for scripts. Sprites come from the static Create, whose texture
 * argument has its own type check, and the properties are read-only because none is given a
 * setter. Geometry is returned through CoreContainers::Values, and OverrideGeometry takes it back
 * from script arrays. Two methods write into a container the script owns: secondary textures go
 * into an existing array of fixed length, while a physics outline replaces the contents of a list.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Sprite.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/SecondarySpriteTexture.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture2D.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Core {
namespace {

// The texture of "Create". Its test reads the class id of "Texture2D" when the call runs, so the order of
// registration does not matter; while no class maps the 2D texture no userdata can be one, and only nil
// passes, for a sprite of its rectangle alone.
struct TextureArg {
    std::shared_ptr<Engine::Texture2D> Texture;
};

} // namespace

namespace Binder {

// A type of its own lets this argument have its own test while reading still goes through the
// ordinary shared pointer reader. The specialisation must stand ahead of Bind, where the overloads
// of Create make use of it.
template <> struct Value<TextureArg> {
    static bool Test(int32_t index) {
        // Looked up on each test and not cached, since a stored None would outlive the
        // registration of the texture class. The swap to Nil keeps IS_ARG from being asked about
        // None.
        const int32_t id = LuaSymbol::GetClassId<Engine::Texture2D>();
        return VovuBase::IS_ARG(index, id == LuaClassId::None ? LuaClassId::Nil : id);
    }
    static TextureArg Read(int32_t index) { return {Value<std::shared_ptr<Engine::Texture2D>>::Read(index)}; }
};

} // namespace Binder

int32_t O_Sprite::ID = -1;

void O_Sprite::Bind() {
    using namespace Binder;
    using Engine::Rect;
    using Engine::SecondarySpriteTexture;
    using Engine::Sprite;
    using Engine::Vector2;
    using CC = CoreContainers;

    // The three forms of Create differ in argument count, 3, 4 or 5. The shorter ones leave
    // pixelsPerUnit and extrude to the engine, so no default is repeated here.
    ObjectClass<Sprite>(NAME, O_UObject::NAME, ID)
        .StaticFunction(
            "Create",
            [](TextureArg texture, Rect rect, Vector2 pivot) {
                return Sprite::Create(texture.Texture, rect, pivot);
            },
            [](TextureArg texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
                return Sprite::Create(texture.Texture, rect, pivot, pixelsPerUnit);
            },
            [](TextureArg texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude) {
                return Sprite::Create(texture.Texture, rect, pivot, pixelsPerUnit, extrude);
            })
        .Property("bounds", Fn<&Sprite::get_bounds>{})
        .Property("rect", Fn<&Sprite::get_rect>{})
        .Property("border", Fn<&Sprite::get_border>{})
        .Property("texture", Fn<&Sprite::get_texture>{})
        .Property("pixelsPerUnit", Fn<&Sprite::get_pixelsPerUnit>{})
        .Property("spriteAtlasTextureScale", Fn<&Sprite::get_spriteAtlasTextureScale>{})
        .Property("associatedAlphaSplitTexture", Fn<&Sprite::get_associatedAlphaSplitTexture>{})
        .Property("pivot", Fn<&Sprite::get_pivot>{})
        .Property("packed", Fn<&Sprite::get_packed>{})
        .Property("textureRect", Fn<&Sprite::get_textureRect>{})
        .Property("textureRectOffset", Fn<&Sprite::get_textureRectOffset>{})
        .Property("vertices", [](const Sprite& self) { return CC::Values(self.get_vertices()); })
        .Property("triangles", [](const Sprite& self) { return CC::Values(self.get_triangles()); })
        .Property("uv", [](const Sprite& self) { return CC::Values(self.get_uv()); })
        .Method("GetSecondaryTextureCount", Fn<&Sprite::GetSecondaryTextureCount>{})
        .Method("GetSecondaryTextures",
                [](const Sprite& self, Runtime::ArrayPtr secondaryTexture) {
                    // No array is nothing to fill; an array is filled from its start.
                    if (!secondaryTexture)
                        return self.GetSecondaryTextures({});
                    Runtime::Array& array =
                        CC::ArrayOf(secondaryTexture, Runtime::TypeOf<SecondarySpriteTexture>());
                    // A native copy with the same length as the script's array, since that length
                    // tells the engine how many entries it may fill. Starting from the present
                    // items also gives every slot a valid value.
                    std::vector<SecondarySpriteTexture> items;
                    items.reserve(static_cast<size_t>(array.Length()));
                    for (const Runtime::Value& item : array.Items())
                        items.push_back(item.As<SecondarySpriteTexture>());
                    // The count bounds the copy back, so it must not exceed the array's length.
                    // With 4 slots and a count of 2, slots 0 and 1 are set and slots 2 and 3 keep
                    // what they held.
                    const int32_t count = self.GetSecondaryTextures(items);
                    for (int32_t i = 0; i < count; ++i)
                        array.Set(i, Runtime::Value::From(items[static_cast<size_t>(i)]));
                    return count;
                })
        .Method("GetPhysicsShapeCount", Fn<&Sprite::GetPhysicsShapeCount>{})
        .Method("GetPhysicsShapePointCount", Fn<&Sprite::GetPhysicsShapePointCount>{})
        .Method("GetPhysicsShape",
                [](const Sprite& self, int32_t shapeIdx, Runtime::ListPtr physicsShape) {
                    // The script's own list receives the outline, in place of what it held.
                    Runtime::List& list = CC::ListOf(physicsShape, Runtime::TypeOf<Vector2>());
                    // The outline is collected here first, and the list is cleared only after the
                    // engine call, so the list keeps its old points if that call throws.
                    std::vector<Vector2> points;
                    const int32_t count = self.GetPhysicsShape(shapeIdx, points);
                    list.Clear();
                    for (const Vector2& point : points)
                        list.Add(Runtime::Value::From(point));
                    return count;
                })
        .Method("OverrideGeometry",
                [](Sprite& self, Runtime::ArrayPtr vertices, Runtime::ArrayPtr triangles) {
                    // Both arrays become native items before the call. Triangle indices are 16
                    // bits wide, so they can refer to vertices 0 to 65535 at most.
                    self.OverrideGeometry(CC::Items<Vector2>(vertices), CC::Items<uint16_t>(triangles));
                })
        .End();
}

} // namespace Core
