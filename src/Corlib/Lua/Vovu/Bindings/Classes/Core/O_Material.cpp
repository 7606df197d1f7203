/*
 * Gives Lua scripts the engine's materials: creation, keywords, passes, tags and the shader
 * properties stored under a name or an integer id. Bind registers everything in one chain, and a
 * method with several lambdas is a set of overloads chosen by the script's arguments. Containers
 * coming in are converted by PropertyArrays::Items, results going out as new containers by
 * CoreContainers::Values, and lists supplied by the script are filled by PropertyArrays::Fill. The
 * lambdas keep no state: each converts its arguments and forwards to the material.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Material.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/PropertyArrays.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/LocalKeyword.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Core {

// Starts at -1 and is passed to ObjectClass in Bind, together with NAME and the base class
// O_UObject.
int32_t O_Material::ID = -1;

// The short aliases keep the long table of overloads readable: S is the text parameter, CC makes
// the containers that are returned, and PA reads or fills the ones that scripts pass in. Methods
// that address a shader property come in pairs, one taking a name and one taking an integer
// nameID, and a new one should keep to that pattern so that scripts can use either key throughout.
// Keywords, passes and tags are addressed by text, apart from the passes given to GetPassName and
// SetPass.
void O_Material::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Engine::LocalKeyword;
    using Engine::Material;
    using Engine::Matrix4x4;
    using Engine::Shader;
    using Engine::Vector2;
    using Engine::Vector4;
    using Runtime::ArrayPtr;
    using Runtime::ListPtr;
    using S = std::string;
    using TexturePtr = std::shared_ptr<Engine::Texture>;
    using CC = CoreContainers;
    using PA = PropertyArrays;

    // The order of the lambdas matters, because overloads are tried in the order they are listed.
    // HasProperty lists the integer form first, while the other property methods list the text
    // form first, so keep the order when editing. Buffers and constant buffers can only be tested
    // for here, with HasBuffer and HasConstantBuffer; no setter or getter for them is registered.
    // The passCount property has a getter alone and cannot be assigned by scripts.
    ObjectClass<Material>(NAME, O_UObject::NAME, ID)
        // A shader is tried first, so nil makes a material without one.
        .Factory([](std::shared_ptr<Shader> shader) { return std::make_shared<Material>(std::move(shader)); },
                 [](const Material& source) { return std::make_shared<Material>(source); })
        .Property("shader", Fn<&Material::get_shader>{}, Fn<&Material::set_shader>{})
        .Property("color", Fn<&Material::get_color>{}, Fn<&Material::set_color>{})
        .Property("mainTexture", Fn<&Material::get_mainTexture>{}, Fn<&Material::set_mainTexture>{})
        .Property("mainTextureOffset", Fn<&Material::get_mainTextureOffset>{},
                  Fn<&Material::set_mainTextureOffset>{})
        .Property("mainTextureScale", Fn<&Material::get_mainTextureScale>{},
                  Fn<&Material::set_mainTextureScale>{})
        .Property("renderQueue", Fn<&Material::get_renderQueue>{}, Fn<&Material::set_renderQueue>{})
        // Local keywords have no script class: scripts pass the array on but cannot read its elements.
        .Property(
            "enabledKeywords", [](const Material& self) { return CC::Values(self.get_enabledKeywords()); },
            [](Material& self, ArrayPtr keywords) {
                // The pointer goes to Items without a test for null, unlike the array setters of
                // O_Light and O_LightProbes, so what nil means for keywords is settled inside
                // PropertyArrays. The shaderKeywords setter works the same way with text elements.
                self.set_enabledKeywords(PA::Items<LocalKeyword>(keywords));
            })
        .Property("doubleSidedGI", Fn<&Material::get_doubleSidedGI>{}, Fn<&Material::set_doubleSidedGI>{})
        .Property("enableInstancing", Fn<&Material::get_enableInstancing>{},
                  Fn<&Material::set_enableInstancing>{})
        .Property("passCount", Fn<&Material::get_passCount>{})
        .Property(
            "shaderKeywords", [](const Material& self) { return CC::Values(self.get_shaderKeywords()); },
            [](Material& self, ArrayPtr keywords) { self.set_shaderKeywords(PA::Items<S>(keywords)); })
        .Method(
            "HasProperty", [](const Material& self, int32_t nameID) { return self.HasProperty(nameID); },
            [](const Material& self, S name) { return self.HasProperty(name); })
        .Method(
            "HasFloat", [](const Material& self, S name) { return self.HasFloat(name); },
            [](const Material& self, int32_t nameID) { return self.HasFloat(nameID); })
        .Method(
            "HasInt", [](const Material& self, S name) { return self.HasInt(name); },
            [](const Material& self, int32_t nameID) { return self.HasInt(nameID); })
        .Method(
            "HasInteger", [](const Material& self, S name) { return self.HasInteger(name); },
            [](const Material& self, int32_t nameID) { return self.HasInteger(nameID); })
        .Method(
            "HasTexture", [](const Material& self, S name) { return self.HasTexture(name); },
            [](const Material& self, int32_t nameID) { return self.HasTexture(nameID); })
        .Method(
            "HasMatrix", [](const Material& self, S name) { return self.HasMatrix(name); },
            [](const Material& self, int32_t nameID) { return self.HasMatrix(nameID); })
        .Method(
            "HasVector", [](const Material& self, S name) { return self.HasVector(name); },
            [](const Material& self, int32_t nameID) { return self.HasVector(nameID); })
        .Method(
            "HasColor", [](const Material& self, S name) { return self.HasColor(name); },
            [](const Material& self, int32_t nameID) { return self.HasColor(nameID); })
        .Method(
            "HasBuffer", [](const Material& self, S name) { return self.HasBuffer(name); },
            [](const Material& self, int32_t nameID) { return self.HasBuffer(nameID); })
        .Method(
            "HasConstantBuffer", [](const Material& self, S name) { return self.HasConstantBuffer(name); },
            [](const Material& self, int32_t nameID) { return self.HasConstantBuffer(nameID); })
        .Method("EnableKeyword", [](Material& self, S keyword) { self.EnableKeyword(keyword); })
        .Method("DisableKeyword", [](Material& self, S keyword) { self.DisableKeyword(keyword); })
        .Method("IsKeywordEnabled",
                [](const Material& self, S keyword) { return self.IsKeywordEnabled(keyword); })
        .Method("SetShaderPassEnabled", [](Material& self, S passName,
                                           bool enabled) { self.SetShaderPassEnabled(passName, enabled); })
        .Method("GetShaderPassEnabled",
                [](const Material& self, S passName) { return self.GetShaderPassEnabled(passName); })
        .Method("GetPassName", Fn<&Material::GetPassName>{})
        .Method("FindPass", [](const Material& self, S passName) { return self.FindPass(passName); })
        .Method("SetOverrideTag", [](Material& self, S tag, S value) { self.SetOverrideTag(tag, value); })
        .Method(
            "GetTag",
            [](const Material& self, S tag, bool searchFallbacks) {
                // GetTag(tag, true) arrives here and GetTag(tag, true, text) in the next lambda,
                // so the number of arguments picks the form. Without a default, the result for an
                // absent tag is left to the engine's own two-argument version.
                return self.GetTag(tag, searchFallbacks);
            },
            [](const Material& self, S tag, bool searchFallbacks, S defaultValue) {
                // The default is handed to the engine and not applied here, so an empty result is
                // returned as it is and not replaced in the lambda.
                return self.GetTag(tag, searchFallbacks, defaultValue);
            })
        .Method("Lerp", [](Material& self, const Material& start, const Material& end,
                           float t) { self.Lerp(start, end, t); })
        .Method("SetPass", Fn<&Material::SetPass>{})
        .Method("CopyPropertiesFromMaterial",
                [](Material& self, const Material& mat) { self.CopyPropertiesFromMaterial(mat); })
        .Method("CopyMatchingPropertiesFromMaterial",
                [](Material& self, const Material& mat) { self.CopyMatchingPropertiesFromMaterial(mat); })
        .Method("ComputeCRC", Fn<&Material::ComputeCRC>{})
        .Method(
            "GetTexturePropertyNames",
            [](const Material& self) { return CC::Values(self.GetTexturePropertyNames()); },
            [](const Material& self, ListPtr outNames) {
                // The names are fetched completely before Fill is entered, so the script's list is
                // still unchanged if the engine call throws. Nothing is returned: the list is the
                // result.
                PA::Fill(outNames, self.GetTexturePropertyNames());
            })
        .Method(
            "GetTexturePropertyNameIDs",
            [](const Material& self) { return CC::Values(self.GetTexturePropertyNameIDs()); },
            [](const Material& self, ListPtr outNames) {
                // This fills the list with integers where the method above fills it with text. The
                // element type follows from what the engine returns, so the script's list has to
                // be made for that type.
                PA::Fill(outNames, self.GetTexturePropertyNameIDs());
            })
        .Method(
            "SetInt", [](Material& self, S name, int32_t value) { self.SetInt(name, value); },
            [](Material& self, int32_t nameID, int32_t value) { self.SetInt(nameID, value); })
        .Method(
            "SetFloat", [](Material& self, S name, float value) { self.SetFloat(name, value); },
            [](Material& self, int32_t nameID, float value) { self.SetFloat(nameID, value); })
        .Method(
            "SetInteger", [](Material& self, S name, int32_t value) { self.SetInteger(name, value); },
            [](Material& self, int32_t nameID, int32_t value) { self.SetInteger(nameID, value); })
        .Method(
            "SetColor", [](Material& self, S name, Color value) { self.SetColor(name, value); },
            [](Material& self, int32_t nameID, Color value) { self.SetColor(nameID, value); })
        .Method(
            "SetVector", [](Material& self, S name, Vector4 value) { self.SetVector(name, value); },
            [](Material& self, int32_t nameID, Vector4 value) { self.SetVector(nameID, value); })
        .Method(
            "SetMatrix", [](Material& self, S name, Matrix4x4 value) { self.SetMatrix(name, value); },
            [](Material& self, int32_t nameID, Matrix4x4 value) { self.SetMatrix(nameID, value); })
        .Method(
            "SetTexture",
            [](Material& self, S name, TexturePtr value) { self.SetTexture(name, std::move(value)); },
            [](Material& self, int32_t nameID, TexturePtr value) {
                // The pointer arrived by value and is not needed afterwards, so moving it hands
                // the reference over without raising and lowering the shared count once more.
                self.SetTexture(nameID, std::move(value));
            })
        .Method(
            "SetFloatArray",
            [](Material& self, S name, ListPtr values) {
                // Items builds the full vector of floats before SetFloatArray is entered, so a
                // conversion that fails leaves the material's stored array as it was.
                self.SetFloatArray(name, PA::Items<float>(values));
            },
            [](Material& self, int32_t nameID, ListPtr values) {
                self.SetFloatArray(nameID, PA::Items<float>(values));
            },
            [](Material& self, S name, ArrayPtr values) {
                // Only the parameter type separates this from the list form: the same name with a
                // list goes to the first lambda, and with an array it comes here. Both end in the
                // same engine call with the same kind of vector.
                self.SetFloatArray(name, PA::Items<float>(values));
            },
            [](Material& self, int32_t nameID, ArrayPtr values) {
                // The four forms are two kinds of key times two kinds of container. A change to
                // how values are converted has to be made in all four, or the result would depend
                // on how a script addresses the property.
                self.SetFloatArray(nameID, PA::Items<float>(values));
            })
        .Method(
            "SetColorArray",
            [](Material& self, S name, ListPtr values) {
                // The type argument of Items names the element type to read, so it has to agree
                // with the method: Color here, Vector4 for SetVectorArray, even though both carry
                // four components.
                self.SetColorArray(name, PA::Items<Color>(values));
            },
            [](Material& self, int32_t nameID, ListPtr values) {
                self.SetColorArray(nameID, PA::Items<Color>(values));
            },
            [](Material& self, S name, ArrayPtr values) {
                self.SetColorArray(name, PA::Items<Color>(values));
            },
            [](Material& self, int32_t nameID, ArrayPtr values) {
                // The number of colours is not checked or padded here. An array of 3 colours gives
                // the engine a vector of 3.
                self.SetColorArray(nameID, PA::Items<Color>(values));
            })
        .Method(
            "SetVectorArray",
            [](Material& self, S name, ListPtr values) {
                // Elements are read as whole Vector4 values, so a list of 2 vectors becomes 2
                // entries and not 8 separate numbers.
                self.SetVectorArray(name, PA::Items<Vector4>(values));
            },
            [](Material& self, int32_t nameID, ListPtr values) {
                self.SetVectorArray(nameID, PA::Items<Vector4>(values));
            },
            [](Material& self, S name, ArrayPtr values) {
                self.SetVectorArray(name, PA::Items<Vector4>(values));
            },
            [](Material& self, int32_t nameID, ArrayPtr values) {
                // The id is passed on as it came, with no test that the shader has such a
                // property. Scripts that need to know first can ask HasVector with the same id.
                self.SetVectorArray(nameID, PA::Items<Vector4>(values));
            })
        .Method(
            "SetMatrixArray",
            [](Material& self, S name, ListPtr values) {
                // One element is one complete matrix: a list of 3 gives a vector of 3 entries,
                // although these hold 48 numbers between them.
                self.SetMatrixArray(name, PA::Items<Matrix4x4>(values));
            },
            [](Material& self, int32_t nameID, ListPtr values) {
                self.SetMatrixArray(nameID, PA::Items<Matrix4x4>(values));
            },
            [](Material& self, S name, ArrayPtr values) {
                self.SetMatrixArray(name, PA::Items<Matrix4x4>(values));
            },
            [](Material& self, int32_t nameID, ArrayPtr values) {
                // The vector is a temporary made for this one call, so the binding keeps no
                // matrices once the setter has returned.
                self.SetMatrixArray(nameID, PA::Items<Matrix4x4>(values));
            })
        .Method(
            "GetInt", [](const Material& self, S name) { return self.GetInt(name); },
            [](const Material& self, int32_t nameID) { return self.GetInt(nameID); })
        .Method(
            "GetFloat", [](const Material& self, S name) { return self.GetFloat(name); },
            [](const Material& self, int32_t nameID) { return self.GetFloat(nameID); })
        .Method(
            "GetInteger", [](const Material& self, S name) { return self.GetInteger(name); },
            [](const Material& self, int32_t nameID) { return self.GetInteger(nameID); })
        .Method(
            "GetColor", [](const Material& self, S name) { return self.GetColor(name); },
            [](const Material& self, int32_t nameID) { return self.GetColor(nameID); })
        .Method(
            "GetVector", [](const Material& self, S name) { return self.GetVector(name); },
            [](const Material& self, int32_t nameID) { return self.GetVector(nameID); })
        .Method(
            "GetMatrix", [](const Material& self, S name) { return self.GetMatrix(name); },
            [](const Material& self, int32_t nameID) { return self.GetMatrix(nameID); })
        .Method(
            "GetTexture", [](const Material& self, S name) { return self.GetTexture(name); },
            [](const Material& self, int32_t nameID) { return self.GetTexture(nameID); })
        .Method(
            "GetFloatArray",
            [](const Material& self, S name) { return CC::Values(self.GetFloatArray(name)); },
            [](const Material& self, int32_t nameID) { return CC::Values(self.GetFloatArray(nameID)); },
            [](const Material& self, S name, ListPtr values) { PA::Fill(values, self.GetFloatArray(name)); },
            [](const Material& self, int32_t nameID, ListPtr values) {
                // The key picks the property and the extra list picks the manner of return:
                // GetFloatArray(7) gives back a new container, while GetFloatArray(7, list) fills
                // the list and returns nothing. A script that reads often can keep one list and
                // pass it each time.
                PA::Fill(values, self.GetFloatArray(nameID));
            })
        .Method(
            "GetColorArray",
            [](const Material& self, S name) { return CC::Values(self.GetColorArray(name)); },
            [](const Material& self, int32_t nameID) { return CC::Values(self.GetColorArray(nameID)); },
            [](const Material& self, S name, ListPtr values) { PA::Fill(values, self.GetColorArray(name)); },
            [](const Material& self, int32_t nameID, ListPtr values) {
                // The engine's getter runs first, as the argument of Fill, so an error there
                // reaches the script with its list of colours still intact.
                PA::Fill(values, self.GetColorArray(nameID));
            })
        .Method(
            "GetVectorArray",
            [](const Material& self, S name) { return CC::Values(self.GetVectorArray(name)); },
            [](const Material& self, int32_t nameID) { return CC::Values(self.GetVectorArray(nameID)); },
            [](const Material& self, S name, ListPtr values) { PA::Fill(values, self.GetVectorArray(name)); },
            [](const Material& self, int32_t nameID, ListPtr values) {
                // The material is const in all four forms. In the filling ones the script's list
                // is what changes, and the stored vectors stay as they are.
                PA::Fill(values, self.GetVectorArray(nameID));
            })
        .Method(
            "GetMatrixArray",
            [](const Material& self, S name) { return CC::Values(self.GetMatrixArray(name)); },
            [](const Material& self, int32_t nameID) { return CC::Values(self.GetMatrixArray(nameID)); },
            [](const Material& self, S name, ListPtr values) { PA::Fill(values, self.GetMatrixArray(name)); },
            [](const Material& self, int32_t nameID, ListPtr values) {
                // The list must suit Matrix4x4 elements, since Fill takes its element type from
                // the vector that GetMatrixArray returns. The name form above fills the list in
                // the same way, so the two keys differ only in how the property is found.
                PA::Fill(values, self.GetMatrixArray(nameID));
            })
        .Method(
            "SetTextureOffset",
            [](Material& self, S name, Vector2 value) { self.SetTextureOffset(name, value); },
            [](Material& self, int32_t nameID, Vector2 value) { self.SetTextureOffset(nameID, value); })
        .Method(
            "SetTextureScale",
            [](Material& self, S name, Vector2 value) { self.SetTextureScale(name, value); },
            [](Material& self, int32_t nameID, Vector2 value) { self.SetTextureScale(nameID, value); })
        .Method(
            "GetTextureOffset", [](const Material& self, S name) { return self.GetTextureOffset(name); },
            [](const Material& self, int32_t nameID) { return self.GetTextureOffset(nameID); })
        .Method(
            "GetTextureScale", [](const Material& self, S name) { return self.GetTextureScale(name); },
            [](const Material& self, int32_t nameID) { return self.GetTextureScale(nameID); })
        .End();
}

} // namespace Core
