/*
 * Registers the shader class for scripts, with the global state as static members and the
 * questions about one shader as instance members. Global values come in get and set families whose
 * overloads take either a property name or its numeric id. Arrays cross the border through two
 * helpers: PropertyArrays turns a script's list or array into native items and fills a script's
 * list with results, while CoreContainers::Values wraps a native sequence as a return value. Apart
 * from these conversions the bindings hold no state and pass each call on to the engine.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Shader.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/PropertyArrays.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Core {

// An out-of-class definition is needed because the member is static and neither const nor inline.
// The initialiser is a constant, so -1 is in place before any dynamic initialisation runs and
// cannot overwrite a later value.
int32_t O_Shader::ID = -1;

// Builds the whole class in one expression that ends with End. Lambdas stand where an engine
// function is called with more than one parameter list, since a bare address such as
// &Shader::SetGlobalInt would not say which form is meant. They also take names as std::string by
// value, so each call owns its text. Fn is used where the engine member can be bound as it is.
void O_Shader::Bind() {
    using namespace Binder;
    using Engine::Color;
    using Engine::Matrix4x4;
    using Engine::Shader;
    using Engine::Vector4;
    using Runtime::ArrayPtr;
    using Runtime::ListPtr;
    using TexturePtr = std::shared_ptr<Engine::Texture>;
    using CC = CoreContainers;
    using PA = PropertyArrays;

    // In the families below, the lambdas of one StaticFunction are overloads under one script
    // name. The first argument tells them apart: a string suits the name form and a number the
    // nameID form, so SetGlobalInt("x", 3) fits the first lambda and SetGlobalInt(12, 3) the
    // second. PropertyToID gives the number for a name, which spares a caller that sets the same
    // property often from passing the string each time. A new overload must differ from its
    // neighbours in argument types or count, or a call could fit two of them.
    ObjectClass<Shader>(NAME, O_UObject::NAME, ID)
        .StaticProperty(
            "maximumChunksOverride", [] { return Shader::get_maximumChunksOverride(); },
            [](int32_t value) { Shader::set_maximumChunksOverride(value); })
        .StaticProperty(
            "globalMaximumLOD", [] { return Shader::get_globalMaximumLOD(); },
            [](int32_t value) { Shader::set_globalMaximumLOD(value); })
        .StaticProperty(
            "globalRenderPipeline", [] { return Shader::get_globalRenderPipeline(); },
            [](std::string value) { Shader::set_globalRenderPipeline(std::move(value)); })
        .StaticProperty("enabledGlobalKeywords",
                        [] { return CC::Values(Shader::get_enabledGlobalKeywords()); })
        .StaticProperty("globalKeywords", [] { return CC::Values(Shader::get_globalKeywords()); })
        .StaticFunction("Find", [](std::string name) { return Shader::Find(name); })
        .StaticFunction("EnableKeyword", [](std::string keyword) { Shader::EnableKeyword(keyword); })
        .StaticFunction("DisableKeyword", [](std::string keyword) { Shader::DisableKeyword(keyword); })
        .StaticFunction("IsKeywordEnabled",
                        [](std::string keyword) { return Shader::IsKeywordEnabled(keyword); })
        .StaticFunction("WarmupAllShaders", [] { Shader::WarmupAllShaders(); })
        .StaticFunction("PropertyToID", [](std::string name) { return Shader::PropertyToID(name); })
        .StaticFunction(
            "SetGlobalInt", [](std::string name, int32_t value) { Shader::SetGlobalInt(name, value); },
            [](int32_t nameID, int32_t value) { Shader::SetGlobalInt(nameID, value); })
        .StaticFunction(
            "SetGlobalFloat", [](std::string name, float value) { Shader::SetGlobalFloat(name, value); },
            [](int32_t nameID, float value) { Shader::SetGlobalFloat(nameID, value); })
        .StaticFunction(
            "SetGlobalInteger",
            [](std::string name, int32_t value) { Shader::SetGlobalInteger(name, value); },
            [](int32_t nameID, int32_t value) { Shader::SetGlobalInteger(nameID, value); })
        .StaticFunction(
            "SetGlobalVector", [](std::string name, Vector4 value) { Shader::SetGlobalVector(name, value); },
            [](int32_t nameID, Vector4 value) { Shader::SetGlobalVector(nameID, value); })
        .StaticFunction(
            "SetGlobalColor", [](std::string name, Color value) { Shader::SetGlobalColor(name, value); },
            [](int32_t nameID, Color value) { Shader::SetGlobalColor(nameID, value); })
        .StaticFunction(
            "SetGlobalMatrix",
            [](std::string name, Matrix4x4 value) { Shader::SetGlobalMatrix(name, value); },
            [](int32_t nameID, Matrix4x4 value) { Shader::SetGlobalMatrix(nameID, value); })
        .StaticFunction(
            "SetGlobalTexture",
            [](std::string name, TexturePtr value) { Shader::SetGlobalTexture(name, std::move(value)); },
            [](int32_t nameID, TexturePtr value) { Shader::SetGlobalTexture(nameID, std::move(value)); })
        .StaticFunction(
            "SetGlobalFloatArray",
            [](std::string name, ListPtr values) {
                // Items<float> gives the engine native floats in place of the script's container.
                // The four overloads are the two ways to name a property times the two containers,
                // list and array, so a change to one usually belongs in all four.
                Shader::SetGlobalFloatArray(name, PA::Items<float>(values));
            },
            [](int32_t nameID, ListPtr values) {
                Shader::SetGlobalFloatArray(nameID, PA::Items<float>(values));
            },
            [](std::string name, ArrayPtr values) {
                // Same conversion as for a list; Items accepts both container types, so the engine
                // call does not depend on which one the script passed.
                Shader::SetGlobalFloatArray(name, PA::Items<float>(values));
            },
            [](int32_t nameID, ArrayPtr values) {
                Shader::SetGlobalFloatArray(nameID, PA::Items<float>(values));
            })
        .StaticFunction(
            "SetGlobalVectorArray",
            [](std::string name, ListPtr values) {
                // The element type given to Items must be the one this engine setter takes:
                // Vector4 here, where the float family above uses float.
                Shader::SetGlobalVectorArray(name, PA::Items<Vector4>(values));
            },
            [](int32_t nameID, ListPtr values) {
                Shader::SetGlobalVectorArray(nameID, PA::Items<Vector4>(values));
            },
            [](std::string name, ArrayPtr values) {
                Shader::SetGlobalVectorArray(name, PA::Items<Vector4>(values));
            },
            [](int32_t nameID, ArrayPtr values) {
                Shader::SetGlobalVectorArray(nameID, PA::Items<Vector4>(values));
            })
        .StaticFunction(
            "SetGlobalMatrixArray",
            [](std::string name, ListPtr values) {
                // Each element is a whole Matrix4x4, so a container of 3 matrices is 3 items and
                // not 48 floats.
                Shader::SetGlobalMatrixArray(name, PA::Items<Matrix4x4>(values));
            },
            [](int32_t nameID, ListPtr values) {
                Shader::SetGlobalMatrixArray(nameID, PA::Items<Matrix4x4>(values));
            },
            [](std::string name, ArrayPtr values) {
                Shader::SetGlobalMatrixArray(name, PA::Items<Matrix4x4>(values));
            },
            [](int32_t nameID, ArrayPtr values) {
                // Last of the setters. The getters that follow use the same name and nameID pairs,
                // and the array getters add two forms with a ListPtr: those hand the engine's
                // result to PropertyArrays::Fill together with the script's list and return
                // nothing, while the forms without a list return a new value made by Values.
                Shader::SetGlobalMatrixArray(nameID, PA::Items<Matrix4x4>(values));
            })
        .StaticFunction(
            "GetGlobalInt", [](std::string name) { return Shader::GetGlobalInt(name); },
            [](int32_t nameID) { return Shader::GetGlobalInt(nameID); })
        .StaticFunction(
            "GetGlobalFloat", [](std::string name) { return Shader::GetGlobalFloat(name); },
            [](int32_t nameID) { return Shader::GetGlobalFloat(nameID); })
        .StaticFunction(
            "GetGlobalInteger", [](std::string name) { return Shader::GetGlobalInteger(name); },
            [](int32_t nameID) { return Shader::GetGlobalInteger(nameID); })
        .StaticFunction(
            "GetGlobalVector", [](std::string name) { return Shader::GetGlobalVector(name); },
            [](int32_t nameID) { return Shader::GetGlobalVector(nameID); })
        .StaticFunction(
            "GetGlobalColor", [](std::string name) { return Shader::GetGlobalColor(name); },
            [](int32_t nameID) { return Shader::GetGlobalColor(nameID); })
        .StaticFunction(
            "GetGlobalMatrix", [](std::string name) { return Shader::GetGlobalMatrix(name); },
            [](int32_t nameID) { return Shader::GetGlobalMatrix(nameID); })
        .StaticFunction(
            "GetGlobalTexture", [](std::string name) { return Shader::GetGlobalTexture(name); },
            [](int32_t nameID) { return Shader::GetGlobalTexture(nameID); })
        .StaticFunction(
            "GetGlobalFloatArray",
            [](std::string name) { return CC::Values(Shader::GetGlobalFloatArray(name)); },
            [](int32_t nameID) { return CC::Values(Shader::GetGlobalFloatArray(nameID)); },
            [](std::string name, ListPtr values) { PA::Fill(values, Shader::GetGlobalFloatArray(name)); },
            [](int32_t nameID, ListPtr values) { PA::Fill(values, Shader::GetGlobalFloatArray(nameID)); })
        .StaticFunction(
            "GetGlobalVectorArray",
            [](std::string name) { return CC::Values(Shader::GetGlobalVectorArray(name)); },
            [](int32_t nameID) { return CC::Values(Shader::GetGlobalVectorArray(nameID)); },
            [](std::string name, ListPtr values) { PA::Fill(values, Shader::GetGlobalVectorArray(name)); },
            [](int32_t nameID, ListPtr values) { PA::Fill(values, Shader::GetGlobalVectorArray(nameID)); })
        .StaticFunction(
            "GetGlobalMatrixArray",
            [](std::string name) { return CC::Values(Shader::GetGlobalMatrixArray(name)); },
            [](int32_t nameID) { return CC::Values(Shader::GetGlobalMatrixArray(nameID)); },
            [](std::string name, ListPtr values) { PA::Fill(values, Shader::GetGlobalMatrixArray(name)); },
            [](int32_t nameID, ListPtr values) { PA::Fill(values, Shader::GetGlobalMatrixArray(nameID)); })
        .Property("maximumLOD", Fn<&Shader::get_maximumLOD>{}, Fn<&Shader::set_maximumLOD>{})
        .Property("isSupported", Fn<&Shader::get_isSupported>{})
        .Property("renderQueue", Fn<&Shader::get_renderQueue>{})
        .Property("passCount", Fn<&Shader::get_passCount>{})
        .Property("subshaderCount", Fn<&Shader::get_subshaderCount>{})
        .Method("GetDependency",
                [](const Shader& self, std::string name) { return self.GetDependency(name); })
        .Method("GetPassCountInSubshader", Fn<&Shader::GetPassCountInSubshader>{})
        .Method("GetPropertyCount", Fn<&Shader::GetPropertyCount>{})
        .Method(
            "FindPropertyIndex",
            [](const Shader& self, std::string propertyName) { return self.FindPropertyIndex(propertyName); })
        .Method("GetPropertyName", Fn<&Shader::GetPropertyName>{})
        .Method("GetPropertyNameId", Fn<&Shader::GetPropertyNameId>{})
        .Method("GetPropertyDescription", Fn<&Shader::GetPropertyDescription>{})
        .Method("GetPropertyAttributes",
                [](const Shader& self, int32_t propertyIndex) {
                    // The engine's result is a native sequence, so it goes through Values like the
                    // global arrays. The neighbouring getters that take a property index return a
                    // single value and need no lambda.
                    return CC::Values(self.GetPropertyAttributes(propertyIndex));
                })
        .Method("GetPropertyDefaultFloatValue", Fn<&Shader::GetPropertyDefaultFloatValue>{})
        .Method("GetPropertyDefaultVectorValue", Fn<&Shader::GetPropertyDefaultVectorValue>{})
        .Method("GetPropertyRangeLimits", Fn<&Shader::GetPropertyRangeLimits>{})
        .Method("GetPropertyDefaultIntValue", Fn<&Shader::GetPropertyDefaultIntValue>{})
        .Method("GetPropertyTextureDefaultName", Fn<&Shader::GetPropertyTextureDefaultName>{})
        .Method("FindTextureStack",
                [](const Shader& self, int32_t propertyIndex, Out<std::optional<std::string>>& stackName,
                   Out<int32_t>& layerIndex) {
                    // The engine writes into a plain std::string, while the out parameter holds an
                    // optional, so a local takes the text first.
                    std::string name;
                    // layerIndex.Value is passed directly, so whatever the engine writes there
                    // stays, found or not. The returned flag is what tells a caller whether the
                    // index means anything.
                    bool found = self.FindTextureStack(propertyIndex, name, layerIndex.Value);
                    // The name is handed over only on success. When nothing is found, stackName
                    // keeps the state it came with, so an empty local string is not passed off as
                    // a stack's name. The move is fine because the local is not read again.
                    if (found)
                        stackName.Value = std::move(name);
                    return found;
                })
        .End();
}

} // namespace Core
