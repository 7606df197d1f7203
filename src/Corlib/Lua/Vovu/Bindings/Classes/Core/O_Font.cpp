/*
 * Registers fonts for scripts: creating them, by name or from the operating system's fonts,
 * reading their metrics and requesting characters for their texture. The engine works with native
 * containers and scripts with runtime arrays, so Items converts on the way in and Values on the
 * way out. Every member that takes or returns an array follows that pattern.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Font.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Rendering/CharacterInfo.h"
#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/Material.h"
#include "Runtime/Array.h"

#include <memory>
#include <string>

namespace Core {

// Keeps -1 until Bind hands it to ObjectClass.
int32_t O_Font::ID = -1;

void O_Font::Bind() {
    using namespace Binder;
    using Engine::CharacterInfo;
    using Engine::Font;
    using CC = CoreContainers;

    // dynamic, ascent, fontSize and lineHeight are registered without setters, so a script cannot
    // assign them.
    ObjectClass<Font>(NAME, O_UObject::NAME, ID)
        .Factory([] { return std::make_shared<Font>(); },
                 [](std::string name) { return std::make_shared<Font>(std::move(name)); })
        // No array of names is refused with a null reference before a font is made.
        .StaticFunction(
            "CreateDynamicFontFromOSFont",
            [](std::string fontname, int32_t size) {
                return Font::CreateDynamicFontFromOSFont(fontname, size);
            },
            [](Runtime::ArrayPtr fontnames, int32_t size) {
                // An array of names shares the script function with the single-name form above;
                // the first argument decides between them. Items turns the array into native
                // strings before the engine is called.
                return Font::CreateDynamicFontFromOSFont(CC::Items<std::string>(fontnames), size);
            })
        .StaticFunction("GetMaxVertsForString",
                        [](std::string str) { return Font::GetMaxVertsForString(str); })
        .StaticFunction("GetOSInstalledFontNames", [] { return CC::Values(Font::GetOSInstalledFontNames()); })
        .StaticFunction("GetPathsToOSFonts", [] { return CC::Values(Font::GetPathsToOSFonts()); })
        .Property("material", Fn<&Font::get_material>{}, Fn<&Font::set_material>{})
        .Property(
            "fontNames", [](const Font& self) { return CC::Values(self.get_fontNames()); },
            [](Font& self, Runtime::ArrayPtr names) { self.set_fontNames(CC::Items<std::string>(names)); })
        .Property("dynamic", Fn<&Font::get_dynamic>{})
        .Property("ascent", Fn<&Font::get_ascent>{})
        .Property("fontSize", Fn<&Font::get_fontSize>{})
        .Property(
            "characterInfo", [](const Font& self) { return CC::Values(self.get_characterInfo()); },
            [](Font& self, Runtime::ArrayPtr info) {
                // Mirrors the getter: the elements are taken as CharacterInfo and the whole table
                // is handed over in one call.
                self.set_characterInfo(CC::Items<CharacterInfo>(info));
            })
        .Property("lineHeight", Fn<&Font::get_lineHeight>{})
        .Method("HasCharacter", Fn<&Font::HasCharacter>{})
        .Method(
            "RequestCharactersInTexture",
            [](Font& self, std::string characters) { self.RequestCharactersInTexture(characters); },
            [](Font& self, std::string characters, int32_t size) {
                // Without a size the engine is called with the characters alone, so the default
                // size is the engine's and is not repeated here.
                self.RequestCharactersInTexture(characters, size);
            })
        .End();
}

} // namespace Core
