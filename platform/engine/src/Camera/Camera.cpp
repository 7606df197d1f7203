/*
 * Tracks the enabled cameras, derives their matrices and pixel rectangles, and converts points
 * between world, viewport and screen space. RenderAll visits the enabled cameras by depth, and
 * each render goes through RenderInto, which makes the camera current, runs the callbacks and
 * records the frustum and culling mask. SeenThisFrame tests bounds against those records, so it
 * gives useful answers only after cameras have rendered in the same frame. The camera list, the
 * recorded views, the callbacks and the current camera are shared by all cameras.
 */
#include "Engine/Camera/Camera.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/GeometryUtility.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/RenderTexture.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Screen.h"
#include "Runtime/Exception.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Camera, "Camera", Engine::Behaviour)

namespace Engine {

namespace {

// Enabled cameras, in the order they were enabled; pointers leave the list before their camera goes.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// What a camera saw when it rendered: its frustum and culling mask, in the frame it rendered in.
struct View {
    int frame;
    std::array<Plane, 6> planes;
    int cullingMask;
};

std::vector<View>& Views() {
    static std::vector<View> views;
    return views;
}

// The list holds plain pointers, so ownership is recovered from the object itself; the camera must
// already be owned by a shared pointer.
std::shared_ptr<Camera> Shared(Camera* camera) {
    return std::static_pointer_cast<Camera>(camera->shared_from_this());
}

Vector3 Project(const Matrix4x4& m, const Vector3& p, float& w) {
    Vector4 clip = m * Vector4(p.x, p.y, p.z, 1.0f);
    w = clip.w;
    // A w of zero has no finite projection, so the undivided coordinates are returned and the
    // caller can tell from w.
    if (w == 0)
        return {clip.x, clip.y, clip.z};
    return {clip.x / w, clip.y / w, clip.z / w};
}

} // namespace

CameraCallback::Ptr Camera::onPreCull;
CameraCallback::Ptr Camera::onPreRender;
CameraCallback::Ptr Camera::onPostRender;
std::shared_ptr<Camera> Camera::current_;

std::shared_ptr<Camera> Camera::get_main() {
    // With several tagged cameras the one enabled earliest wins; disabling and enabling it again
    // moves it to the back of the list.
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag("MainCamera"))
            return Shared(camera);
    }
    return nullptr;
}

std::shared_ptr<Camera> Camera::get_current() {
    return current_;
}

int Camera::get_allCamerasCount() {
    return static_cast<int>(Enabled().size());
}

std::vector<std::shared_ptr<Camera>> Camera::get_allCameras() {
    std::vector<std::shared_ptr<Camera>> cameras;
    for (Camera* camera : Enabled())
        cameras.push_back(Shared(camera));
    return cameras;
}

int Camera::GetAllCameras(std::span<std::shared_ptr<Camera>> cameras) {
    const auto& enabled = Enabled();
    // Fills only as many slots as both sides have. Slots past the returned count keep their old
    // contents.
    size_t n = std::min(cameras.size(), enabled.size());
    for (size_t i = 0; i < n; ++i)
        cameras[i] = Shared(enabled[i]);
    return static_cast<int>(n);
}

void Camera::SetupCurrent(const std::shared_ptr<Camera>& camera) {
    current_ = camera;
}

float Camera::FocalLengthToFieldOfView(float focalLength, float sensorSize) {
    // As the focal length falls towards zero the half angle nears 90 degrees, so 180 is the limit
    // and the division is avoided.
    if (focalLength <= 0)
        return 180.0f;
    // Half the sensor over the focal length is the tangent of the half angle: a sensor of 24 at
    // focal length 12 gives atan(1), or 45 degrees, doubled to 90.
    return 2.0f * std::atan(sensorSize * 0.5f / focalLength) * Mathf::Rad2Deg;
}

