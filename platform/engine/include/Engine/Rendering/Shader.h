#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/GlobalKeyword.h"
#include "Engine/Scene/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

// A shader by name, shared by every material that uses it; also the store of the global shader values
// and keywords. Property names map to process-wide ids, so a name and its id reach the same slot.
class Shader : public Object {
    ORRIN_OBJECT_TYPE(Shader)

public:
    // The kinds of property a shader declares.
    enum class PropertyKind { Color, Vector, Float, Range, Texture, Int };

    // One declared property: its name and description, its attributes ("[Gamma]" is "Gamma"), and the
    // default of its kind (Float and Range the float, Color and Vector the vector, Int the integer,
    // Texture the name of the default texture, with the stack it belongs to if any).
    struct Property {
        std::string name;
        std::string description;
        PropertyKind kind = PropertyKind::Float;
        std::vector<std::string> attributes;
        float defaultFloat = 0.0f;
        Vector4 defaultVector;
        int defaultInt = 0;
        Vector2 rangeLimits;
        std::string textureDefaultName;
        std::string textureStack;
        int textureStackLayer = 0;
    };

    // One subshader of one unnamed pass and no properties until declared.
    explicit Shader(std::string name);

    // The shader of that name, or null when none is known. The engine knows its built-in shaders
    // ("Standard", "Unlit/Color", "Unlit/Texture", "Sprites/Default", "UI/Default") and those assets declare.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The shader of that name, made and kept when it is not known yet (materials loaded from assets name
    // theirs).
    static std::shared_ptr<Shader> FindOrCreate(std::string_view name);
    // The id of a property name: the same id for the same name for the life of the process.
    static int PropertyToID(std::string_view name);
    // The name behind an id; an id never handed out raises an argument failure.
    static const std::string& IDToProperty(int id);

    // What the shader is made of: the pass names of each subshader (the first one draws; at least one
    // subshader), its properties (a property of a name already declared replaces it) and the shaders it
    // names as dependencies.
    void DeclareSubshaders(std::vector<std::vector<std::string>> passNames);
    void DeclareProperty(Property property);
    void DeclareDependency(std::string name, std::shared_ptr<Shader> shader);

    int get_maximumLOD() const { return maximumLOD_; }
    void set_maximumLOD(int lod) { maximumLOD_ = lod; }
    int get_renderQueue() const { return renderQueue_; }
    void set_renderQueue(int queue) { renderQueue_ = queue; }
    bool get_isSupported() const { return true; }
    // The passes of the subshader that draws.
    int get_passCount() const { return static_cast<int>(subshaders_.front().size()); }
    int get_subshaderCount() const { return static_cast<int>(subshaders_.size()); }
    // An index outside the subshaders raises an argument-out-of-range failure.
    int GetPassCountInSubshader(int subshaderIndex) const;
    // The name of a pass of the drawing subshader, "" outside them; the index of a pass by name, or -1.
    std::string GetPassName(int passIndex) const;
    int FindPassIndex(std::string_view passName) const;
    // The dependency of that name, or null.
    std::shared_ptr<Shader> GetDependency(std::string_view name) const;

    // The declared properties, in declaration order. An index outside them raises an
    // argument-out-of-range failure, and a default asked of a property of another kind an argument failure.
    int GetPropertyCount() const { return static_cast<int>(properties_.size()); }
    const std::vector<Property>& Properties() const { return properties_; }
    // The index of the property of that name, or -1.
    int FindPropertyIndex(std::string_view propertyName) const;
    const std::string& GetPropertyName(int propertyIndex) const;
    int GetPropertyNameId(int propertyIndex) const;
    const std::string& GetPropertyDescription(int propertyIndex) const;
    const std::vector<std::string>& GetPropertyAttributes(int propertyIndex) const;
    float GetPropertyDefaultFloatValue(int propertyIndex) const;
    Vector4 GetPropertyDefaultVectorValue(int propertyIndex) const;
    Vector2 GetPropertyRangeLimits(int propertyIndex) const;
    int GetPropertyDefaultIntValue(int propertyIndex) const;
    const std::string& GetPropertyTextureDefaultName(int propertyIndex) const;
    // Whether the property is a texture of a stack; if so, the stack's name and the texture's layer in it
    // (else they are left as given).
    bool FindTextureStack(int propertyIndex, std::string& stackName, int& layerIndex) const;

