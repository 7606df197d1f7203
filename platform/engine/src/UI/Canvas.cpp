/*
 * Tracks enabled canvases, runs the hooks that precede a canvas update, fits screen-space root
 * canvases to the screen or camera view, and numbers graphics in drawing order. Enabling a canvas
 * lists it and drives its rect; changing its render mode or scale drives it again.
 * ForceUpdateCanvases runs the hooks first and then lets the renderers record where they stand.
 * The canvas list and the hooks are process-wide, while each canvas caches its own draw order.
 */
#include "Engine/UI/Canvas.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneStructure.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace Engine {

namespace {

// Root canvases in the order they were enabled: their render order.
std::vector<Canvas*>& Roots() {
    static std::vector<Canvas*> roots;
    return roots;
}

// Tokens come from a counter that only goes up, starting at 1, so the token of a removed hook is
// not handed out again and cannot remove a later one.
struct UpdateHooks {
    int next = 0;
    std::vector<std::pair<int, std::function<void()>>> hooks;
};

UpdateHooks& Hooks() {
    static UpdateHooks hooks;
    return hooks;
}

// The search starts at the parent transform, so the canvas's own object is passed over. A canvas
// with no owner or no parent gets null and thus counts as a root.
const Canvas* ParentCanvas(const Canvas& canvas) {
    const GameObject* owner = canvas.GetOwner();
    if (!owner)
        return nullptr;
    Transform* parent = owner->get_transform()->GetParentPointer();
    if (!parent)
        return nullptr;
    auto above = parent->GetComponentInParent(Canvas::StaticType());
    return static_cast<const Canvas*>(above.get());
}

} // namespace

std::vector<const Runtime::Type*> Canvas::RequiredComponents() {
    return {&RectTransform::StaticType()};
}

std::shared_ptr<Material> Canvas::GetDefaultCanvasMaterial() {
    // Built on the first call and then shared: a change to this material shows up for everyone who
    // uses it.
    static const auto material = [] {
        auto m = std::make_shared<Material>(Shader::Find("UI/Default"));
        m->set_name("Default UI Material");
        return m;
    }();
    return material;
}

std::shared_ptr<Material> Canvas::GetETC1SupportedCanvasMaterial() {
    static const auto material = [] {
        auto shader = Shader::FindOrCreate("UI/DefaultETC1");
        // The properties are declared only when _AlphaTex is missing, so a shader that already has
        // them is left as it is.
        if (shader->FindPropertyIndex("_AlphaTex") < 0) {
            auto declare = [&](const char* name, const char* description, Shader::PropertyKind kind) {
                Shader::Property p;
                p.name = name;
                p.description = description;
                p.kind = kind;
                if (kind == Shader::PropertyKind::Texture)
                    p.textureDefaultName = "white";
                else
                    p.defaultVector = Vector4(1, 1, 1, 1);
                shader->DeclareProperty(std::move(p));
            };
            declare("_MainTex", "Sprite Texture", Shader::PropertyKind::Texture);
            declare("_AlphaTex", "Sprite Alpha Texture", Shader::PropertyKind::Texture);
            declare("_Color", "Tint", Shader::PropertyKind::Color);
        }
        auto m = std::make_shared<Material>(shader);
        m->set_name("ETC1 Supported UI Material");
        return m;
    }();
    return material;
}

