/*
 * Registers the world's types on the first call and, separately, resets state held in statics
 * rather than in scene objects. The camera's type and template reader are defined here, while the
 * other groups come from their own registration functions. A reset leaves the once-only flag
 * alone, so registering again after it does nothing.
 */
#include "World/WorldTypes.h"

#include "Animation/AnimationTypes.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Rendering/RenderSettings.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Navigation/NavigationTypes.h"
#include "Physics/PhysicsTypes.h"
#include "Physics2D/Physics2DTypes.h"
#include "Rendering/RenderingTypes.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

void RegisterCameraTypes() {
    ComponentTypes::Register<Camera>();
    TemplateFormat::RegisterReader("Camera", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        // The cast is unchecked, so this reader must only be given a Camera.
        auto& camera = static_cast<Camera&>(c);
        // Every key is optional: an absent one leaves the camera's present value, while text where
        // a number is expected makes get throw, with earlier properties already applied.
        if (p.contains("orthographic"))
            camera.set_orthographic(p["orthographic"].get<bool>());
        if (p.contains("orthographicSize"))
            camera.set_orthographicSize(p["orthographicSize"].get<float>());
        if (p.contains("fieldOfView"))
            camera.set_fieldOfView(p["fieldOfView"].get<float>());
        if (p.contains("nearClipPlane"))
            camera.set_nearClipPlane(p["nearClipPlane"].get<float>());
        if (p.contains("farClipPlane"))
            camera.set_farClipPlane(p["farClipPlane"].get<float>());
        if (p.contains("depth"))
            camera.set_depth(p["depth"].get<float>());
        if (p.contains("cullingMask"))
            camera.set_cullingMask(p["cullingMask"].get<int>());
    });
}

} // namespace

void RegisterWorldTypes() {
    // If a registration throws, the static stays uninitialised and the next call repeats the whole
    // sequence from the start.
    static const bool once = [] {
        RegisterRenderingTypes();
        RegisterCameraTypes();
        RegisterPhysicsTypes();
        RegisterPhysics2DTypes();
        RegisterAnimationTypes();
        RegisterNavigationTypes();
        return true;
    }();
    (void)once;
}

void ResetWorldState() {
    Physics::ResetSettings();
    Physics2D::ResetSettings();
    NavMesh::Reset();
    Shader::ResetGlobals();
    Texture::ResetSettings();
    RenderTexture::ResetState();
    // These callbacks are static, so without a reset their subscribers would outlast the scene
    // that added them.
    Camera::onPreCull.reset();
    Camera::onPreRender.reset();
    Camera::onPostRender.reset();
    Camera::SetupCurrent(nullptr);
    Camera::ResetViews();
    RenderSettings::Reset();
}

} // namespace Engine