float Camera::FieldOfViewToFocalLength(float fieldOfView, float sensorSize) {
    // Inverts FocalLengthToFieldOfView: 90 degrees on a sensor of 24 gives 12 / tan(45), which is
    // 12.
    return sensorSize * 0.5f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

float Camera::HorizontalToVerticalFieldOfView(float horizontalFieldOfView, float aspectRatio) {
    // The aspect ratio scales the tangents of the half angles, not the angles. At aspect 2, a
    // horizontal 90 degrees becomes 2 * atan(1 / 2), about 53.1 degrees.
    return 2.0f * std::atan(std::tan(horizontalFieldOfView * 0.5f * Mathf::Deg2Rad) / aspectRatio) *
           Mathf::Rad2Deg;
}

float Camera::VerticalToHorizontalFieldOfView(float verticalFieldOfView, float aspectRatio) {
    return 2.0f * std::atan(std::tan(verticalFieldOfView * 0.5f * Mathf::Deg2Rad) * aspectRatio) *
           Mathf::Rad2Deg;
}

void Camera::OnComponentEnable() {
    Behaviour::OnComponentEnable();
    auto& enabled = Enabled();
    // The search keeps a camera from being listed twice, which would make RenderAll render it
    // twice.
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end())
        enabled.push_back(this);
}

void Camera::OnComponentDisable() {
    std::erase(Enabled(), this);
    Behaviour::OnComponentDisable();
}

void Camera::OnComponentDestroy() {
    // Erasing a camera that is no longer listed does nothing, so this works whether or not the
    // disable hook ran before.
    std::erase(Enabled(), this);
    // The static shared pointer would otherwise keep this destroyed camera in memory and go on
    // returning it from get_current.
    if (current_.get() == this)
        current_.reset();
    Behaviour::OnComponentDestroy();
}

