/*
 * Stores the property values, keywords, tags and pass switches that go with a shader. Names are
 * turned into integer ids by Shader::PropertyToID, and the name overloads forward to the id
 * overloads, which read or write one map per value kind. Attaching a shader fills in defaults for
 * properties that have no value yet. Reading an id that was not set yields a zero or empty value
 * instead of an error.
 */
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

#include <algorithm>
#include <functional>

namespace Engine {

namespace {

int Id(std::string_view name) {
    return Shader::PropertyToID(name);
}

// Returns a copy, so callers hold no reference into the map, and a missing id does not create an
// entry.
template <class Map, class V = typename Map::mapped_type> V Lookup(const Map& map, int id, V fallback = {}) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

// Placement packs the texture offset in x and y and the scale in z and w; this one leaves a
// texture where it is.
constexpr Vector4 NoPlacement{0, 0, 1, 1};

} // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // The material is named after its shader here; set_shader later leaves the name alone.
    if (shader_)
        Object::set_name(shader_->get_name());
    TakeDefaults();
}

// Values already set survive the change, including those the new shader does not declare.
void Material::set_shader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    TakeDefaults();
}

// try_emplace inserts only where the id is absent, so a value the user set is not overwritten by a
// default.
void Material::TakeDefaults() {
    if (!shader_)
        return;
    using Kind = Shader::PropertyKind;
    for (const Shader::Property& p : shader_->Properties()) {
        const int id = Id(p.name);
        switch (p.kind) {
        case Kind::Color:
        case Kind::Vector:
            vectors_.try_emplace(id, p.defaultVector);
            break;
        case Kind::Float:
        case Kind::Range:
            floats_.try_emplace(id, p.defaultFloat);
            break;
        case Kind::Int:
            integers_.try_emplace(id, p.defaultInt);
            break;
        case Kind::Texture:
            // A null entry still records the slot, so it appears in the texture property lists
            // before a texture is assigned.
            textures_.try_emplace(id, nullptr);
            break;
        }
    }
}

// The members are listed by hand, so a new field must be added here or clones will silently lose
// it. Textures and the shader are shared with the original, not duplicated.
Material::Material(const Material& other)
    : Object(other), shader_(other.shader_), floats_(other.floats_), integers_(other.integers_),
      vectors_(other.vectors_), matrices_(other.matrices_), textures_(other.textures_),
      floatArrays_(other.floatArrays_), vectorArrays_(other.vectorArrays_),
      matrixArrays_(other.matrixArrays_), placements_(other.placements_), keywords_(other.keywords_),
      disabledPasses_(other.disabledPasses_), tags_(other.tags_), renderQueue_(other.renderQueue_),
      enableInstancing_(other.enableInstancing_), doubleSidedGI_(other.doubleSidedGI_) {}

std::shared_ptr<Object> Material::CloneAsset() const {
    return std::make_shared<Material>(*this);
}

