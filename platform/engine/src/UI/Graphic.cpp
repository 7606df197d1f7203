/*
 * Base of the UI elements that can be drawn and hit: it keeps the list of active graphics, tests
 * screen points against them, reports changes to registered callbacks and fades colours in a
 * coroutine. Enabling takes a slot in the list and disabling leaves a hole. Each slot has a
 * world-space box, computed by the first raycast that needs it and thrown away when the corners or
 * the padding change. A point is checked against the boxes first where that is possible, then
 * against the exact rectangle and the filters up the hierarchy.
 */
#include "Engine/UI/Graphic.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Loop/Coroutine.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Plane.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectMask2D.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The active graphics and, slot for slot, their boxes: a raycast reads every box and few graphics.
// A graphic leaving leaves a hole, closed at the next read, so that a scene's teardown stays linear.
struct ActiveList {
    // Both vectors always have the same length, and slot_ of a live graphic is its index in each;
    // code that moves an entry must move both and update slot_.
    std::vector<Graphic*> graphics;
    std::vector<Graphic::Box> boxes;
    // Entries that are not holes. Enabling and disabling keep the count, so closing holes leaves
    // it alone.
    size_t live = 0;
    bool holes = false;
};

ActiveList& Active() {
    static ActiveList list;
    return list;
}

// Holds every point, so a graphic whose box is not known yet is tested in full and takes its box then.
constexpr Graphic::Box UNKNOWN_BOX{-INFINITY, -INFINITY, INFINITY, INFINITY};
// Holds no point: the box of a hole.
constexpr Graphic::Box NO_BOX{INFINITY, INFINITY, -INFINITY, -INFINITY};

} // namespace

// The material is shared with the copy. The slot, the dirty callbacks and a running fade belong to
// one instance and are not carried over.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_),
      raycastPadding_(other.raycastPadding_), material_(other.material_) {}

std::vector<const Runtime::Type*> Graphic::RequiredComponents() {
    return {&RectTransform::StaticType()};
}

std::shared_ptr<Material> Graphic::get_defaultGraphicMaterial() {
    return Canvas::GetDefaultCanvasMaterial();
}

// The result has no null entries, but it is the live list: nothing may enable or disable graphics
// while a caller walks it.
const std::vector<Graphic*>& Graphic::ActiveGraphics() {
    CloseHoles();
    return Active().graphics;
}

// Packs the live entries to the front in their old order, in one pass. A, hole, B becomes A, B,
// and the slot_ of B goes from 2 to 1. As kept never passes i, no entry is overwritten before it
// is read.
void Graphic::CloseHoles() {
    auto& list = Active();
    if (!list.holes)
        return;
    size_t kept = 0;
    for (size_t i = 0; i < list.graphics.size(); ++i) {
        if (!list.graphics[i])
            continue;
        list.graphics[kept] = list.graphics[i];
        list.boxes[kept] = list.boxes[i];
        list.graphics[kept]->slot_ = kept;
        ++kept;
    }
    list.graphics.resize(kept);
    list.boxes.resize(kept);
    list.holes = false;
}

void Graphic::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    // One static listener serves all graphics. Handing it over here puts it in place before any
    // box is computed, since only enabled graphics are in the list.
    RectTransform::SetCornersListener(&Graphic::OnCornersStale);
    // With 10 live graphics the list is packed once it has more than 2 * 10 + 16 = 36 slots; the
    // constant spares small lists from constant packing.
    auto& list = Active();
    // Graphics turned on and off with no raycast between them leave no more holes than live ones.
    if (list.graphics.size() > 2 * list.live + 16)
        CloseHoles();
    slot_ = list.graphics.size();
    ++list.live;
    list.graphics.push_back(this);
    list.boxes.push_back(UNKNOWN_BOX);
    // Changes made while the graphic was inactive were not reported, so everything is marked dirty
    // now.
    SetAllDirty();
}

void Graphic::OnComponentDisable() {
    auto& list = Active();
    // The graphic must really own the slot before it is cleared. A second disable finds NO_SLOT
    // and leaves the list and the live count alone.
    if (slot_ < list.graphics.size() && list.graphics[slot_] == this) {
        list.graphics[slot_] = nullptr;
        list.boxes[slot_] = NO_BOX;
        list.holes = true;
        --list.live;
    }
    slot_ = NO_SLOT;
    UIBehaviour::OnComponentDisable();
}

