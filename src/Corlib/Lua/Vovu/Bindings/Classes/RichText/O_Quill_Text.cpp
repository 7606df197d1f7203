/*
 * Exposes the shared rich-text label type to Lua scripts by registering one class with its
 * properties and methods. Bind makes a single chained declaration in which each script name is
 * paired with an engine member or a small lambda that adapts the arguments. Arrays take a detour:
 * materials and characters arrive as runtime arrays, and the helpers in the unnamed namespace turn
 * them into engine containers before the label is touched. The class is given no factory here, so
 * scripts get labels from elsewhere, for instance by creating a derived type such as ScribaVell.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/RichText/O_Quill_Text.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/UI/QuillText.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"

#include "Runtime/Array.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Core {

// The header only declares this static, so its one definition has to sit here. It starts at -1,
// and Bind hands it to ObjectClass together with the name and the base.
int32_t O_Quill_Text::ID = -1;

namespace {

using Engine::QuillText;
using MaterialPtr = std::shared_ptr<Engine::Material>;
using MaterialList = std::vector<MaterialPtr>;
using CC = CoreContainers;

// A script's array of materials; a missing array or one of another element type fails before anything
// changes.
MaterialList Materials(const Runtime::ArrayPtr& materials) {
    // The check covers the array as a whole and runs first, so the loop below can convert each
    // element to a material pointer without testing the array's element type again.
    const Runtime::Array& array = CC::ArrayOf(materials, Runtime::TypeOf<Engine::Material>());
    MaterialList items;
    // The length is known up front, so one allocation is enough and the push_back calls below
    // never move the pointers already stored.
    items.reserve(static_cast<size_t>(array.Length()));
    // Order and duplicates are kept: element 0 of the script's array becomes entry 0 of the list,
    // and a material given twice appears twice. That matters because the setters receive the list
    // without any other indexing. An empty array skips the loop and yields an empty list.
    for (const Runtime::Value& item : array.Items())
        items.push_back(item.As<MaterialPtr>());
    return items;
}

// Copies a script's character array into a UTF-16 string. One array element becomes one char16_t,
// so positions and lengths count code units, and a character outside the basic plane takes two of
// them: an array holding "A" and one such character has length 3.
std::u16string Chars(const Runtime::ArrayPtr& chars) {
    std::vector<char16_t> items = CC::Items<char16_t>(chars);
    // The iterator pair copies the full length, so a zero element inside the array stays in the
    // text. Building the string from a bare pointer would stop at the first zero.
    return std::u16string(items.begin(), items.end());
}

// The whole-array form, shared by the one-argument versions of SetText and SetCharArray so that
// both script names behave alike.
void SetChars(QuillText& self, const Runtime::ArrayPtr& chars) {
    // The text is kept in a local because the call below needs it twice, once as the characters
    // and once for their count.
    std::u16string text = Chars(chars);
    // The range spans the complete copy: five characters pass 0 and 5, an empty array passes 0 and
    // 0. The cast is explicit because size() returns an unsigned type that is usually wider than
    // int.
    self.SetCharArray(text, 0, static_cast<int>(text.size()));
}

// The range form. The complete array is still converted, and start and length go on unchanged next
// to it, so they must be counted from the beginning of the array and not from the start of the
// slice. With six characters, start 2 and length 3, the label receives all six together with 2 and
// 3.
void SetChars(QuillText& self, const Runtime::ArrayPtr& chars, int32_t start, int32_t length) {
    self.SetCharArray(Chars(chars), start, length);
}

} // namespace

// Members named through a get_ and set_ pair run the engine's accessors, while those paired with
// SetField name the member itself and no set_ function. When a member gains a setter that does
// extra work, its line here has to change too, or scripts will bypass that work. Entries from
// isUsingBold to mesh have a getter only. Fn takes the address of a member, which does not compile
// for an overloaded name, so calls with several forms or optional arguments are wrapped in lambdas
// that fix the exact signature.
void O_Quill_Text::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Engine::Vector3;
    using Runtime::ArrayPtr;
    using S = std::string;
    using Q = QuillText;

    // The maskable graphic is named by its script name; the VM links it once it is registered.
    ObjectClass<QuillText>(NAME, "MaskableGraphic", ID)
        .Property("text", Fn<&Q::get_text>{}, [](Q& self, S text) { self.set_text(std::move(text)); })
        .Property("isRightToLeftText", Fn<&Q::isRightToLeftText>{}, SetField<&Q::isRightToLeftText>{})
        .Property("enableVertexGradient", Fn<&Q::enableVertexGradient>{}, SetField<&Q::enableVertexGradient>{})
        .Property("tintAllSprites", Fn<&Q::tintAllSprites>{}, SetField<&Q::tintAllSprites>{})
        .Property("overrideColorTags", Fn<&Q::overrideColorTags>{}, SetField<&Q::overrideColorTags>{})
        .Property("enableAutoSizing", Fn<&Q::enableAutoSizing>{}, SetField<&Q::enableAutoSizing>{})
        .Property("enableWordWrapping", Fn<&Q::get_enableWordWrapping>{}, Fn<&Q::set_enableWordWrapping>{})
        .Property("enableKerning", Fn<&Q::enableKerning>{}, SetField<&Q::enableKerning>{})
        .Property("extraPadding", Fn<&Q::extraPadding>{}, SetField<&Q::extraPadding>{})
        .Property("richText", Fn<&Q::get_richText>{}, Fn<&Q::set_richText>{})
        .Property("parseCtrlCharacters", Fn<&Q::parseCtrlCharacters>{}, SetField<&Q::parseCtrlCharacters>{})
        .Property("isOverlay", Fn<&Q::isOverlay>{}, SetField<&Q::isOverlay>{})
        .Property("isOrthographic", Fn<&Q::isOrthographic>{}, SetField<&Q::isOrthographic>{})
        .Property("enableCulling", Fn<&Q::enableCulling>{}, SetField<&Q::enableCulling>{})
        .Property("ignoreVisibility", Fn<&Q::ignoreVisibility>{}, SetField<&Q::ignoreVisibility>{})
        .Property("isTextObjectScaleStatic", Fn<&Q::isTextObjectScaleStatic>{},
                  SetField<&Q::isTextObjectScaleStatic>{})
        .Property("vertexBufferAutoSizeReduction", Fn<&Q::vertexBufferAutoSizeReduction>{},
                  SetField<&Q::vertexBufferAutoSizeReduction>{})
        .Property("useMaxVisibleDescender", Fn<&Q::useMaxVisibleDescender>{},
                  SetField<&Q::useMaxVisibleDescender>{})
        .Property("havePropertiesChanged", Fn<&Q::havePropertiesChanged>{}, SetField<&Q::havePropertiesChanged>{})
        .Property("isUsingLegacyAnimationComponent", Fn<&Q::isUsingLegacyAnimationComponent>{},
                  SetField<&Q::isUsingLegacyAnimationComponent>{})
        .Property("autoSizeTextContainer", Fn<&Q::autoSizeTextContainer>{}, SetField<&Q::autoSizeTextContainer>{})
        .Property("isVolumetricText", Fn<&Q::isVolumetricText>{}, SetField<&Q::isVolumetricText>{})
        .Property("firstVisibleCharacter", Fn<&Q::get_firstVisibleCharacter>{},
                  Fn<&Q::set_firstVisibleCharacter>{})
        .Property("maxVisibleCharacters", Fn<&Q::get_maxVisibleCharacters>{}, Fn<&Q::set_maxVisibleCharacters>{})
        .Property("maxVisibleWords", Fn<&Q::get_maxVisibleWords>{}, Fn<&Q::set_maxVisibleWords>{})
        .Property("maxVisibleLines", Fn<&Q::get_maxVisibleLines>{}, Fn<&Q::set_maxVisibleLines>{})
        .Property("pageToDisplay", Fn<&Q::get_pageToDisplay>{}, Fn<&Q::set_pageToDisplay>{})
        .Property("alpha", Fn<&Q::get_alpha>{}, Fn<&Q::set_alpha>{})
        .Property("outlineWidth", Fn<&Q::outlineWidth>{}, SetField<&Q::outlineWidth>{})
        .Property("fontSize", Fn<&Q::get_fontSize>{}, Fn<&Q::set_fontSize>{})
        .Property("fontSizeMin", Fn<&Q::fontSizeMin>{}, SetField<&Q::fontSizeMin>{})
        .Property("fontSizeMax", Fn<&Q::fontSizeMax>{}, SetField<&Q::fontSizeMax>{})
        .Property("characterSpacing", Fn<&Q::get_characterSpacing>{}, Fn<&Q::set_characterSpacing>{})
        .Property("wordSpacing", Fn<&Q::wordSpacing>{}, SetField<&Q::wordSpacing>{})
        .Property("lineSpacing", Fn<&Q::get_lineSpacing>{}, Fn<&Q::set_lineSpacing>{})
        .Property("lineSpacingAdjustment", Fn<&Q::lineSpacingAdjustment>{}, SetField<&Q::lineSpacingAdjustment>{})
        .Property("paragraphSpacing", Fn<&Q::paragraphSpacing>{}, SetField<&Q::paragraphSpacing>{})
        .Property("characterWidthAdjustment", Fn<&Q::characterWidthAdjustment>{},
                  SetField<&Q::characterWidthAdjustment>{})
        .Property("wordWrappingRatios", Fn<&Q::wordWrappingRatios>{}, SetField<&Q::wordWrappingRatios>{})
        .Property("mappingUvLineOffset", Fn<&Q::mappingUvLineOffset>{}, SetField<&Q::mappingUvLineOffset>{})
        .Property("color", Fn<&Q::get_color>{}, Fn<&Q::set_color>{})
        .Property("faceColor", Fn<&Q::get_faceColor>{}, Fn<&Q::set_faceColor>{})
        .Property("outlineColor", Fn<&Q::get_outlineColor>{}, Fn<&Q::set_outlineColor>{})
        .Property("margin", Fn<&Q::get_margin>{}, Fn<&Q::set_margin>{})
        .Property("fontSharedMaterial", Fn<&Q::get_fontSharedMaterial>{},
                  [](Q& self, MaterialPtr material) { self.set_fontSharedMaterial(std::move(material)); })
        .Property("fontMaterial", Fn<&Q::get_fontMaterial>{},
                  [](Q& self, MaterialPtr material) { self.set_fontMaterial(std::move(material)); })
        .Property(
            "fontSharedMaterials", [](const Q& self) { return CC::Objects(self.get_fontSharedMaterials()); },
            [](Q& self, ArrayPtr materials) { self.set_fontSharedMaterials(Materials(materials)); })
        .Property(
            "fontMaterials", [](const Q& self) { return CC::Objects(self.get_fontMaterials()); },
            [](Q& self, ArrayPtr materials) { self.set_fontMaterials(Materials(materials)); })
        .Property("linkedTextComponent", Fn<&Q::get_linkedTextComponent>{},
                  [](Q& self, std::shared_ptr<Q> label) { self.set_linkedTextComponent(std::move(label)); })
        .Property("isUsingBold", Fn<&Q::get_isUsingBold>{})
        .Property("isTextOverflowing", Fn<&Q::get_isTextOverflowing>{})
        .Property("isTextTruncated", Fn<&Q::get_isTextTruncated>{})
        .Property("firstOverflowCharacterIndex", Fn<&Q::get_firstOverflowCharacterIndex>{})
        .Property("layoutPriority", Fn<&Q::get_layoutPriority>{})
        .Property("pixelsPerUnit", Fn<&Q::get_pixelsPerUnit>{})
        .Property("flexibleHeight", Fn<&Q::get_flexibleHeight>{})
        .Property("flexibleWidth", Fn<&Q::get_flexibleWidth>{})
        .Property("minWidth", Fn<&Q::get_minWidth>{})
        .Property("minHeight", Fn<&Q::get_minHeight>{})
        .Property("maxWidth", Fn<&Q::get_maxWidth>{})
        .Property("maxHeight", Fn<&Q::get_maxHeight>{})
        .Property("preferredWidth", Fn<&Q::get_preferredWidth>{})
        .Property("preferredHeight", Fn<&Q::get_preferredHeight>{})
        .Property("renderedWidth", Fn<&Q::get_renderedWidth>{})
        .Property("renderedHeight", Fn<&Q::get_renderedHeight>{})
        .Property("bounds", Fn<&Q::get_bounds>{})
        .Property("textBounds", Fn<&Q::get_textBounds>{})
        .Property("transform", Fn<&Q::get_transform>{})
        .Property("rectTransform", Fn<&Q::get_rectTransform>{})
        .Property("mesh", Fn<&Q::get_mesh>{})
        .Method("ForceMeshUpdate", [](Q& self, bool ignoreActiveState, bool forceTextReparsing) {
            // The engine call also works without arguments, as the rebuild of ScribaVell shows.
            // This entry spells out both flags and must keep their order, since two swapped bools
            // would still compile.
            self.ForceMeshUpdate(ignoreActiveState, forceTextReparsing);
        })
        .Method("UpdateGeometry",
                [](Q& self, std::shared_ptr<Engine::Mesh> mesh, int32_t index) { self.UpdateGeometry(mesh, index); })
        .Method("UpdateVertexData", [](Q& self) { self.UpdateVertexData(); })
        .Method("SetVertices",
                [](Q& self, ArrayPtr vertices) { self.SetVertices(CC::Items<Vector3>(vertices)); })
        .Method("UpdateMeshPadding", Fn<&Q::UpdateMeshPadding>{})
        .Method("CrossFadeColor",
                [](Q& self, Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha) {
                    // Both flags are bools, so a mix-up between ignoring the time scale and fading
                    // the alpha would pass the compiler unnoticed. Only the four-argument form is
                    // bound here; the binding of Graphic also offers one with a separate RGB flag.
                    self.CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha);
                })
        .Method("CrossFadeAlpha", [](Q& self, float alpha, float duration,
                                     bool ignoreTimeScale) { self.CrossFadeAlpha(alpha, duration, ignoreTimeScale); })
        .Method(
            "SetText", [](Q& self, ArrayPtr sourceText) { SetChars(self, sourceText); },
            [](Q& self, S sourceText, bool) { self.set_text(std::move(sourceText)); },
            [](Q& self, S sourceText, float a) { self.SetText(sourceText, {a}); },
            [](Q& self, S sourceText, float a, float b) { self.SetText(sourceText, {a, b}); },
            [](Q& self, ArrayPtr sourceText, int32_t start, int32_t length) {
                // Three arguments can also mean a text with two floats, so the type of the first
                // one tells the forms apart: an array comes here, a string goes to the formatting
                // call above. In the same way a bool after the text selects plain assignment,
                // where its value is ignored, while a number selects formatting.
                SetChars(self, sourceText, start, length);
            },
            [](Q& self, S sourceText, float a, float b, float c) { self.SetText(sourceText, {a, b, c}); },
            [](Q& self, S sourceText, float a, float b, float c, float d) { self.SetText(sourceText, {a, b, c, d}); },
            [](Q& self, S sourceText, float a, float b, float c, float d, float e) {
                // The braced list carries exactly the values the script passed, so the formatter
                // sees five here and not eight padded with zeros. From three values upwards the
                // text forms differ from one another only in how many floats follow the text.
                self.SetText(sourceText, {a, b, c, d, e});
            },
            [](Q& self, S sourceText, float a, float b, float c, float d, float e, float f) {
                self.SetText(sourceText, {a, b, c, d, e, f});
            },
            [](Q& self, S sourceText, float a, float b, float c, float d, float e, float f, float g) {
                self.SetText(sourceText, {a, b, c, d, e, f, g});
            },
            [](Q& self, S sourceText, float a, float b, float c, float d, float e, float f, float g, float h) {
                // Eight values is the longest form. Supporting a ninth means adding another
                // lambda, because each one has a fixed number of parameters.
                self.SetText(sourceText, {a, b, c, d, e, f, g, h});
            })
        .Method(
            "SetCharArray", [](Q& self, ArrayPtr sourceText) { SetChars(self, sourceText); },
            [](Q& self, ArrayPtr sourceText, int32_t start, int32_t length) {
                // Goes through the same helper as the range form of SetText, so a change to the
                // character conversion reaches both names at once.
                SetChars(self, sourceText, start, length);
            })
        .Method(
            "GetPreferredValues", [](const Q& self) { return self.GetPreferredValues(); },
            [](const Q& self, S text) { return self.GetPreferredValues(text); },
            [](const Q& self, float width, float height) { return self.GetPreferredValues(width, height); },
            [](const Q& self, S text, float width, float height) {
                // Measures a given text within a given size. The four forms differ by argument
                // count and type: ("Hi", 200, 50) arrives here, (200, 50) takes the form above it,
                // which passes no text, and no arguments at all uses neither text nor size.
                return self.GetPreferredValues(text, width, height);
            })
        .Method(
            "GetRenderedValues", [](const Q& self) { return self.GetRenderedValues(); },
            [](const Q& self, bool onlyVisibleCharacters) { return self.GetRenderedValues(onlyVisibleCharacters); })
        .Method("ComputeMarginSize", [](Q& self) { self.ComputeMarginSize(); })
        .Method(
            "ClearMesh", [](Q& self) { self.ClearMesh(); },
            [](Q& self, bool uploadGeometry) { self.ClearMesh(uploadGeometry); })
        .Method("GetParsedText", Fn<&Q::GetParsedText>{})
        .End();
}

} // namespace Core
