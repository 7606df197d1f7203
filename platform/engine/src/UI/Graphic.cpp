#include "Engine/Graphic.h"
#include "Engine/Camera.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/GameObject.h"
#include "Engine/Image.h"
#include "Engine/Material.h"
#include "Engine/Plane.h"
#include "Engine/RectTransform.h"
#include "Engine/Shader.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<Graphic*>& Active() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

// Counts the graphics drawn before `target` in its canvas: a depth-first walk, parents before children.
bool CountBefore(const Transform& node, const Graphic* target, const Canvas* canvas, int& count) {
    const GameObject* go = node.GetOwner();
    if (!go->get_activeInHierarchy())
        return false;
    if (auto nested = go->GetComponent<Canvas>(); nested && nested.get() != canvas)
        return false;
    for (const auto& component : go->GetAllComponents()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->get_isActiveAndEnabled())
            continue;
        if (graphic == target)
            return true;
        ++count;
    }
    for (const auto& child : node.GetChildren()) {
        if (CountBefore(*child->get_transform(), target, canvas, count))
            return true;
    }
    return false;
}

} // namespace

Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_),
      raycastPadding_(other.raycastPadding_), material_(other.material_) {}

std::vector<const Runtime::Type*> Graphic::RequiredComponents() {
    return {&RectTransform::StaticType()};
}

std::shared_ptr<Material> Graphic::get_defaultGraphicMaterial() {
    return Canvas::GetDefaultCanvasMaterial();
}

const std::vector<Graphic*>& Graphic::ActiveGraphics() {
    return Active();
}

void Graphic::OnComponentEnable() {
    UIBehaviour::OnComponentEnable();
    Active().push_back(this);
    SetAllDirty();
}

void Graphic::OnComponentDisable() {
    std::erase(Active(), this);
    UIBehaviour::OnComponentDisable();
}

void Graphic::set_color(const Color& color) {
    if (color_ == color)
        return;
    color_ = color;
    SetVerticesDirty();
}

std::shared_ptr<Material> Graphic::get_material() const {
    return material_ ? material_ : get_defaultMaterial();
}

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

int Graphic::get_depth() const {
    if (!get_isActiveAndEnabled())
        return -1;
    auto canvas = get_canvas();
    if (!canvas)
        return -1;
    int count = 0;
    return CountBefore(*canvas->get_transform(), this, canvas.get(), count) ? count : -1;
}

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

void Graphic::CrossFadeColor(const Color& targetColor, float, bool, bool useAlpha, bool useRGB) {
    Color c = color_;
    if (useRGB) {
        c.r = targetColor.r;
        c.g = targetColor.g;
        c.b = targetColor.b;
    }
    if (useAlpha)
        c.a = targetColor.a;
    set_color(c);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    Color c = color_;
    c.a = alpha;
    set_color(c);
}

Rect Graphic::GetPixelAdjustedRect() const {
    auto rt = get_rectTransform();
    return rt ? rt->get_rect() : Rect();
}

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

bool Graphic::Raycast(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera) const {
    if (!get_isActiveAndEnabled())
        return false;
    auto rt = get_rectTransform();
    if (!rt)
        return false;
    Vector2 local;
    if (!ScreenPointToLocal(screenPoint, eventCamera, local))
        return false;
    Rect r = rt->get_rect();
    Rect padded = Rect::MinMaxRect(r.get_xMin() + raycastPadding_.x, r.get_yMin() + raycastPadding_.y,
                                   r.get_xMax() - raycastPadding_.z, r.get_yMax() - raycastPadding_.w);
    if (!padded.Contains(local))
        return false;
    // The filters from this object up to the canvas: groups that let the pointer through, and images whose
    // own test refuses the point.
    bool ignoreParentGroups = false;
    for (const Transform* t = get_transform().get(); t; t = t->GetParentPointer()) {
        const GameObject* go = t->GetOwner();
        for (const auto& component : go->GetAllComponents()) {
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                if (!group->get_enabled() || ignoreParentGroups)
                    continue;
                if (!group->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
                ignoreParentGroups = group->get_ignoreParentGroups();
            } else if (auto* image = dynamic_cast<const Image*>(component.get())) {
                if (image->get_isActiveAndEnabled() &&
                    !image->IsRaycastLocationValid(screenPoint, eventCamera))
                    return false;
            }
        }
        if (go->GetComponent<Canvas>())
            break;
    }
    return true;
}

} // namespace Engine