int Material::ColorId() {
    // The id is looked up once and then reused for the life of the process.
    static const int id = Id("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Id("_MainTex");
    return id;
}

// A negative stored queue means that the shader's queue applies. Without a shader the stored value
// is returned even when negative.
int Material::get_renderQueue() const {
    if (renderQueue_ >= 0 || !shader_)
        return renderQueue_;
    return shader_->get_renderQueue();
}

int Material::get_passCount() const {
    return shader_ ? shader_->get_passCount() : 0;
}

std::vector<LocalKeyword> Material::get_enabledKeywords() const {
    std::vector<LocalKeyword> keywords;
    for (const auto& name : keywords_)
        keywords.push_back({name});
    return keywords;
}

// Replaces the whole set, so keywords missing from the list become disabled.
void Material::set_enabledKeywords(const std::vector<LocalKeyword>& keywords) {
    keywords_.clear();
    for (const auto& keyword : keywords)
        keywords_.insert(keyword.name);
}

std::vector<std::string> Material::get_shaderKeywords() const {
    return {keywords_.begin(), keywords_.end()};
}

void Material::set_shaderKeywords(const std::vector<std::string>& keywords) {
    keywords_ = {keywords.begin(), keywords.end()};
}

// Asks whether the shader declares the property, not whether a value is stored: a float set under
// an undeclared id does not count.
bool Material::HasProperty(int id) const {
    if (!shader_)
        return false;
    const auto& declared = shader_->Properties();
    return std::any_of(declared.begin(), declared.end(),
                       [&](const Shader::Property& p) { return Id(p.name) == id; });
}
bool Material::HasProperty(std::string_view name) const {
    return shader_ && shader_->FindPropertyIndex(name) >= 0;
}
bool Material::HasFloat(std::string_view name) const {
    return HasFloat(Id(name));
}
bool Material::HasInteger(std::string_view name) const {
    return HasInteger(Id(name));
}
bool Material::HasVector(std::string_view name) const {
    return HasVector(Id(name));
}
bool Material::HasMatrix(std::string_view name) const {
    return HasMatrix(Id(name));
}
bool Material::HasTexture(std::string_view name) const {
    return HasTexture(Id(name));
}

void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Id(name), value);
}
void Material::SetInt(std::string_view name, int value) {
    SetInt(Id(name), value);
}
void Material::SetInteger(std::string_view name, int value) {
    SetInteger(Id(name), value);
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Id(name), value);
}
void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Id(name), value);
}
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    SetMatrix(Id(name), value);
}
void Material::SetTexture(int id, std::shared_ptr<Texture> value) {
    textures_[id] = std::move(value);
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    SetTexture(Id(name), std::move(value));
}
void Material::SetTextureOffset(int id, const Vector2& value) {
    // Offset and scale share one entry. Starting from the neutral placement keeps the scale at 1
    // when only the offset has been set, and the reverse for SetTextureScale.
    Vector4& p = placements_.try_emplace(id, NoPlacement).first->second;
    p.x = value.x;
    p.y = value.y;
}
void Material::SetTextureOffset(std::string_view name, const Vector2& value) {
    SetTextureOffset(Id(name), value);
}
void Material::SetTextureScale(int id, const Vector2& value) {
    Vector4& p = placements_.try_emplace(id, NoPlacement).first->second;
    p.z = value.x;
    p.w = value.y;
}
void Material::SetTextureScale(std::string_view name, const Vector2& value) {
    SetTextureScale(Id(name), value);
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) {
    SetFloatArray(Id(name), std::move(values));
}
void Material::SetVectorArray(std::string_view name, std::vector<Vector4> values) {
    SetVectorArray(Id(name), std::move(values));
}
// Colours are stored as vectors, so the same id can be read back through GetVectorArray as well.
void Material::SetColorArray(int id, const std::vector<Color>& values) {
    std::vector<Vector4> vectors;
    vectors.reserve(values.size());
    for (const Color& c : values)
        vectors.push_back(static_cast<Vector4>(c));
    SetVectorArray(id, std::move(vectors));
}
void Material::SetColorArray(std::string_view name, const std::vector<Color>& values) {
    SetColorArray(Id(name), values);
}
void Material::SetMatrixArray(std::string_view name, std::vector<Matrix4x4> values) {
    SetMatrixArray(Id(name), std::move(values));
}

float Material::GetFloat(int id) const {
    return Lookup(floats_, id);
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Id(name));
}
int Material::GetInt(std::string_view name) const {
    return GetInt(Id(name));
}
int Material::GetInteger(int id) const {
    return Lookup(integers_, id);
}
int Material::GetInteger(std::string_view name) const {
    return GetInteger(Id(name));
}
Vector4 Material::GetVector(int id) const {
    return Lookup(vectors_, id);
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Id(name));
}
// Colours and vectors share one map, so this also reads a value written as a vector, taking x, y,
// z, w as r, g, b, a.
Color Material::GetColor(int id) const {
    Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Id(name));
}
Matrix4x4 Material::GetMatrix(int id) const {
    return Lookup(matrices_, id);
}
Matrix4x4 Material::GetMatrix(std::string_view name) const {
    return GetMatrix(Id(name));
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
    return Lookup(textures_, id);
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return GetTexture(Id(name));
}
Vector2 Material::GetTextureOffset(int id) const {
    Vector4 p = Lookup(placements_, id, NoPlacement);
    return {p.x, p.y};
}
Vector2 Material::GetTextureOffset(std::string_view name) const {
    return GetTextureOffset(Id(name));
}
Vector2 Material::GetTextureScale(int id) const {
    Vector4 p = Lookup(placements_, id, NoPlacement);
    return {p.z, p.w};
}
Vector2 Material::GetTextureScale(std::string_view name) const {
    return GetTextureScale(Id(name));
}