    // The process-wide limits and pipeline name; the level-of-detail limit starts at none (-1).
    static int get_maximumChunksOverride();
    static void set_maximumChunksOverride(int value);
    static int get_globalMaximumLOD();
    static void set_globalMaximumLOD(int value);
    static const std::string& get_globalRenderPipeline();
    static void set_globalRenderPipeline(std::string value);
    // Every global keyword declared so far (by being enabled or disabled), and those enabled, by name.
    static std::vector<GlobalKeyword> get_globalKeywords();
    static std::vector<GlobalKeyword> get_enabledGlobalKeywords();
    // Compiling shader variants ahead is a graphics device's work; the headless engine has none.
    static void WarmupAllShaders() {}

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static void SetGlobalInt(int id, int value) { SetGlobalFloat(id, static_cast<float>(value)); }
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
    static void SetGlobalInteger(int id, int value);
    static void SetGlobalInteger(std::string_view name, int value) {
        SetGlobalInteger(PropertyToID(name), value);
    }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static void SetGlobalColor(int id, const Color& value) {
        SetGlobalVector(id, static_cast<Vector4>(value));
    }
    static void SetGlobalColor(std::string_view name, const Color& value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static void SetGlobalMatrix(int id, const Matrix4x4& value);
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) {
        SetGlobalMatrix(PropertyToID(name), value);
    }
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> value);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
        SetGlobalTexture(PropertyToID(name), std::move(value));
    }
    // Arrays replace the whole array of the property.
    static void SetGlobalFloatArray(int id, std::vector<float> values);
    static void SetGlobalFloatArray(std::string_view name, std::vector<float> values) {
        SetGlobalFloatArray(PropertyToID(name), std::move(values));
    }
    static void SetGlobalVectorArray(int id, std::vector<Vector4> values);
    static void SetGlobalVectorArray(std::string_view name, std::vector<Vector4> values) {
        SetGlobalVectorArray(PropertyToID(name), std::move(values));
    }
    static void SetGlobalMatrixArray(int id, std::vector<Matrix4x4> values);
    static void SetGlobalMatrixArray(std::string_view name, std::vector<Matrix4x4> values) {
        SetGlobalMatrixArray(PropertyToID(name), std::move(values));
    }
    // Unset globals read as zero (a null texture, an empty array).
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static int GetGlobalInt(int id) { return static_cast<int>(GetGlobalFloat(id)); }
    static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
    static int GetGlobalInteger(int id);
    static int GetGlobalInteger(std::string_view name) { return GetGlobalInteger(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(std::string_view name) { return GetGlobalColor(PropertyToID(name)); }
    static Matrix4x4 GetGlobalMatrix(int id);
    static Matrix4x4 GetGlobalMatrix(std::string_view name) { return GetGlobalMatrix(PropertyToID(name)); }
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name) {
        return GetGlobalTexture(PropertyToID(name));
    }
    static std::vector<float> GetGlobalFloatArray(int id);
    static std::vector<float> GetGlobalFloatArray(std::string_view name) {
        return GetGlobalFloatArray(PropertyToID(name));
    }
    static std::vector<Vector4> GetGlobalVectorArray(int id);
    static std::vector<Vector4> GetGlobalVectorArray(std::string_view name) {
        return GetGlobalVectorArray(PropertyToID(name));
    }
    static std::vector<Matrix4x4> GetGlobalMatrixArray(int id);
    static std::vector<Matrix4x4> GetGlobalMatrixArray(std::string_view name) {
        return GetGlobalMatrixArray(PropertyToID(name));
    }

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    // Forgets the global values, keywords, limits and pipeline name (the shaders and property ids stay).
    static void ResetGlobals();

private:
    const Property& PropertyAt(int propertyIndex) const;
    const Property& PropertyOfKind(int propertyIndex, PropertyKind a, PropertyKind b,
                                   const char* kinds) const;

    int maximumLOD_ = 600;
    int renderQueue_ = 2000;
    std::vector<std::vector<std::string>> subshaders_{{""}};
    std::vector<Property> properties_;
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> dependencies_;
};

} // namespace Engine