void Canvas::ForceUpdateCanvases() {
    // A hook may add or remove hooks; this update runs the ones there were when it began.
    const auto hooks = Hooks().hooks;
    for (const auto& [token, hook] : hooks) {
        // A hook that throws a standard exception is logged, and the remaining hooks and the
        // renderer update still run.
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    // Copied after the hooks have run, so canvases they enabled or disabled are accounted for, and
    // renderers record positions that include the hooks' changes.
    const std::vector<Canvas*> canvases = Roots();
    for (const Canvas* canvas : canvases) {
        if (!canvas->GetOwner())
            continue;
        for (const auto& component : canvas->GetComponentsInChildren(CanvasRenderer::StaticType()))
            std::static_pointer_cast<CanvasRenderer>(component)->OnCanvasUpdated();
    }
}

int Canvas::AddWillRenderCanvases(std::function<void()> hook) {
    auto& hooks = Hooks();
    hooks.hooks.emplace_back(++hooks.next, std::move(hook));
    return hooks.next;
}

void Canvas::RemoveWillRenderCanvases(int token) {
    std::erase_if(Hooks().hooks, [token](const auto& entry) { return entry.first == token; });
}

// A nested canvas reports the root's order unless it overrides sorting; its own stored value is
// then kept but not used.
int Canvas::get_sortingOrder() const {
    if (overrideSorting_ || get_isRootCanvas())
        return sortingOrder_;
    return get_rootCanvas()->sortingOrder_;
}

bool Canvas::get_isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

std::shared_ptr<Canvas> Canvas::get_rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = ParentCanvas(*root))
        root = parent;
    return std::static_pointer_cast<Canvas>(
        std::const_pointer_cast<Object>(std::static_pointer_cast<const Object>(root->shared_from_this())));
}

