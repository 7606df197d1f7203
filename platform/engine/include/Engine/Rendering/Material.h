#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/LocalKeyword.h"
#include "Engine/Scene/Object.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Shader;
class Texture;

// A shader with values for its properties, by property id (Shader::PropertyToID). Colours and vectors
// share one family, as the engine keeps them; ints are floats; integers, matrices, textures and the arrays
// of floats, vectors (and colours) and matrices have their own. A material starts with every property its
// shader declares at the shader's default (a texture property with no texture); a property that was never
// set nor declared reads as zero (a null texture, an empty array). `HasProperty` asks the shader; the
// queries of one family tell whether the material holds a value of it.
class Material : public Object {
    ORRIN_OBJECT_TYPE(Material)

public:
    // A null shader is allowed: the material draws nothing until one is set.
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy has the same shader, values, keywords and tags, under the same name.
    Material(const Material& other);

    const std::shared_ptr<Shader>& get_shader() const { return shader_; }
    // The values of the properties both shaders declare stay; those only the new one declares take its
    // defaults unless the material already holds them.
    void set_shader(std::shared_ptr<Shader> shader);
    // "_Color", "_MainTex" and its placement.
    Color get_color() const { return GetColor(ColorId()); }
    void set_color(const Color& value) { SetColor(ColorId(), value); }
    std::shared_ptr<Texture> get_mainTexture() const { return GetTexture(MainTexId()); }
    void set_mainTexture(std::shared_ptr<Texture> value) { SetTexture(MainTexId(), std::move(value)); }
    Vector2 get_mainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void set_mainTextureOffset(const Vector2& value) { SetTextureOffset(MainTexId(), value); }
    Vector2 get_mainTextureScale() const { return GetTextureScale(MainTexId()); }
    void set_mainTextureScale(const Vector2& value) { SetTextureScale(MainTexId(), value); }
    // -1 means the shader's queue.
    int get_renderQueue() const;
    void set_renderQueue(int queue) { renderQueue_ = queue; }
    bool get_enableInstancing() const { return enableInstancing_; }
    void set_enableInstancing(bool value) { enableInstancing_ = value; }
    bool get_doubleSidedGI() const { return doubleSidedGI_; }
    void set_doubleSidedGI(bool value) { doubleSidedGI_ = value; }
    // The passes of the shader's drawing subshader; none without a shader.
    int get_passCount() const;
    std::vector<std::string> get_shaderKeywords() const;
    void set_shaderKeywords(const std::vector<std::string>& keywords);
    // The same keywords as local keyword values; setting them replaces the enabled keywords.
    std::vector<LocalKeyword> get_enabledKeywords() const;
    void set_enabledKeywords(const std::vector<LocalKeyword>& keywords);