float Camera::get_aspect() const {
    // An explicit aspect wins over the computed one. Otherwise the rounded pixel sizes are used,
    // and a height of zero gives 1 instead of a division by zero.
    if (aspect_)
        return *aspect_;
    int h = get_pixelHeight();
    return h > 0 ? static_cast<float>(get_pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Rect Camera::get_pixelRect() const {
    float w = targetTexture_ ? static_cast<float>(targetTexture_->get_width())
                             : static_cast<float>(Screen::get_width());
    float h = targetTexture_ ? static_cast<float>(targetTexture_->get_height())
                             : static_cast<float>(Screen::get_height());
    // The edges are clamped, not the size, so the part outside the target is cut off. With x =
    // -0.5 and width = 1 on a target 1920 wide, the edges become 0 and 0.5 and the result is 960
    // wide.
    float xMin = std::clamp(rect_.x, 0.0f, 1.0f), yMin = std::clamp(rect_.y, 0.0f, 1.0f);
    float xMax = std::clamp(rect_.x + rect_.width, 0.0f, 1.0f),
          yMax = std::clamp(rect_.y + rect_.height, 0.0f, 1.0f);
    return {xMin * w, yMin * h, (xMax - xMin) * w, (yMax - yMin) * h};
}

void Camera::set_pixelRect(const Rect& rect) {
    float w = targetTexture_ ? static_cast<float>(targetTexture_->get_width())
                             : static_cast<float>(Screen::get_width());
    float h = targetTexture_ ? static_cast<float>(targetTexture_->get_height())
                             : static_cast<float>(Screen::get_height());
    // A target without area cannot be divided by, so the old rectangle stays. The new one is
    // stored unclamped, and get_pixelRect clamps it on reading.
    if (w <= 0 || h <= 0)
        return;
    rect_ = {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

int Camera::get_pixelWidth() const {
    return static_cast<int>(std::lround(get_pixelRect().width));
}

int Camera::get_pixelHeight() const {
    return static_cast<int>(std::lround(get_pixelRect().height));
}

Matrix4x4 Camera::get_worldToCameraMatrix() const {
    if (worldToCamera_)
        return *worldToCamera_;
    const auto& t = get_transform();
    // The unit scale leaves the transform's own scale out, so scaling the object does not distort
    // the view.
    Matrix4x4 cameraToWorld = Matrix4x4::TRS(t->get_position(), t->get_rotation(), Vector3::get_one());
    // Negating z makes the camera look down negative z in view space: a point 5 units ahead has z
    // = -5. The conversions below rely on this sign.
    return Matrix4x4::Scale({1, 1, -1}) * cameraToWorld.get_inverse();
}

Matrix4x4 Camera::get_projectionMatrix() const {
    if (projection_)
        return *projection_;
    float aspect = get_aspect();
    if (orthographic_) {
        // The orthographic size is half the view height, so size 5 at aspect 2 spans -10 to 10
        // across and -5 to 5 upwards.
        float h = orthographicSize_;
        return Matrix4x4::Ortho(-h * aspect, h * aspect, -h, h, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect, nearClipPlane_, farClipPlane_);
}

std::vector<float> Camera::get_layerCullDistances() const {
    return layerCullDistances_;
}

void Camera::set_layerCullDistances(std::span<const float> distances) {
    // The check comes before the assignment, so a wrong count leaves the earlier distances in
    // place.
    if (distances.size() != static_cast<size_t>(kLayerCount))
        throw Runtime::Exception("Array needs to contain exactly " + std::to_string(kLayerCount) +
                                     " floats for layerCullDistances.",
                                 Runtime::ExceptionKind::Argument);
    layerCullDistances_.assign(distances.begin(), distances.end());
}

Matrix4x4 Camera::get_cullingMatrix() const {
    if (cullingMatrix_)
        return *cullingMatrix_;
    // The right-hand matrix applies first, taking world points to view space and then to clip
    // space. RenderInto takes its frustum from this matrix, so an override changes culling without
    // changing the projection.
    return get_projectionMatrix() * get_worldToCameraMatrix();
}

void Camera::set_aperture(float value) {
    aperture_ = std::clamp(value, kMinAperture, kMaxAperture);
}

void Camera::set_bladeCount(int value) {
    bladeCount_ = std::clamp(value, kMinBladeCount, kMaxBladeCount);
}

float Camera::GetGateFittedFieldOfView() const {
    if (!usePhysicalProperties_)
        return fieldOfView_;
    // The gate's height that keeps the sensor's width across the viewport's aspect.
    float gateHeight = sensorSize_.x / get_aspect();
    // A sensor 36 wide at aspect 2 has a gate 18 high; with focal length 9 the result is 2 *
    // atan(9 / 9), or 90 degrees.
    return FocalLengthToFieldOfView(get_focalLength(), gateHeight);
}

Vector2 Camera::GetGateFittedLensShift() const {
    if (!usePhysicalProperties_)
        return lensShift_;
    float gateHeight = sensorSize_.x / get_aspect();
    // The vertical shift is a fraction of the sensor's height and is rescaled to the gate's. With
    // a 36 by 24 sensor at aspect 2 the gate is 18 high, so a shift of 0.3 becomes 0.3 * 24 / 18 =
    // 0.4.
    return {lensShift_.x, gateHeight != 0 ? lensShift_.y * sensorSize_.y / gateHeight : lensShift_.y};
}

std::shared_ptr<RenderTexture> Camera::get_activeTexture() const {
    return current_.get() == this ? rendering_ : nullptr;
}

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    // The near plane becomes the clip plane; the far plane is tilted to keep the frustum closed, through
    // the corner of the clip volume opposite the plane.
    Matrix4x4 projection = get_projectionMatrix();
    Vector4 corner(Mathf::Sign(clipPlane.x), Mathf::Sign(clipPlane.y), 1.0f, 1.0f);
    Vector4 q = projection.get_inverse() * corner;
    float d = Vector4::Dot(clipPlane, q);
    // Zero means the plane passes through the chosen corner, so no scale can be found and the
    // plain projection is returned.
    if (d == 0)
        return projection;
    // The scale makes the plane's product with q equal to 2. As w is 1 at q, the new third row
    // gives z = 2 - 1 = 1 there, the far limit, while points on the plane give z = 0 - w, the near
    // limit.
    Vector4 c = clipPlane * (2.0f / d);
    projection.SetRow(2, c - projection.GetRow(3));
    return projection;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    Matrix4x4 view = get_worldToCameraMatrix();
    float w;
    Vector3 ndc = Project(get_projectionMatrix() * view, position, w);
    // The returned z is the distance ahead of the camera in world units, not the projected depth,
    // and it is negative behind the camera. ViewportToWorldPoint expects the same measure.
    float depth = -view.MultiplyPoint3x4(position).z;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    Rect r = get_pixelRect();
    return {r.x + position.x * r.width, r.y + position.y * r.height, position.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    Rect r = get_pixelRect();
    // A rectangle without width or height maps to 0 on that axis instead of dividing by zero.
    float x = r.width != 0 ? (position.x - r.x) / r.width : 0;
    float y = r.height != 0 ? (position.y - r.y) / r.height : 0;
    return {x, y, position.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    Matrix4x4 inverseProjection = get_projectionMatrix().get_inverse();
    float w;
    // The viewport point on the near plane, in view space.
    Vector3 near = Project(inverseProjection, {position.x * 2 - 1, position.y * 2 - 1, -1}, w);
    Vector3 view;
    // Without perspective, x and y do not depend on depth, so the depth goes straight into z. A
    // custom projection may be of either kind, so it takes the other branch whatever the
    // orthographic flag says.
    if (orthographic_ && !projection_) {
        view = {near.x, near.y, -position.z};
    } else {
        float nearDepth = -near.z;
        // Stretches the near point along its line from the eye until it reaches the wanted depth:
        // near depth 0.5 and a requested depth of 5 multiply it by 10.
        view = nearDepth != 0 ? near * (position.z / nearDepth) : near;
    }
    return get_cameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // Rays start on the near plane rather than at the camera. Orthographic rays all run along the
    // forward axis, while perspective ones fan out from the camera's position.
    Vector3 origin = ViewportToWorldPoint({position.x, position.y, nearClipPlane_});
    if (orthographic_)
        return Ray(origin, get_transform()->get_forward());
    return Ray(origin, origin - get_transform()->get_position());
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::Render() {
    RenderInto(targetTexture_, true);
}

void Camera::RenderDontRestore() {
    RenderInto(targetTexture_, false);
}

bool Camera::RenderToCubemap(const std::shared_ptr<RenderTexture>& cubemap, int faceMask) {
    CheckAlive();
    if (!cubemap || !cubemap->Create())
        return false;
    for (int face = 0; face < 6; ++face) {
        // Bit n of the mask selects face n, so a mask of 5 renders faces 0 and 2. The result is
        // true even if no face is selected.
        if (faceMask & (1 << face))
            RenderInto(cubemap, true);
    }
    return true;
}

void Camera::RenderInto(const std::shared_ptr<RenderTexture>& texture, bool restore) {
    CheckAlive();
    // Holds the camera in memory while callbacks run, even if they drop the other references.
    // Being declared before the guard, it outlives the guard's destructor, which writes to this
    // camera.
    auto self = std::static_pointer_cast<Camera>(shared_from_this());
    // A callback that throws ends this render but leaves the current camera and texture as they were
    // (or this camera current, when it is not to be restored).
    struct Restore {
        Camera& camera;
        std::shared_ptr<Camera> previous;
        std::shared_ptr<RenderTexture> previousTexture;
        bool restore;
        ~Restore() {
            // The texture is put back in either case; the restore flag decides only about the
            // current camera.
            camera.rendering_ = std::move(previousTexture);
            if (restore)
                current_ = std::move(previous);
        }
    } guard{*this, current_, rendering_, restore};
    current_ = self;
    rendering_ = texture;
    // Culling comes after the pre-cull callbacks, which may still move the camera.
    if (auto callback = onPreCull)
        callback->Invoke(self);
    auto& views = Views();
    const int frame = Time::get_frameCount();
    // Views of earlier frames are dropped, while those of this frame add up, so an object counts
    // as seen if any render of the frame covered it.
    std::erase_if(views, [frame](const View& v) { return v.frame != frame; });
    views.push_back({frame, GeometryUtility::CalculateFrustumPlanes(get_cullingMatrix()), cullingMask_});
    // Each callback is read when its turn comes, so a post-render callback set during pre-render
    // still runs in this render.
    for (const auto* stage : {&onPreRender, &onPostRender}) {
        if (auto callback = *stage)
            callback->Invoke(self);
    }
}

void Camera::RenderAll() {
    // The loop works on a copy that shares ownership, because callbacks may enable, disable or
    // destroy cameras and so change the underlying list.
    auto cameras = get_allCameras();
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a->get_depth() < b->get_depth(); });
    for (const auto& camera : cameras) {
        // An earlier camera's callbacks may have destroyed or disabled this one since the copy was
        // made.
        if (Object::IsAlive(camera) && camera->get_isActiveAndEnabled())
            camera->Render();
    }
}

bool Camera::SeenThisFrame(const Bounds& bounds, int layer) {
    const int frame = Time::get_frameCount();
    for (const View& view : Views()) {
        // The frame is compared because old views stay until the next render removes them. A mask
        // of 5 includes layers 0 and 2 but not 1; the layer must be within 0 to 31 for the shift
        // to be defined.
        if (view.frame == frame && ((static_cast<unsigned>(view.cullingMask) >> layer) & 1u) &&
            GeometryUtility::TestPlanesAABB(view.planes, bounds))
            return true;
    }
    return false;
}

void Camera::ResetViews() {
    Views().clear();
}

void Camera::RenderWithShader(const std::shared_ptr<Shader>&, const std::string&) {
    Render();
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string replacementTag) {
    replacementShader_ = std::move(shader);
    replacementTag_ = std::move(replacementTag);
}

void Camera::ResetReplacementShader() {
    replacementShader_.reset();
    replacementTag_.clear();
}

// Overrides are copied even when empty, so an aspect or matrix unset in the other camera becomes
// unset here too. The target texture is shared, not duplicated, and the replacement shader and its
// tag are left alone.
void Camera::CopyFrom(const Camera& other) {
    nearClipPlane_ = other.nearClipPlane_;
    farClipPlane_ = other.farClipPlane_;
    fieldOfView_ = other.fieldOfView_;
    orthographic_ = other.orthographic_;
    orthographicSize_ = other.orthographicSize_;
    aspect_ = other.aspect_;
    depth_ = other.depth_;
    cullingMask_ = other.cullingMask_;
    eventMask_ = other.eventMask_;
    backgroundColor_ = other.backgroundColor_;
    allowHDR_ = other.allowHDR_;
    allowMSAA_ = other.allowMSAA_;
    allowDynamicResolution_ = other.allowDynamicResolution_;
    forceIntoRenderTexture_ = other.forceIntoRenderTexture_;
    transparencySortAxis_ = other.transparencySortAxis_;
    layerCullSpherical_ = other.layerCullSpherical_;
    overrideSceneCullingMask_ = other.overrideSceneCullingMask_;
    layerCullDistances_ = other.layerCullDistances_;
    useOcclusionCulling_ = other.useOcclusionCulling_;
    cullingMatrix_ = other.cullingMatrix_;
    depthTextureMode_ = other.depthTextureMode_;
    clearStencilAfterLightingPass_ = other.clearStencilAfterLightingPass_;
    usePhysicalProperties_ = other.usePhysicalProperties_;
    iso_ = other.iso_;
    shutterSpeed_ = other.shutterSpeed_;
    aperture_ = other.aperture_;
    focusDistance_ = other.focusDistance_;
    bladeCount_ = other.bladeCount_;
    curvature_ = other.curvature_;
    barrelClipping_ = other.barrelClipping_;
    anamorphism_ = other.anamorphism_;
    sensorSize_ = other.sensorSize_;
    lensShift_ = other.lensShift_;
    targetDisplay_ = other.targetDisplay_;
    targetTexture_ = other.targetTexture_;
    rect_ = other.rect_;
    worldToCamera_ = other.worldToCamera_;
    projection_ = other.projection_;
    nonJitteredProjection_ = other.nonJitteredProjection_;
    jitteredForTransparent_ = other.jitteredForTransparent_;
    stereoSeparation_ = other.stereoSeparation_;
    stereoConvergence_ = other.stereoConvergence_;
    // The transform is copied only if both cameras have an owner, since a camera without one has
    // no position to give or take.
    if (const GameObject* owner = GetOwner(); owner && other.GetOwner()) {
        const auto& from = other.get_transform();
        get_transform()->SetPositionAndRotation(from->get_position(), from->get_rotation());
    }
}

void Camera::Reset() {
    Camera defaults;
    CopyFrom(defaults);
}

} // namespace Engine
