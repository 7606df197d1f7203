#include "Engine/Shader.h"
#include "Engine/Texture.h"
#include "Runtime/Exception.h"

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace Engine {

namespace {

struct Ids {
    std::mutex mutex;
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};

Ids& PropertyIds() {
    static Ids ids;
    return ids;
}

struct Registry {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
    Registry() {
        for (const char* name : {"Standard", "Unlit/Color", "Unlit/Texture", "Sprites/Default", "UI/Default"})
            byName.emplace(name, std::make_shared<Shader>(name));
    }
};

Registry& Shaders() {
    static Registry registry;
    return registry;
}

struct Globals {
    std::map<int, float> floats;
    std::map<int, Vector4> vectors;
    std::map<int, Matrix4x4> matrices;
    std::map<int, std::shared_ptr<Texture>> textures;
    std::set<std::string, std::less<>> keywords;
};

Globals& G() {
    static Globals globals;
    return globals;
}

template <class Map, class V = typename Map::mapped_type> V Lookup(const Map& map, int id, V fallback = {}) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}

} // namespace

Shader::Shader(std::string name) : Object(std::move(name)) {
    MarkPersistent();
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto& shaders = Shaders().byName;
    auto it = shaders.find(name);
    return it == shaders.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::FindOrCreate(std::string_view name) {
    if (auto shader = Find(name))
        return shader;
    auto shader = std::make_shared<Shader>(std::string(name));
    Shaders().byName.emplace(std::string(name), shader);
    return shader;
}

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
    if (id < 0 || static_cast<size_t>(id) >= ids.names.size())
        throw Runtime::Exception("No shader property has the id " + std::to_string(id),
                                 Runtime::ExceptionKind::Argument);
    return ids.names[static_cast<size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) {
    G().floats[id] = value;
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    G().vectors[id] = value;
}
void Shader::SetGlobalMatrix(int id, const Matrix4x4& value) {
    G().matrices[id] = value;
}
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> value) {
    G().textures[id] = std::move(value);
}
float Shader::GetGlobalFloat(int id) {
    return Lookup(G().floats, id);
}
Vector4 Shader::GetGlobalVector(int id) {
    return Lookup(G().vectors, id);
}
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

void Shader::EnableKeyword(std::string_view keyword) {
    G().keywords.emplace(keyword);
}
void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = G().keywords;
    if (auto it = keywords.find(keyword); it != keywords.end())
        keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return G().keywords.contains(keyword);
}

void Shader::ResetGlobals() {
    G() = Globals();
}

} // namespace Engine
