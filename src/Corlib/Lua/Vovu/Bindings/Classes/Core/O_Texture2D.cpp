/*
 * Lets scripts create 2D textures, read and write their pixels, pack atlases and steer mipmap
 * streaming. Bind registers the class under O_Texture, so the shared texture members come from
 * there and only the 2D ones are listed here. Calls whose arguments need no conversion go straight
 * to the engine, while those that carry containers pass through lambdas: script arrays become
 * typed vectors on the way in, and engine vectors become script values through CoreContainers on
 * the way out. Textures does the inward step for arrays of textures, which PackTextures needs.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Texture2D.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Texture.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Rendering/Texture2D.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Core {

namespace {

using Engine::Texture2D;
using CC = CoreContainers;

// The script's "Array" of Texture2D; any other element type is the invalid cast.
std::vector<std::shared_ptr<Texture2D>> Textures(const Runtime::ArrayPtr& array) {
    // The element type is checked once for the whole array, before any item is read. The result is
    // a reference and not a copy, so the array has to stay alive until the loop below is done.
    Runtime::Array& checked = CC::ArrayOf(array, Texture2D::StaticType());
    std::vector<std::shared_ptr<Texture2D>> textures;
    // One allocation covers the whole copy: an array of three textures reserves three slots and
    // the loop fills them without regrowing.
    textures.reserve(static_cast<size_t>(checked.Length()));
    // Items are copied in order with none skipped or merged, so an array holding a, b, a gives a
    // vector of a, b, a and position i means the same in both.
    for (const Runtime::Value& item : checked.Items())
        textures.push_back(item.As<std::shared_ptr<Texture2D>>());
    // The elements are shared pointers, so the vector keeps its textures alive for as long as the
    // engine call that receives it runs.
    return textures;
}

} // namespace

// Constant-initialised like the other binding IDs; Bind hands this variable to ObjectClass.
int32_t O_Texture2D::ID = -1;

// Builds the script class in a single chain that ends with End. Methods with several forms use one
// lambda for each, because a pointer to a member function can neither choose among overloads nor
// carry default arguments. Within each such method here the forms differ in argument count, so a
// new form with a count already taken would make the choice depend on argument types. "isReadable"
// is also an entry of O_Texture; the one here names Texture2D's getter.
void O_Texture2D::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Engine::Rect;
    using Engine::Vector2;
    using Runtime::ArrayPtr;

    // The parent is given by O_Texture's own constant, so renaming that class carries over here.
    // The factory takes only width and height, leaving the other construction settings to the
    // engine, and returns a shared pointer.
    ObjectClass<Texture2D>(NAME, O_Texture::NAME, ID)
        .Factory([](int32_t width, int32_t height) { return std::make_shared<Texture2D>(width, height); })
        .StaticProperty("whiteTexture", Fn<&Texture2D::get_whiteTexture>{})
        .StaticProperty("blackTexture", Fn<&Texture2D::get_blackTexture>{})
        .StaticProperty("redTexture", Fn<&Texture2D::get_redTexture>{})
        .StaticProperty("grayTexture", Fn<&Texture2D::get_grayTexture>{})
        .StaticProperty("linearGrayTexture", Fn<&Texture2D::get_linearGrayTexture>{})
        .StaticProperty("normalTexture", Fn<&Texture2D::get_normalTexture>{})
        .StaticFunction("GenerateAtlas",
                        [](ArrayPtr sizes, int32_t padding, int32_t atlasSize, Runtime::ListPtr results) {
                            // Both containers are checked before the engine packs anything; the script's
                            // own list then receives the rectangles.
                            std::vector<Vector2> items = CC::Items<Vector2>(sizes);
                            Runtime::List& list = CC::ListOf(results, Runtime::TypeOf<Rect>());
                            // The engine writes into this local vector and not into the script's
                            // list, so a failed packing cannot leave the list half filled.
                            std::vector<Rect> packed;
                            // On failure the script gets false and its list keeps whatever it held
                            // before the call.
                            if (!Texture2D::GenerateAtlas(items, padding, atlasSize, packed))
                                return false;
                            // Old entries go only once packing has succeeded. A list that held two
                            // rectangles and receives three ends with three, not five.
                            list.Clear();
                            for (const Rect& rect : packed)
                                list.Add(Runtime::Value::From(rect));
                            // Both exits return a bool, which the lambda needs because its return
                            // type is deduced from them.
                            return true;
                        })
        .Property("ignoreMipmapLimit", Fn<&Texture2D::get_ignoreMipmapLimit>{},
                  Fn<&Texture2D::set_ignoreMipmapLimit>{})
        .Property("mipmapLimitGroup", Fn<&Texture2D::get_mipmapLimitGroup>{})
        .Property("activeMipmapLimit", Fn<&Texture2D::get_activeMipmapLimit>{})
        .Property("isReadable", Fn<&Texture2D::get_isReadable>{})
        .Property("vtOnly", Fn<&Texture2D::get_vtOnly>{})
        .Property("streamingMipmaps", Fn<&Texture2D::get_streamingMipmaps>{})
        .Property("streamingMipmapsPriority", Fn<&Texture2D::get_streamingMipmapsPriority>{})
        .Property("requestedMipmapLevel", Fn<&Texture2D::get_requestedMipmapLevel>{},
                  Fn<&Texture2D::set_requestedMipmapLevel>{})
        .Property("minimumMipmapLevel", Fn<&Texture2D::get_minimumMipmapLevel>{},
                  Fn<&Texture2D::set_minimumMipmapLevel>{})
        .Property("calculatedMipmapLevel", Fn<&Texture2D::get_calculatedMipmapLevel>{})
        .Property("desiredMipmapLevel", Fn<&Texture2D::get_desiredMipmapLevel>{})
        .Property("loadingMipmapLevel", Fn<&Texture2D::get_loadingMipmapLevel>{})
        .Property("loadedMipmapLevel", Fn<&Texture2D::get_loadedMipmapLevel>{})
        .Method("Compress", Fn<&Texture2D::Compress>{})
        .Method("ClearRequestedMipmapLevel", Fn<&Texture2D::ClearRequestedMipmapLevel>{})
        .Method("IsRequestedMipmapLevelLoaded", Fn<&Texture2D::IsRequestedMipmapLevelLoaded>{})
        .Method("ClearMinimumMipmapLevel", Fn<&Texture2D::ClearMinimumMipmapLevel>{})
        .Method("GetRawTextureData",
                [](const Texture2D& self) { return CC::Values(self.GetRawTextureData()); })
        .Method(
            "GetPixels", [](const Texture2D& self) { return CC::Values(self.GetPixels()); },
            [](const Texture2D& self, int32_t miplevel) { return CC::Values(self.GetPixels(miplevel)); },
            [](const Texture2D& self, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight) {
                // Four integers select the block form: 2, 3, 4, 5 reads a block 4 wide and 5 high
                // starting at x 2, y 3. A single integer would be taken as the mip level instead.
                return CC::Values(self.GetPixels(x, y, blockWidth, blockHeight));
            },
            [](const Texture2D& self, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
               int32_t miplevel) {
                return CC::Values(self.GetPixels(x, y, blockWidth, blockHeight, miplevel));
            })
        .Method(
            "GetPixels32", [](const Texture2D& self) { return CC::Values(self.GetPixels32()); },
            [](const Texture2D& self, int32_t miplevel) { return CC::Values(self.GetPixels32(miplevel)); })
        .Method(
            "PackTextures",
            [](Texture2D& self, ArrayPtr textures, int32_t padding) {
                // Textures runs before the engine call, so an array of the wrong element type is
                // refused while this texture is still untouched. The size limit and the readable
                // flag are left to the engine in this form.
                return CC::Values(self.PackTextures(Textures(textures), padding));
            },
            [](Texture2D& self, ArrayPtr textures, int32_t padding, int32_t maximumAtlasSize) {
                return CC::Values(self.PackTextures(Textures(textures), padding, maximumAtlasSize));
            },
            [](Texture2D& self, ArrayPtr textures, int32_t padding, int32_t maximumAtlasSize,
               bool makeNoLongerReadable) {
                return CC::Values(
                    self.PackTextures(Textures(textures), padding, maximumAtlasSize, makeNoLongerReadable));
            })
        .Method(
            "SetPixel",
            [](Texture2D& self, int32_t x, int32_t y, Color color) { self.SetPixel(x, y, color); },
            [](Texture2D& self, int32_t x, int32_t y, Color color, int32_t mipLevel) {
                self.SetPixel(x, y, color, mipLevel);
            })
        .Method(
            "SetPixels", [](Texture2D& self, ArrayPtr colors) { self.SetPixels(CC::Items<Color>(colors)); },
            [](Texture2D& self, ArrayPtr colors, int32_t miplevel) {
                // The array is converted to a vector of Color first; SetPixels32 below does the
                // same with Color32, so the two methods expect arrays of different element types.
                self.SetPixels(CC::Items<Color>(colors), miplevel);
            },
            [](Texture2D& self, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
               ArrayPtr colors) { self.SetPixels(x, y, blockWidth, blockHeight, CC::Items<Color>(colors)); },
            [](Texture2D& self, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
               ArrayPtr colors, int32_t miplevel) {
                // The array sits between the block height and the mip level, so the level is the
                // sixth argument here but the second in the short form.
                self.SetPixels(x, y, blockWidth, blockHeight, CC::Items<Color>(colors), miplevel);
            })
        .Method(
            "GetPixel", [](const Texture2D& self, int32_t x, int32_t y) { return self.GetPixel(x, y); },
            [](const Texture2D& self, int32_t x, int32_t y, int32_t mipLevel) {
                return self.GetPixel(x, y, mipLevel);
            })
        .Method(
            "GetPixelBilinear",
            [](const Texture2D& self, float u, float v) { return self.GetPixelBilinear(u, v); },
            [](const Texture2D& self, float u, float v, int32_t mipLevel) {
                return self.GetPixelBilinear(u, v, mipLevel);
            })
        .Method("LoadRawTextureData",
                [](Texture2D& self, ArrayPtr data) { self.LoadRawTextureData(CC::Items<uint8_t>(data)); })
        .Method(
            "Apply", [](Texture2D& self) { self.Apply(); },
            [](Texture2D& self, bool updateMipmaps) { self.Apply(updateMipmaps); },
            [](Texture2D& self, bool updateMipmaps, bool makeNoLongerReadable) {
                // The forms grow by one trailing flag at a time, so a script that wants to set
                // makeNoLongerReadable must also state updateMipmaps.
                self.Apply(updateMipmaps, makeNoLongerReadable);
            })
        .Method("Reinitialize", Fn<&Texture2D::Reinitialize>{})
        .Method(
            "ReadPixels",
            [](Texture2D& self, Rect source, int32_t destX, int32_t destY) {
                self.ReadPixels(source, destX, destY);
            },
            [](Texture2D& self, Rect source, int32_t destX, int32_t destY, bool recalculateMipMaps) {
                self.ReadPixels(source, destX, destY, recalculateMipMaps);
            })
        .Method(
            "SetPixels32",
            [](Texture2D& self, ArrayPtr colors) { self.SetPixels32(CC::Items<Engine::Color32>(colors)); },
            [](Texture2D& self, ArrayPtr colors, int32_t miplevel) {
                self.SetPixels32(CC::Items<Engine::Color32>(colors), miplevel);
            },
            [](Texture2D& self, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
               ArrayPtr colors) {
                // Five arguments, with the array last, write a block. The engine receives the
                // block size and the converted colours separately, and no comparison of the two is
                // made here.
                self.SetPixels32(x, y, blockWidth, blockHeight, CC::Items<Engine::Color32>(colors));
            },
            [](Texture2D& self, int32_t x, int32_t y, int32_t blockWidth, int32_t blockHeight,
               ArrayPtr colors, int32_t miplevel) {
                self.SetPixels32(x, y, blockWidth, blockHeight, CC::Items<Engine::Color32>(colors), miplevel);
            })
        .End();
}

} // namespace Core
