#include "Engine/Canvas.h"
#include "Engine/Camera.h"
#include "Engine/CanvasRenderer.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/ObjectRemap.h"
#include "Engine/RectTransform.h"
#include "Engine/Screen.h"
#include "Engine/Shader.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Engine {

namespace {

// Root canvases in the order they were enabled: their render order.
std::vector<const Canvas*>& Roots() {
    static std::vector<const Canvas*> roots;
    return roots;
}

struct UpdateHooks {
    int next = 0;
    std::vector<std::pair<int, std::function<void()>>> hooks;
};

UpdateHooks& Hooks() {
    static UpdateHooks hooks;
    return hooks;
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

std::shared_ptr<Material> Canvas::GetETC1SupportedCanvasMaterial() {
    static const auto material = [] {
        auto shader = Shader::FindOrCreate("UI/DefaultETC1");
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
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    const std::vector<const Canvas*> canvases = Roots();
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