// Throws away the boxes of all graphics on one object; the next raycast that needs them computes
// them again. A graphic that is not enabled has no slot and fails the range test.
void Graphic::OnCornersStale(const RectTransform& rect) {
    const GameObject* go = rect.GetOwner();
    if (!go)
        return;
    auto& list = Active();
    for (const auto& component : go->GetAllComponents()) {
        if (!component || !component->GetType().IsAssignableTo(Graphic::StaticType()))
            continue;
        size_t slot = static_cast<const Graphic*>(component.get())->slot_;
        if (slot < list.boxes.size())
            list.boxes[slot] = UNKNOWN_BOX;
    }
}

// Computes the x and y bounds of the padded rectangle in world space. Without a RectTransform it
// returns false and leaves the box as it was.
bool Graphic::ComputeBox(Box& box) const {
    const Transform* transform = get_transform().get();
    if (!transform || !transform->GetType().IsAssignableTo(RectTransform::StaticType()))
        return false;
    auto* rt = static_cast<const RectTransform*>(transform);
    const Matrix4x4& m = rt->get_localToWorldMatrix();
    Rect r = rt->get_rect();
    // Padding moves the sides inwards in the order left, bottom, right, top, and negative values
    // widen the area. Raycast uses the same sums; if the two drifted apart, the box could turn
    // away points that the exact test accepts.
    const float left = r.get_xMin() + raycastPadding_.x, bottom = r.get_yMin() + raycastPadding_.y;
    const float right = r.get_xMax() - raycastPadding_.z, top = r.get_yMax() - raycastPadding_.w;
    const Vector3 corners[] = {m.MultiplyPoint3x4({left, bottom, 0}), m.MultiplyPoint3x4({left, top, 0}),
                               m.MultiplyPoint3x4({right, top, 0}), m.MultiplyPoint3x4({right, bottom, 0})};
    // Starts inside out, so the first corner sets all four sides. Every corner is needed, as under
    // rotation any of them may be the outermost.
    box = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const auto& c : corners) {
        box.minX = std::min(box.minX, c.x);
        box.maxX = std::max(box.maxX, c.x);
        box.minY = std::min(box.minY, c.y);
        box.maxY = std::max(box.maxY, c.y);
    }
    // One unit of slack on each side keeps rounding from dropping a point on the edge that the
    // exact test would accept.
    box = {box.minX - 1, box.minY - 1, box.maxX + 1, box.maxY + 1};
    // Asks to be told of the next change; without it the stored box would stay behind when the
    // graphic moves.
    rt->WatchCorners();
    return true;
}

// A coarse filter that appends candidates in list order; they still have to pass Raycast. It
// compares screen points with world boxes directly, so it fits only where the two spaces coincide,
// as on a canvas without a camera.
void Graphic::ActiveGraphicsNear(const Vector2& screenPoint, std::vector<Graphic*>& graphics) {
    CloseHoles();
    auto& list = Active();
    for (size_t i = 0; i < list.boxes.size(); ++i) {
        if (!list.boxes[i].Holds(screenPoint))
            continue;
        Graphic* graphic = list.graphics[i];
        // A left side of minus infinity marks a box not known yet. It is computed and tested again
        // here; if that fails, the graphic is handed on and the exact test decides.
        if (list.boxes[i].minX == -INFINITY) {
            Box box;
            if (graphic->ComputeBox(box)) {
                list.boxes[i] = box;
                if (!box.Holds(screenPoint))
                    continue;
            }
        }
        graphics.push_back(graphic);
    }
}

// The padding is part of the stored box, which therefore has to be computed again.
void Graphic::set_raycastPadding(const Vector4& padding) {
    raycastPadding_ = padding;
    if (slot_ < Active().boxes.size())
        Active().boxes[slot_] = UNKNOWN_BOX;
}

