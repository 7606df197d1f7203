#include "Engine/Canvas.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ObjectRemap.h"
#include "Engine/RectTransform.h"
#include "Engine/Screen.h"
#include "Engine/Shader.h"

#include <algorithm>

namespace Engine {

namespace {

// Root canvases in the order they were enabled: their render order.
std::vector<const Canvas*>& Roots() {
    static std::vector<const Canvas*> roots;
    return roots;
}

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
    static const auto material = [] {
        auto m = std::make_shared<Material>(Shader::Find("UI/Default"));
        m->set_name("Default UI Material");
        return m;
    }();
    return material;
}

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

int Canvas::get_renderOrder() const {
    auto root = get_rootCanvas();
    const auto& roots = Roots();
    auto it = std::find(roots.begin(), roots.end(), root.get());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
}

Rect Canvas::get_pixelRect() const {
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
}

void Canvas::OnComponentDisable() {
    std::erase(Roots(), this);
    Behaviour::OnComponentDisable();
}

} // namespace Engine
