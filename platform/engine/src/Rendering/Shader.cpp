/*
 * Holds the shader side of rendering: what each Shader declares (passes per subshader, properties,
 * dependencies) and three process-wide tables, namely property ids, shaders by name, and global
 * values with keywords. A property name becomes an int through PropertyToID, and the global
 * setters and getters use that int as their key. The shader registry fills itself with the
 * built-in shaders on first use and grows through FindOrCreate. Only the id table takes a lock, so
 * callers must keep changes to the registry and the globals from overlapping with other use of
 * them.
 */
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace Engine {

namespace {

// A two-way table: an id is the index of its name in names, and byName maps the name back to it.
// Entries are only added, never removed or reordered, so an id keeps its meaning until the process
// ends.
struct Ids {
    std::mutex mutex;
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

// Made on the first call, so a static initializer in another source file can ask for an id
// whatever order the files are initialized in.
Ids& PropertyIds() {
    static Ids ids;
    return ids;
}

using Kind = Shader::PropertyKind;

// Fills what every kind of property has in common. The helpers below add the default that belongs
// to their kind; the other default fields keep the values Property starts with.
Shader::Property Declared(std::string name, std::string description, Kind kind,
                          std::vector<std::string> attributes = {}) {
    Shader::Property p;
    p.name = std::move(name);
    p.description = std::move(description);
    p.kind = kind;
    p.attributes = std::move(attributes);
    return p;
}

// A color's default goes into defaultVector, the field that vector properties use too, which is
// why GetPropertyDefaultVectorValue accepts both kinds.
Shader::Property ColorProperty(std::string name, std::string description, Vector4 value = {1, 1, 1, 1},
                               std::vector<std::string> attributes = {}) {
    Shader::Property p =
        Declared(std::move(name), std::move(description), Kind::Color, std::move(attributes));
    p.defaultVector = value;
    return p;
}

Shader::Property VectorProperty(std::string name, std::string description, Vector4 value,
                                std::vector<std::string> attributes = {}) {
    Shader::Property p =
        Declared(std::move(name), std::move(description), Kind::Vector, std::move(attributes));
    p.defaultVector = value;
    return p;
}

// The default is the name of a texture, not a texture. It comes after the attributes, so a caller
// that wants another name must pass an attribute list first, even an empty one, as _ParallaxMap
// does.
Shader::Property TextureProperty(std::string name, std::string description,
                                 std::vector<std::string> attributes = {},
                                 std::string defaultName = "white") {
    Shader::Property p =
        Declared(std::move(name), std::move(description), Kind::Texture, std::move(attributes));
    p.textureDefaultName = std::move(defaultName);
    return p;
}

// Shares defaultFloat with plain floats and adds the limits as a pair, min first. The default is
// stored as given and is not clamped: _Parallax starts at 0.02 with limits 0.005 and 0.08.
Shader::Property RangeProperty(std::string name, std::string description, float value, float min, float max,
                               std::vector<std::string> attributes = {}) {
    Shader::Property p =
        Declared(std::move(name), std::move(description), Kind::Range, std::move(attributes));
    p.defaultFloat = value;
    p.rangeLimits = {min, max};
    return p;
}

Shader::Property FloatProperty(std::string name, std::string description, float value,
                               std::vector<std::string> attributes = {}) {
    Shader::Property p =
        Declared(std::move(name), std::move(description), Kind::Float, std::move(attributes));
    p.defaultFloat = value;
    return p;
}

// The built-in shaders with the properties their materials are made with: what game scripts and imported
// materials set on them by name.
struct Registry {
    // The transparent comparison lets Find search with a string_view without building a string.
    // The map shares ownership, so a registered shader outlives the handles its callers drop.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
    Registry() {
        // The order of this list is the order of the property indices: _Color is 0, _MainTex 1,
        // _Cutoff 2. Inserting a property in the middle shifts the index of those after it, while
        // lookups by name are unaffected.
        Add("Standard", {ColorProperty("_Color", "Color"),
                         TextureProperty("_MainTex", "Albedo"),
                         RangeProperty("_Cutoff", "Alpha Cutoff", 0.5f, 0, 1),
                         RangeProperty("_Glossiness", "Smoothness", 0.5f, 0, 1),
                         RangeProperty("_GlossMapScale", "Smoothness Scale", 1, 0, 1),
                         FloatProperty("_SmoothnessTextureChannel", "Smoothness texture channel", 0,
                                       {"Enum(Metallic Alpha,0,Albedo Alpha,1)"}),
                         RangeProperty("_Metallic", "Metallic", 0, 0, 1, {"Gamma"}),
                         TextureProperty("_MetallicGlossMap", "Metallic"),
                         FloatProperty("_SpecularHighlights", "Specular Highlights", 1, {"ToggleOff"}),
                         FloatProperty("_GlossyReflections", "Glossy Reflections", 1, {"ToggleOff"}),
                         FloatProperty("_BumpScale", "Scale", 1),
                         TextureProperty("_BumpMap", "Normal Map", {"Normal"}, "bump"),
                         RangeProperty("_Parallax", "Height Scale", 0.02f, 0.005f, 0.08f),
                         TextureProperty("_ParallaxMap", "Height Map", {}, "black"),
                         RangeProperty("_OcclusionStrength", "Strength", 1, 0, 1),
                         TextureProperty("_OcclusionMap", "Occlusion"),
                         ColorProperty("_EmissionColor", "Color", {0, 0, 0, 1}, {"HDR"}),
                         TextureProperty("_EmissionMap", "Emission"),
                         TextureProperty("_DetailMask", "Detail Mask"),
                         TextureProperty("_DetailAlbedoMap", "Detail Albedo x2", {}, "grey"),
                         FloatProperty("_DetailNormalMapScale", "Scale", 1),
                         TextureProperty("_DetailNormalMap", "Normal Map", {"Normal"}, "bump"),
                         FloatProperty("_UVSec", "UV Set for secondary textures", 0, {"Enum(UV0,0,UV1,1)"}),
                         FloatProperty("_Mode", "__mode", 0, {"HideInInspector"}),
                         FloatProperty("_SrcBlend", "__src", 1, {"HideInInspector"}),
                         FloatProperty("_DstBlend", "__dst", 0, {"HideInInspector"}),
                         FloatProperty("_ZWrite", "__zw", 1, {"HideInInspector"})});
        Add("Unlit/Color", {ColorProperty("_Color", "Main Color")});
        Add("Unlit/Texture", {TextureProperty("_MainTex", "Base (RGB)")});
        Add("Sprites/Default",
            {TextureProperty("_MainTex", "Sprite Texture", {"PerRendererData"}),
             ColorProperty("_Color", "Tint"), FloatProperty("PixelSnap", "Pixel snap", 0, {"MaterialToggle"}),
             ColorProperty("_RendererColor", "RendererColor", {1, 1, 1, 1}, {"HideInInspector"}),
             VectorProperty("_Flip", "Flip", {1, 1, 1, 1}, {"HideInInspector"}),
             TextureProperty("_AlphaTex", "External Alpha", {"PerRendererData"}),
             FloatProperty("_EnableExternalAlpha", "Enable External Alpha", 0, {"PerRendererData"})});
        Add("UI/Default",
            {TextureProperty("_MainTex", "Sprite Texture", {"PerRendererData"}),
             ColorProperty("_Color", "Tint"), FloatProperty("_StencilComp", "Stencil Comparison", 8),
             FloatProperty("_Stencil", "Stencil ID", 0), FloatProperty("_StencilOp", "Stencil Operation", 0),
             FloatProperty("_StencilWriteMask", "Stencil Write Mask", 255),
             FloatProperty("_StencilReadMask", "Stencil Read Mask", 255),
             FloatProperty("_ColorMask", "Color Mask", 15),
             FloatProperty("_UseUIAlphaClip", "Use Alpha Clip", 0, {"Toggle"})});
    }
    // Runs while the registry is still being constructed, so nothing called from here may go
    // through Shaders() or Shader::Find: entering the initialization of a local static again from
    // the same thread is undefined. If a name is added twice, emplace keeps the first shader.
    void Add(const char* name, std::vector<Shader::Property> properties) {
        auto shader = std::make_shared<Shader>(name);
        for (auto& property : properties)
            shader->DeclareProperty(std::move(property));
        byName.emplace(name, std::move(shader));
    }
};

Registry& Shaders() {
    static Registry registry;
    return registry;
}

// Each value type has a map of its own, keyed by property id. One id can therefore hold a float
// and a vector at the same time, and setting one leaves the other as it was.
struct Globals {
    std::map<int, float> floats;
    std::map<int, int> integers;
    std::map<int, Vector4> vectors;
    std::map<int, Matrix4x4> matrices;
    std::map<int, std::shared_ptr<Texture>> textures;
    std::map<int, std::vector<float>> floatArrays;
    std::map<int, std::vector<Vector4>> vectorArrays;
    std::map<int, std::vector<Matrix4x4>> matrixArrays;
    // Holds each keyword that was ever enabled or disabled since the last reset, while the set
    // below holds just those now enabled. Whatever is in the second set is also in this one.
    std::set<std::string, std::less<>> declaredKeywords;
    std::set<std::string, std::less<>> keywords;
    int maximumChunksOverride = 0;
    int globalMaximumLOD = -1;
    std::string globalRenderPipeline;
};

Globals& G() {
    static Globals globals;
    return globals;
}

// Searches with find instead of operator[], so reading an id that was never set adds no entry. The
// result is a copy; a missing id gives the fallback, which for the callers here is 0 for numbers,
// null for textures and an empty vector for arrays.
template <class Map, class V = typename Map::mapped_type> V Lookup(const Map& map, int id, V fallback = {}) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

} // namespace

Shader::Shader(std::string name) : Object(std::move(name)) {
    MarkPersistent();
}

// Replaces the whole list: the outer vector has one entry per subshader, the inner one its pass
// names. An empty outer list is refused because GetPassName and FindPassIndex call front() on it
// unchecked. A subshader with no passes is accepted.
void Shader::DeclareSubshaders(std::vector<std::vector<std::string>> passNames) {
    if (passNames.empty())
        throw Runtime::Exception("A shader has at least one subshader", Runtime::ExceptionKind::Argument);
    subshaders_ = std::move(passNames);
}

// Keeps names unique. Declaring a known name again overwrites the property where it stands, and a
// new one goes to the end, so the indices already in use do not move.
void Shader::DeclareProperty(Property property) {
    auto it = std::find_if(properties_.begin(), properties_.end(),
                           [&](const Property& p) { return p.name == property.name; });
    if (it != properties_.end())
        *it = std::move(property);
    else
        properties_.push_back(std::move(property));
}

// A later declaration under the same name replaces the earlier one. A null shader can be stored,
// but GetDependency then answers as if the name had never been declared.
void Shader::DeclareDependency(std::string name, std::shared_ptr<Shader> shader) {
    dependencies_.insert_or_assign(std::move(name), std::move(shader));
}

// With two subshaders, 0 and 1 are valid and both 2 and -1 throw. The negative test has to come
// before the cast, which would turn -1 into a huge size_t.
int Shader::GetPassCountInSubshader(int subshaderIndex) const {
    if (subshaderIndex < 0 || subshaderIndex >= get_subshaderCount())
        throw Runtime::Exception("Subshader index is out of bounds: " + std::to_string(subshaderIndex),
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    return static_cast<int>(subshaders_[static_cast<size_t>(subshaderIndex)].size());
}

// Looks at the first subshader only. Unlike GetPassCountInSubshader, it answers an index out of
// range with an empty string instead of throwing.
std::string Shader::GetPassName(int passIndex) const {
    const auto& passes = subshaders_.front();
    if (passIndex < 0 || static_cast<size_t>(passIndex) >= passes.size())
        return {};
    return passes[static_cast<size_t>(passIndex)];
}

// Also limited to the first subshader. The comparison is exact, the first of two equal names wins,
// and an unknown name gives -1, which GetPassName in turn answers with an empty string.
int Shader::FindPassIndex(std::string_view passName) const {
    const auto& passes = subshaders_.front();
    auto it = std::find(passes.begin(), passes.end(), passName);
    return it == passes.end() ? -1 : static_cast<int>(it - passes.begin());
}

std::shared_ptr<Shader> Shader::GetDependency(std::string_view name) const {
    auto it = dependencies_.find(name);
    return it == dependencies_.end() ? nullptr : it->second;
}

// DeclareProperty keeps names unique, so there is at most one match. The result fits the getters
// that take an index, but -1 must be tested first because PropertyAt throws on it.
int Shader::FindPropertyIndex(std::string_view propertyName) const {
    auto it = std::find_if(properties_.begin(), properties_.end(),
                           [&](const Property& p) { return p.name == propertyName; });
    return it == properties_.end() ? -1 : static_cast<int>(it - properties_.begin());
}

// The one bounds check that the getters by index go through. The reference points into
// properties_, so it must not be kept across a DeclareProperty call, which may reallocate the
// vector.
const Shader::Property& Shader::PropertyAt(int propertyIndex) const {
    if (propertyIndex < 0 || propertyIndex >= GetPropertyCount())
        throw Runtime::Exception("Property index is out of bounds: " + std::to_string(propertyIndex),
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    return properties_[static_cast<size_t>(propertyIndex)];
}

// Takes two kinds because some default fields serve two; a getter for a single kind passes it
// twice. The last argument is only text for the message: asking for the float default of _MainTex
// throws "Property _MainTex is not of type Float or Range".
const Shader::Property& Shader::PropertyOfKind(int propertyIndex, PropertyKind a, PropertyKind b,
                                               const char* kinds) const {
    const Property& p = PropertyAt(propertyIndex);
    if (p.kind != a && p.kind != b)
        throw Runtime::Exception("Property " + p.name + " is not of type " + kinds,
                                 Runtime::ExceptionKind::Argument);
    return p;
}

const std::string& Shader::GetPropertyName(int propertyIndex) const {
    return PropertyAt(propertyIndex).name;
}
// Goes through PropertyToID, so the first request for a name takes the id lock and assigns a new
// id.
int Shader::GetPropertyNameId(int propertyIndex) const {
    return PropertyToID(PropertyAt(propertyIndex).name);
}
const std::string& Shader::GetPropertyDescription(int propertyIndex) const {
    return PropertyAt(propertyIndex).description;
}
const std::vector<std::string>& Shader::GetPropertyAttributes(int propertyIndex) const {
    return PropertyAt(propertyIndex).attributes;
}
float Shader::GetPropertyDefaultFloatValue(int propertyIndex) const {
    return PropertyOfKind(propertyIndex, Kind::Float, Kind::Range, "Float or Range").defaultFloat;
}
Vector4 Shader::GetPropertyDefaultVectorValue(int propertyIndex) const {
    return PropertyOfKind(propertyIndex, Kind::Color, Kind::Vector, "Color or Vector").defaultVector;
}
Vector2 Shader::GetPropertyRangeLimits(int propertyIndex) const {
    return PropertyOfKind(propertyIndex, Kind::Range, Kind::Range, "Range").rangeLimits;
}
int Shader::GetPropertyDefaultIntValue(int propertyIndex) const {
    return PropertyOfKind(propertyIndex, Kind::Int, Kind::Int, "Int").defaultInt;
}
const std::string& Shader::GetPropertyTextureDefaultName(int propertyIndex) const {
    return PropertyOfKind(propertyIndex, Kind::Texture, Kind::Texture, "Texture").textureDefaultName;
}

// When the answer is false, both output arguments are left untouched, so the caller must test the
// result before reading them. An index out of range still throws.
bool Shader::FindTextureStack(int propertyIndex, std::string& stackName, int& layerIndex) const {
    const Property& p = PropertyAt(propertyIndex);
    if (p.kind != Kind::Texture || p.textureStack.empty())
        return false;
    stackName = p.textureStack;
    layerIndex = p.textureStackLayer;
    return true;
}

// An unknown name gives null, not an exception. The very first call also builds the built-in
// shaders.
std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Shaders().byName;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

// A shader made here has a name but no declared properties. It is registered at once, so the next
// call with the same name returns the same object and declarations made on it are seen by all who
// look it up.
std::shared_ptr<Shader> Shader::FindOrCreate(std::string_view name) {
    if (auto shader = Find(name))
        return shader;
    auto shader = std::make_shared<Shader>(std::string(name));
    Shaders().byName.emplace(std::string(name), shader);
    return shader;
}

// The candidate id is the current number of names, and try_emplace uses it only if the name is
// new. On an empty table "_Color" gets 0, "_MainTex" gets 1, and "_Color" asked again still gives
// 0. One lock covers both containers, which keeps them in step. Ids depend on the order of first
// requests, so they must not be saved for another run.
int Shader::PropertyToID(std::string_view name) {
    auto& ids = PropertyIds();
    std::lock_guard lock(ids.mutex);
    auto [it, added] = ids.byName.try_emplace(std::string(name), static_cast<int>(ids.names.size()));
    if (added)
        ids.names.emplace_back(name);
    return it->second;
}

const std::string& Shader::IDToProperty(int id) {
    auto& ids = PropertyIds();
    std::lock_guard lock(ids.mutex);
    // Ids are dense from 0, so a range check is enough to tell whether one was handed out: with
    // three names known, 0 to 2 pass and 3 throws.
    if (id < 0 || static_cast<size_t>(id) >= ids.names.size())
        throw Runtime::Exception("No shader property has the id " + std::to_string(id),
                                 Runtime::ExceptionKind::Argument);
    return ids.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    G().floats[id] = value;
}
void Shader::SetGlobalInteger(int id, int value) {
    G().integers[id] = value;
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    G().vectors[id] = value;
}
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
    G().matrices[id] = value;
}
// The table shares ownership, so the texture stays alive until another value is set for this id or
// the globals are reset. A stored null reads back like an id that was never set.
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) {
    G().textures[id] = std::move(value);
}
// The new array replaces the old one as a whole: setting two values over five leaves two.
void Shader::SetGlobalFloatArray(int id, std::vector<float> values) {
    G().floatArrays[id] = std::move(values);
}
void Shader::SetGlobalVectorArray(int id, std::vector<Vector4> values) {
    G().vectorArrays[id] = std::move(values);
}
void Shader::SetGlobalMatrixArray(int id, std::vector<Matrix4x4> values) {
    G().matrixArrays[id] = std::move(values);
}
float Shader::GetGlobalFloat(int id) {
    return Lookup(G().floats, id);
}
int Shader::GetGlobalInteger(int id) {
    return Lookup(G().integers, id);
}
Vector4 Shader::GetGlobalVector(int id) {
    return Lookup(G().vectors, id);
}
// Colors have no map of their own. The four components are taken from the vector stored under the
// id, in order and without conversion.
Color Shader::GetGlobalColor(int id) {
    Vector4 v = GetGlobalVector(id);
    return {v.x, v.y, v.z, v.w};
}
Matrix4x4 Shader::GetGlobalMatrix(int id) {
    return Lookup(G().matrices, id);
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
    return Lookup(G().textures, id);
}
std::vector<float> Shader::GetGlobalFloatArray(int id) {
    return Lookup(G().floatArrays, id);
}
std::vector<Vector4> Shader::GetGlobalVectorArray(int id) {
    return Lookup(G().vectorArrays, id);
}
std::vector<Matrix4x4> Shader::GetGlobalMatrixArray(int id) {
    return Lookup(G().matrixArrays, id);
}

int Shader::get_maximumChunksOverride() {
    return G().maximumChunksOverride;
}
void Shader::set_maximumChunksOverride(int value) {
    G().maximumChunksOverride = value;
}
int Shader::get_globalMaximumLOD() {
    return G().globalMaximumLOD;
}
void Shader::set_globalMaximumLOD(int value) {
    G().globalMaximumLOD = value;
}
const std::string& Shader::get_globalRenderPipeline() {
    return G().globalRenderPipeline;
}
void Shader::set_globalRenderPipeline(std::string value) {
    G().globalRenderPipeline = std::move(value);
}

// Includes keywords that were only ever disabled. The names come out in the sorted order of the
// set, not in the order they were declared.
std::vector<GlobalKeyword> Shader::get_globalKeywords() {
    std::vector<GlobalKeyword> keywords;
    for (const auto& name : G().declaredKeywords)
        keywords.push_back({name});
    return keywords;
}
std::vector<GlobalKeyword> Shader::get_enabledGlobalKeywords() {
    std::vector<GlobalKeyword> keywords;
    for (const auto& name : G().keywords)
        keywords.push_back({name});
    return keywords;
}

// Adds to both sets, so the enabled keywords stay a subset of the declared ones. Enabling a
// keyword twice changes nothing.
void Shader::EnableKeyword(std::string_view keyword) {
    G().declaredKeywords.emplace(keyword);
    G().keywords.emplace(keyword);
}
// Disabling also declares: a keyword first seen here shows up in get_globalKeywords but not in
// get_enabledGlobalKeywords.
void Shader::DisableKeyword(std::string_view keyword) {
    G().declaredKeywords.emplace(keyword);
    auto& keywords = G().keywords;
    // Erases through an iterator because std::set::erase takes a string_view key only from C++23
    // on, while find already does with the transparent comparison.
    if (auto it = keywords.find(keyword); it != keywords.end())
        keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return G().keywords.contains(keyword);
}

// Assigning a fresh object resets each field to its initializer, so a field added to Globals is
// covered without a change here. Texture references are dropped too. Property ids and registered
// shaders are kept, so ids that callers have stored remain valid.
void Shader::ResetGlobals() {
    G() = Globals();
}

} // namespace Engine

ORRIN_DEFINE_TYPE(Engine::GlobalKeyword, "GlobalKeyword", Runtime::TypeKind::Struct)