// An equal colour returns early and fires no callback.
void Graphic::set_color(const Color& color) {
    if (color_ == color)
        return;
    color_ = color;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::get_material() const {
    return material_ ? material_ : get_defaultMaterial();
}

// Null brings get_material back to the default. Nothing is compared, so setting the same material
// again still marks it dirty.
void Graphic::set_material(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

std::shared_ptr<RectTransform> Graphic::get_rectTransform() const {
    return std::dynamic_pointer_cast<RectTransform>(get_transform());
}

std::shared_ptr<Canvas> Graphic::get_canvas() const {
    if (!GetOwner())
        return nullptr;
    return std::static_pointer_cast<Canvas>(GetComponentInParent(Canvas::StaticType()));
}

std::shared_ptr<CanvasRenderer> Graphic::get_canvasRenderer() const {
    return GetOwner() ? GetOwner()->GetComponent<CanvasRenderer>() : nullptr;
}

// Stays -1 when there is no canvas to ask.
int Graphic::get_depth() const {
    std::vector<std::pair<const Graphic*, int>> one{{this, -1}};
    auto canvas = get_canvas();
    if (canvas)
        Depths(*canvas, one);
    return one.front().second;
}

// Overwrites the second value of each pair with the canvas's draw order; the raycaster passes all
// its hits in one call.
void Graphic::Depths(const Canvas& canvas, std::vector<std::pair<const Graphic*, int>>& graphics) {
    for (auto& [graphic, depth] : graphics)
        depth = canvas.DrawOrderOf(*graphic);
}

// Changes to an inactive graphic are not reported; OnComponentEnable makes up for it by marking
// everything dirty.
void Graphic::Fire(const UnityAction::Ptr& callback, const Graphic& graphic) {
    if (callback && graphic.IsActive())
        callback->Invoke();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}
void Graphic::SetLayoutDirty() {
    Fire(onDirtyLayout_, *this);
}
void Graphic::SetVerticesDirty() {
    Fire(onDirtyVertices_, *this);
}
void Graphic::SetMaterialDirty() {
    Fire(onDirtyMaterial_, *this);
}

// Combine and Remove return the resulting delegate, so the field has to take it back; the pairs
// below work the same way.
void Graphic::RegisterDirtyLayoutCallback(const UnityAction::Ptr& action) {
    onDirtyLayout_ = UnityAction::Combine(onDirtyLayout_, action);
}
void Graphic::UnregisterDirtyLayoutCallback(const UnityAction::Ptr& action) {
    onDirtyLayout_ = UnityAction::Remove(onDirtyLayout_, action);
}
void Graphic::RegisterDirtyVerticesCallback(const UnityAction::Ptr& action) {
    onDirtyVertices_ = UnityAction::Combine(onDirtyVertices_, action);
}
void Graphic::UnregisterDirtyVerticesCallback(const UnityAction::Ptr& action) {
    onDirtyVertices_ = UnityAction::Remove(onDirtyVertices_, action);
}
void Graphic::RegisterDirtyMaterialCallback(const UnityAction::Ptr& action) {
    onDirtyMaterial_ = UnityAction::Combine(onDirtyMaterial_, action);
}
void Graphic::UnregisterDirtyMaterialCallback(const UnityAction::Ptr& action) {
    onDirtyMaterial_ = UnityAction::Remove(onDirtyMaterial_, action);
}

// A running fade is stopped first, so only one coroutine writes the colour, and the new fade
// starts from the colour reached so far. With both channel flags off the call changes nothing and
// a running fade goes on.
void Graphic::CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                             bool useRGB) {
    if (!useRGB && !useAlpha)
        return;
    if (fade_) {
        StopCoroutine(fade_);
        fade_.reset();
    }
    // Channels not chosen keep their present value: fading only alpha to 0 from (1, 0.5, 0, 1)
    // aims at (1, 0.5, 0, 0).
    Color target = color_;
    if (useRGB) {
        target.r = targetColor.r;
        target.g = targetColor.g;
        target.b = targetColor.b;
    }
    if (useAlpha)
        target.a = targetColor.a;
    // Comes after the stop above, so asking for the present colour ends a running fade where it
    // stands.
    if (target == color_)
        return;
    // An inactive graphic cannot run a task: it takes the end of the fade at once.
    if (duration <= 0 || !get_isActiveAndEnabled()) {
        set_color(target);
        return;
    }
    fade_ = StartCoroutine(Fade(this, color_, target, duration, ignoreTimeScale));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color(0, 0, 0, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::IsFading() const {
    return fade_ && !fade_->IsDone();
}

// Takes its first step before the first wait. With a duration of 0.5 and frames of 0.2 the factors
// are 0.4, 0.8 and, clamped, 1. The task holds a raw pointer and must not run on after the graphic
// is gone.
Task Graphic::Fade(Graphic* graphic, Color from, Color to, float duration, bool ignoreTimeScale) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += ignoreTimeScale ? Time::get_unscaledDeltaTime() : Time::get_deltaTime();
        graphic->set_color(Color::Lerp(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f)));
        co_await NextFrame{};
    }
    graphic->set_color(to);
}