// The position of the root in the list of enabled canvases. OnComponentEnable lists nested
// canvases as well, so the numbers of the roots can have gaps. A root that is not in the list
// gives 0, the same as the first entry.
int Canvas::get_renderOrder() const {
    auto root = get_rootCanvas();
    const auto& roots = Roots();
    auto it = std::find(roots.begin(), roots.end(), root.get());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

Rect Canvas::get_pixelRect() const {
    // Applies to world-space canvases too; without a camera they get the full screen like an
    // overlay.
    if (renderMode_ != RenderMode::ScreenSpaceOverlay && worldCamera_)
        return worldCamera_->get_pixelRect();
    return {0, 0, static_cast<float>(Screen::get_width()), static_cast<float>(Screen::get_height())};
}

Vector2 Canvas::get_renderingDisplaySize() const {
    Rect r = get_pixelRect();
    return {r.width, r.height};
}

void Canvas::RemapReferences(const ObjectRemap& remap) {
    Behaviour::RemapReferences(remap);
    remap.Remap(worldCamera_);
}

void Canvas::OnComponentEnable() {
    Behaviour::OnComponentEnable();
    Roots().push_back(this);
    DriveScreenRect();
}

void Canvas::set_renderMode(RenderMode mode) {
    renderMode_ = mode;
    DriveScreenRect();
}

void Canvas::set_scaleFactor(float value) {
    scaleFactor_ = value;
    DriveScreenRect();
}

void Canvas::DriveScreenRect() {
    // Nested and world-space canvases keep the rect they were given; only an enabled screen-space
    // root is driven.
    if (renderMode_ == RenderMode::WorldSpace || !get_enabled() || !GetOwner() || !get_isRootCanvas())
        return;
    auto* rect = dynamic_cast<RectTransform*>(get_transform().get());
    if (rect == nullptr)
        return;
    const float width = static_cast<float>(Screen::get_width());
    const float height = static_cast<float>(Screen::get_height());
    // A scale of zero or less counts as 1, which keeps the divisions below defined.
    const float scale = scaleFactor_ > 0 ? scaleFactor_ : 1;
    // The pivot is set to the middle, so the position is the screen's centre. At 1920 x 1080 and
    // scale 2, an overlay gets size 960 x 540, local scale 2 and position (960, 540).
    Vector3 position{width / 2, height / 2, 0};
    Quaternion rotation = Quaternion::get_identity();
    float unit = scale;
    // A camera-mode canvas without a camera is placed like an overlay.
    if (const Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr) {
        // In front of the camera, as large as the view is at the plane distance.
        const auto& eye = camera->get_transform();
        // In perspective the view at distance d is 2 * d * tan(fov / 2) high: 200 units for 90
        // degrees at distance 100.
        float viewHeight =
            camera->get_orthographic()
                ? 2 * camera->get_orthographicSize()
                : 2 * planeDistance_ * std::tan(camera->get_fieldOfView() * 0.5f * Mathf::Deg2Rad);
        // Converts canvas units to world units. With a view height of 200, a screen height of 1000
        // and scale 2, the unit is 0.4; the canvas is 500 units high, and 500 * 0.4 fills the 200.
        unit = height > 0 ? viewHeight / height * scale : scale;
        rotation = eye->get_rotation();
        position = eye->get_position() + eye->get_forward() * planeDistance_;
    }
    // Set only what differs: every change dirties the whole tree below the canvas.
    const Vector2 size{width / scale, height / scale};
    // Both anchors go to the same point, so that sizeDelta is the size itself and not an addition
    // to the parent's.
    if (!(rect->get_anchorMin() == Vector2(0, 0)))
        rect->set_anchorMin({0, 0});
    if (!(rect->get_anchorMax() == Vector2(0, 0)))
        rect->set_anchorMax({0, 0});
    if (!(rect->get_pivot() == Vector2(0.5f, 0.5f)))
        rect->set_pivot({0.5f, 0.5f});
    if (!(rect->get_sizeDelta() == size))
        rect->set_sizeDelta(size);
    if (!(rect->get_localScale() == Vector3(unit, unit, unit)))
        rect->set_localScale({unit, unit, unit});
    if (!(rect->get_rotation() == rotation))
        rect->set_rotation(rotation);
    if (!(rect->get_position() == position))
        rect->set_position(position);
}

void Canvas::DriveScreenRects() {
    // Works on a copy, because a change to a transform may lead to canvases being enabled or
    // disabled during the loop.
    const std::vector<Canvas*> canvases = Roots();
    for (Canvas* canvas : canvases)
        canvas->DriveScreenRect();
}

namespace {

// Walks depth first, parents before children, and numbers graphics from 0 as it meets them: a
// graphic gets 0, its child 1 and its next sibling 2. The count is passed by reference so that it
// carries on across branches.
void Number(const Transform& node, const Canvas* canvas, std::unordered_map<const Graphic*, int>& numbers,
            int& count) {
    const GameObject* go = node.GetOwner();
    if (!go->get_activeInHierarchy())
        return;
    const auto& components = go->GetAllComponents();
    // All components are checked before any is numbered, so an object with another canvas is left
    // out whole, including graphics on that very object.
    for (const auto& component : components) {
        if (component.get() != canvas && component->GetType().IsAssignableTo(Canvas::StaticType()))
            return;
    }
    for (const auto& component : components) {
        if (!component->GetType().IsAssignableTo(Graphic::StaticType()))
            continue;
        auto* graphic = static_cast<const Graphic*>(component.get());
        // Disabled graphics take no number, so the sequence has no gaps.
        if (graphic->get_isActiveAndEnabled())
            numbers.emplace(graphic, count++);
    }
    for (const auto& child : node.GetChildren())
        Number(*child->get_transform(), canvas, numbers, count);
}

} // namespace

// Gives -1 for a graphic this canvas does not number, such as an inactive one or one below a
// nested canvas.
int Canvas::DrawOrderOf(const Graphic& graphic) const {
    if (!GetOwner())
        return -1;
    // All numbers are rebuilt together once the scene structure version differs from the cached
    // one. Whatever alters the numbering, such as order, activity or enabled state, must therefore
    // change that version, or old numbers are returned.
    if (drawOrder_.version != SceneStructure::Version()) {
        drawOrder_.numbers.clear();
        int count = 0;
        Number(*get_transform(), this, drawOrder_.numbers, count);
        drawOrder_.version = SceneStructure::Version();
    }
    auto it = drawOrder_.numbers.find(&graphic);
    return it == drawOrder_.numbers.end() ? -1 : it->second;
}

void Canvas::OnComponentDisable() {
    // The list holds plain pointers, so the canvas must leave it before it goes away.
    std::erase(Roots(), this);
    Behaviour::OnComponentDisable();
}

} // namespace Engine