std::vector<float> Material::GetFloatArray(int id) const {
    return Lookup(floatArrays_, id);
}
std::vector<float> Material::GetFloatArray(std::string_view name) const {
    return GetFloatArray(Id(name));
}
std::vector<Vector4> Material::GetVectorArray(int id) const {
    return Lookup(vectorArrays_, id);
}
std::vector<Vector4> Material::GetVectorArray(std::string_view name) const {
    return GetVectorArray(Id(name));
}
std::vector<Color> Material::GetColorArray(int id) const {
    std::vector<Color> colors;
    for (const Vector4& v : GetVectorArray(id))
        colors.push_back({v.x, v.y, v.z, v.w});
    return colors;
}
std::vector<Color> Material::GetColorArray(std::string_view name) const {
    return GetColorArray(Id(name));
}
std::vector<Matrix4x4> Material::GetMatrixArray(int id) const {
    return Lookup(matrixArrays_, id);
}
std::vector<Matrix4x4> Material::GetMatrixArray(std::string_view name) const {
    return GetMatrixArray(Id(name));
}

// Lists each stored texture slot, including those whose texture is null.
std::vector<std::string> Material::GetTexturePropertyNames() const {
    std::vector<std::string> names;
    for (const auto& [id, texture] : textures_)
        names.push_back(Shader::IDToProperty(id));
    return names;
}

std::vector<int> Material::GetTexturePropertyNameIDs() const {
    std::vector<int> ids;
    for (const auto& [id, texture] : textures_)
        ids.push_back(id);
    return ids;
}

void Material::DisableKeyword(std::string_view keyword) {
    // Finding first allows the lookup by string_view; erasing directly by such a key needs C++23.
    if (auto it = keywords_.find(keyword); it != keywords_.end())
        keywords_.erase(it);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

// Only disabled passes are recorded, so a name that was never mentioned counts as enabled, whether
// or not the shader has such a pass.
void Material::SetShaderPassEnabled(std::string_view passName, bool enabled) {
    if (enabled) {
        if (auto it = disabledPasses_.find(passName); it != disabledPasses_.end())
            disabledPasses_.erase(it);
    } else {
        disabledPasses_.emplace(passName);
    }
}

bool Material::GetShaderPassEnabled(std::string_view passName) const {
    return !disabledPasses_.contains(passName);
}

std::string Material::GetPassName(int pass) const {
    return shader_ ? shader_->GetPassName(pass) : std::string();
}

int Material::FindPass(std::string_view passName) const {
    return shader_ ? shader_->FindPassIndex(passName) : -1;
}

// Changes nothing here and only reports whether the index names a pass; without a shader the pass
// count is 0 and the answer is false.
bool Material::SetPass(int pass) const {
    return pass >= 0 && pass < get_passCount();
}

void Material::SetOverrideTag(std::string_view tag, std::string_view value) {
    tags_.insert_or_assign(std::string(tag), std::string(value));
}

// Looks at the override tags alone and ignores the unnamed flag; an absent tag gives the caller's
// default.
std::string Material::GetTag(std::string_view tag, bool, std::string_view defaultValue) const {
    auto it = tags_.find(tag);
    return it == tags_.end() ? std::string(defaultValue) : it->second;
}

// Values that cannot be blended switch over from start to end at t = 0.5. Floats and vectors found
// in both are then blended on top: 2 and 6 at t = 0.25 give 3. One found on a single side appears
// only while that side is the one copied.
void Material::Lerp(const Material& start, const Material& end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    CopyPropertiesFromMaterial(t < 0.5f ? start : end);
    for (const auto& [id, a] : start.floats_) {
        if (auto it = end.floats_.find(id); it != end.floats_.end())
            floats_[id] = a + (it->second - a) * t;
    }
    for (const auto& [id, a] : start.vectors_) {
        if (auto it = end.vectors_.find(id); it != end.vectors_.end())
            vectors_[id] = Vector4::LerpUnclamped(a, it->second, t);
    }
}

// Replaces the property maps and the keywords entirely, so ids absent from the source disappear.
// Shader, tags, render queue and pass switches stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& source) {
    floats_ = source.floats_;
    integers_ = source.integers_;
    vectors_ = source.vectors_;
    matrices_ = source.matrices_;
    textures_ = source.textures_;
    floatArrays_ = source.floatArrays_;
    vectorArrays_ = source.vectorArrays_;
    matrixArrays_ = source.matrixArrays_;
    placements_ = source.placements_;
    keywords_ = source.keywords_;
}