Rect Graphic::GetPixelAdjustedRect() const {
    auto rt = get_rectTransform();
    return rt ? rt->get_rect() : Rect();
}

// Without a camera the pixel is taken as a world x and y at the graphic's own z. With one, the ray
// through the pixel is cut with the graphic's plane; if it does not meet the plane, the result is
// false and local is left untouched.
bool Graphic::ScreenPointToLocal(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera,
                                 Vector2& local) const {
    const auto& transform = get_transform();
    if (!eventCamera) {
        Vector3 p =
            transform->InverseTransformPoint({screenPoint.x, screenPoint.y, transform->get_position().z});
        local = {p.x, p.y};
        return true;
    }
    Ray ray = eventCamera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    Plane plane(transform->get_rotation() * Vector3::get_back(), transform->get_position());
    float enter = 0;
    if (!plane.Raycast(ray, enter))
        return false;
    Vector3 p = transform->InverseTransformPoint(ray.GetPoint(enter));
    local = {p.x, p.y};
    return true;
}

// The exact test, with the cheap checks first. Whether the graphic is a raycast target is not
// asked here; the raycaster checks that before it calls.
bool Graphic::Raycast(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera) const {
    if (!get_isActiveAndEnabled())
        return false;
    // The type descriptor answers without the cost of a dynamic cast, which this loop would pay per graphic.
    const Transform* transform = get_transform().get();
    if (!transform->GetType().IsAssignableTo(RectTransform::StaticType()))
        return false;
    auto* rt = static_cast<const RectTransform*>(transform);
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, eventCamera, local))
        return false;
    // A rectangle from x 0 to 100 with padding x 10 and z 20 accepts local x from 10 to 80.
    Rect r = rt->get_rect();
    Rect padded = Rect::MinMaxRect(r.get_xMin() + raycastPadding_.x, r.get_yMin() + raycastPadding_.y,
                                   r.get_xMax() - raycastPadding_.z, r.get_yMax() - raycastPadding_.w);
    if (!padded.Contains(local))
        return false;
    // The filters from this object up to the canvas: groups that let the pointer through, images whose
    // own test refuses the point, and masks outside whose rectangle nothing beneath them is hit.
    bool ignoreParentGroups = false;
    // Starts at the graphic's own object and ends after the first one with a canvas. That object's
    // filters still count; those above it do not.
    for (const Transform* t = get_transform().get(); t; t = t->GetParentPointer()) {
        const GameObject* go = t->GetOwner();
        for (const auto& component : go->GetAllComponents()) {
            const Runtime::Type& type = component->GetType();
            if (type.IsAssignableTo(CanvasGroup::StaticType())) {
                auto* group = static_cast<const CanvasGroup*>(component.get());
                if (!group->get_enabled() || ignoreParentGroups)
                    continue;
                if (!group->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
                // Silences the groups met after this one; images and masks further up are still
                // asked.
                ignoreParentGroups = group->get_ignoreParentGroups();
            } else if (type.IsAssignableTo(Image::StaticType())) {
                auto* image = static_cast<const Image*>(component.get());
                // Asked of every image on the way, not just the graphic's own: a parent that
                // refuses the point refuses it for its children too.
                if (image->get_isActiveAndEnabled() &&
                    !image->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
            } else if (type.IsAssignableTo(Mask::StaticType())) {
                if (!static_cast<const Mask*>(component.get())
                         ->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
            } else if (type.IsAssignableTo(RectMask2D::StaticType())) {
                if (!static_cast<const RectMask2D*>(component.get())
                         ->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
            }
        }
        if (go->GetComponent<Canvas>())
            break;
    }
    return true;
}

} // namespace Engine