    // Whether the shader declares the property; false without a shader.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;
    bool HasFloat(int id) const { return floats_.contains(id); }
    bool HasFloat(std::string_view name) const;
    bool HasInt(int id) const { return HasFloat(id); }
    bool HasInt(std::string_view name) const { return HasFloat(name); }
    bool HasInteger(int id) const { return integers_.contains(id); }
    bool HasInteger(std::string_view name) const;
    bool HasVector(int id) const { return vectors_.contains(id); }
    bool HasVector(std::string_view name) const;
    bool HasColor(int id) const { return HasVector(id); }
    bool HasColor(std::string_view name) const { return HasVector(name); }
    bool HasMatrix(int id) const { return matrices_.contains(id); }
    bool HasMatrix(std::string_view name) const;
    bool HasTexture(int id) const { return textures_.contains(id); }
    bool HasTexture(std::string_view name) const;
    // Graphics buffers live on a device; the headless engine binds none to a material.
    bool HasBuffer(int) const { return false; }
    bool HasBuffer(std::string_view) const { return false; }
    bool HasConstantBuffer(int) const { return false; }
    bool HasConstantBuffer(std::string_view) const { return false; }

    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value);
    void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetInt(std::string_view name, int value);
    void SetInteger(int id, int value) { integers_[id] = value; }
    void SetInteger(std::string_view name, int value);
    void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
    void SetVector(std::string_view name, const Vector4& value);
    void SetColor(int id, const Color& value) { SetVector(id, static_cast<Vector4>(value)); }
    void SetColor(std::string_view name, const Color& value);
    void SetMatrix(int id, const Matrix4x4& value) { matrices_[id] = value; }
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    void SetTexture(int id, std::shared_ptr<Texture> value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
    void SetTextureOffset(int id, const Vector2& value);
    void SetTextureOffset(std::string_view name, const Vector2& value);
    void SetTextureScale(int id, const Vector2& value);
    void SetTextureScale(std::string_view name, const Vector2& value);
    // Each array setter replaces the whole array of the property.
    void SetFloatArray(int id, std::vector<float> values) { floatArrays_[id] = std::move(values); }
    void SetFloatArray(std::string_view name, std::vector<float> values);
    void SetVectorArray(int id, std::vector<Vector4> values) { vectorArrays_[id] = std::move(values); }
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    void SetColorArray(int id, const std::vector<Color>& values);
    void SetColorArray(std::string_view name, const std::vector<Color>& values);
    void SetMatrixArray(int id, std::vector<Matrix4x4> values) { matrixArrays_[id] = std::move(values); }
    void SetMatrixArray(std::string_view name, std::vector<Matrix4x4> values);

    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
    int GetInt(std::string_view name) const;
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const;
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    Matrix4x4 GetMatrix(int id) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    // Offset (0, 0) and scale (1, 1) until set.
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(std::string_view name) const;
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(std::string_view name) const;
    std::vector<float> GetFloatArray(int id) const;
    std::vector<float> GetFloatArray(std::string_view name) const;
    std::vector<Vector4> GetVectorArray(int id) const;
    std::vector<Vector4> GetVectorArray(std::string_view name) const;
    std::vector<Color> GetColorArray(int id) const;
    std::vector<Color> GetColorArray(std::string_view name) const;
    std::vector<Matrix4x4> GetMatrixArray(int id) const;
    std::vector<Matrix4x4> GetMatrixArray(std::string_view name) const;
    std::vector<std::string> GetTexturePropertyNames() const;
    std::vector<int> GetTexturePropertyNameIDs() const;

    void EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetShaderPassEnabled(std::string_view passName, bool enabled);
    bool GetShaderPassEnabled(std::string_view passName) const;
    // The shader's passes by index and name: "" for an index it lacks, -1 for a name it lacks.
    std::string GetPassName(int pass) const;
    int FindPass(std::string_view passName) const;
    // Readies the pass for drawing; false when the shader has no such pass. The headless engine draws
    // nothing, so a ready pass leaves no state behind.
    bool SetPass(int pass) const;
    void SetOverrideTag(std::string_view tag, std::string_view value);
    // The override tag, or `defaultValue` when it has none.
    std::string GetTag(std::string_view tag, bool searchFallbacks, std::string_view defaultValue = {}) const;

    // Floats, vectors and colours interpolated between the two materials; the rest taken from `end`
    // once t reaches 0.5 and from `start` before.
    void Lerp(const Material& start, const Material& end, float t);
    // Every value of `source`, replacing this material's.
    void CopyPropertiesFromMaterial(const Material& source);
    // The values of `source` for the properties this material already has.
    void CopyMatchingPropertiesFromMaterial(const Material& source);
    // A checksum of the shader and the values: equal materials give equal sums.
    int ComputeCRC() const;

    static int ColorId();
    static int MainTexId();

protected:
    // The shader's default for each property it declares that the material holds no value of.
    void TakeDefaults();
    std::shared_ptr<Object> CloneAsset() const override;

private:
    std::shared_ptr<Shader> shader_;
    std::map<int, float> floats_;
    std::map<int, int> integers_;
    std::map<int, Vector4> vectors_;
    std::map<int, Matrix4x4> matrices_;
    std::map<int, std::shared_ptr<Texture>> textures_;
    std::map<int, std::vector<float>> floatArrays_;
    std::map<int, std::vector<Vector4>> vectorArrays_;
    std::map<int, std::vector<Matrix4x4>> matrixArrays_;
    // Offset in x, y and scale in z, w, as the engine's "_ST" vectors.
    std::map<int, Vector4> placements_;
    std::set<std::string, std::less<>> keywords_;
    std::set<std::string, std::less<>> disabledPasses_;
    std::map<std::string, std::string, std::less<>> tags_;
    int renderQueue_ = -1;
    bool enableInstancing_ = false;
    bool doubleSidedGI_ = false;
};

} // namespace Engine
