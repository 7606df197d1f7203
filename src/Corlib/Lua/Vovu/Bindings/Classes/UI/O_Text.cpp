/*
 * Registers the text label with the binder as a child of O_MaskableGraphic: its font and string,
 * the settings that shape the text, and the sizes it reports to layout. The settings can be read
 * and written, while the texture, the pixel density and the layout figures have getters alone.
 * Most entries name the engine member directly; the font and text setters and the texture getter
 * go through small lambdas.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Text.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_MaskableGraphic.h"

#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Core {

int32_t O_Text::ID = -1;

void O_Text::Bind() {
    using namespace Binder;
    using Engine::Text;
    using FontPtr = std::shared_ptr<Engine::Font>;

    // The font and text setters take their argument by value and move it on, so a string or shared
    // pointer already built for the call need not be copied again by the lambda. The mainTexture
    // lambda takes a const Text, so reading it can call const members alone. The minimum,
    // preferred and flexible sizes have no setters: a script changes them indirectly, through
    // settings such as the font size or the string.
    ObjectClass<Text>(NAME, O_MaskableGraphic::NAME, ID)
        .StaticFunction("GetTextAnchorPivot", Fn<&Text::GetTextAnchorPivot>{})
        .Property("font", Fn<&Text::get_font>{},
                  [](Text& self, FontPtr font) { self.set_font(std::move(font)); })
        .Property("text", Fn<&Text::get_text>{},
                  [](Text& self, std::string text) { self.set_text(std::move(text)); })
        .Property("supportRichText", Fn<&Text::get_supportRichText>{}, Fn<&Text::set_supportRichText>{})
        .Property("resizeTextForBestFit", Fn<&Text::get_resizeTextForBestFit>{},
                  Fn<&Text::set_resizeTextForBestFit>{})
        .Property("resizeTextMinSize", Fn<&Text::get_resizeTextMinSize>{}, Fn<&Text::set_resizeTextMinSize>{})
        .Property("resizeTextMaxSize", Fn<&Text::get_resizeTextMaxSize>{}, Fn<&Text::set_resizeTextMaxSize>{})
        .Property("alignment", Fn<&Text::get_alignment>{}, Fn<&Text::set_alignment>{})
        .Property("alignByGeometry", Fn<&Text::get_alignByGeometry>{}, Fn<&Text::set_alignByGeometry>{})
        .Property("fontSize", Fn<&Text::get_fontSize>{}, Fn<&Text::set_fontSize>{})
        .Property("lineSpacing", Fn<&Text::get_lineSpacing>{}, Fn<&Text::set_lineSpacing>{})
        .Property("mainTexture", [](const Text& self) { return self.get_mainTexture(); })
        .Property("pixelsPerUnit", Fn<&Text::get_pixelsPerUnit>{})
        .Property("minWidth", Fn<&Text::get_minWidth>{})
        .Property("preferredWidth", Fn<&Text::get_preferredWidth>{})
        .Property("flexibleWidth", Fn<&Text::get_flexibleWidth>{})
        .Property("minHeight", Fn<&Text::get_minHeight>{})
        .Property("preferredHeight", Fn<&Text::get_preferredHeight>{})
        .Property("flexibleHeight", Fn<&Text::get_flexibleHeight>{})
        .Property("layoutPriority", Fn<&Text::get_layoutPriority>{})
        .Method("FontTextureChanged", Fn<&Text::FontTextureChanged>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&Text::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&Text::CalculateLayoutInputVertical>{})
        .End();
}

} // namespace Core
