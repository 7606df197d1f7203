#pragma once

#include "Engine/Color.h"
#include "Engine/Matrix4x4.h"
#include "Engine/Object.h"
#include "Engine/Vector4.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture;

// A shader by name, shared by every material that uses it; also the store of the global shader values
// and keywords. Property names map to process-wide ids, so a name and its id reach the same slot.
class Shader : public Object {
    ORRIN_OBJECT_TYPE(Shader)

public:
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

    int get_maximumLOD() const { return maximumLOD_; }
    void set_maximumLOD(int lod) { maximumLOD_ = lod; }
    int get_renderQueue() const { return renderQueue_; }
    void set_renderQueue(int queue) { renderQueue_ = queue; }
    bool get_isSupported() const { return true; }
    int get_passCount() const { return 1; }

    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static void SetGlobalInt(int id, int value) { SetGlobalFloat(id, static_cast<float>(value)); }
    static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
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
    // Unset globals read as zero (and a null texture).
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
    static int GetGlobalInt(int id) { return static_cast<int>(GetGlobalFloat(id)); }
    static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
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

    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    // Forgets the global values and keywords (the shaders and property ids stay).
    static void ResetGlobals();

private:
    int maximumLOD_ = 600;
    int renderQueue_ = 2000;
};

} // namespace Engine