void Material::CopyMatchingPropertiesFromMaterial(const Material& source) {
    // Walks the destination's entries and overwrites those the source also has. No id is added or
    // removed, and keywords are left alone.
    auto copy = [](auto& into, const auto& from) {
        for (auto& [id, value] : into) {
            if (auto it = from.find(id); it != from.end())
                value = it->second;
        }
    };
    copy(floats_, source.floats_);
    copy(integers_, source.integers_);
    copy(vectors_, source.vectors_);
    copy(matrices_, source.matrices_);
    copy(textures_, source.textures_);
    copy(floatArrays_, source.floatArrays_);
    copy(vectorArrays_, source.vectorArrays_);
    copy(matrixArrays_, source.matrixArrays_);
    copy(placements_, source.placements_);
}

// Folds the shader, the property values and the keywords into one hash. Shader and textures enter
// by address, so the result can be compared within one run but should not be stored.
int Material::ComputeCRC() const {
    size_t h = std::hash<const void*>()(shader_.get());
    // Each step depends on the hash so far, so the same values mixed in another order give another
    // result.
    auto mix = [&](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    auto mixFloats = [&](const float* f, int n) {
        for (int i = 0; i < n; ++i)
            mix(std::hash<float>()(f[i]));
    };
    for (const auto& [id, v] : floats_) {
        // The id is mixed before its value, so that the same number stored under another property
        // changes the hash.
        mix(static_cast<size_t>(id));
        mixFloats(&v, 1);
    }
    for (const auto& [id, v] : integers_) {
        mix(static_cast<size_t>(id));
        mix(static_cast<size_t>(v));
    }
    for (const auto& [id, v] : vectors_) {
        mix(static_cast<size_t>(id));
        const float parts[] = {v.x, v.y, v.z, v.w};
        mixFloats(parts, 4);
    }
    for (const auto& [id, m] : matrices_) {
        mix(static_cast<size_t>(id));
        for (int i = 0; i < 16; ++i)
            mix(std::hash<float>()(m[i]));
    }
    for (const auto& [id, texture] : textures_) {
        mix(static_cast<size_t>(id));
        mix(std::hash<const void*>()(texture.get()));
    }
    for (const auto& [id, values] : floatArrays_) {
        mix(static_cast<size_t>(id));
        mixFloats(values.data(), static_cast<int>(values.size()));
    }
    for (const auto& [id, values] : vectorArrays_) {
        mix(static_cast<size_t>(id));
        for (const Vector4& v : values) {
            const float parts[] = {v.x, v.y, v.z, v.w};
            mixFloats(parts, 4);
        }
    }
    for (const auto& [id, values] : matrixArrays_) {
        mix(static_cast<size_t>(id));
        for (const Matrix4x4& m : values) {
            for (int i = 0; i < 16; ++i)
                mix(std::hash<float>()(m[i]));
        }
    }
    for (const auto& k : keywords_)
        mix(std::hash<std::string>()(k));
    // The upper half is folded into the lower before narrowing, or its bits would be lost in the
    // cast to int.
    return static_cast<int>(h ^ (h >> 32));
}

} // namespace Engine

ORRIN_DEFINE_TYPE(Engine::LocalKeyword, "LocalKeyword", Runtime::TypeKind::Struct)
