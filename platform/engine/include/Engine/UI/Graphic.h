#pragma once

#include "Engine/Loop/Task.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UnityEvent.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Camera;
class Canvas;
class CanvasRenderer;
class Coroutine;
class Material;
class RectTransform;
class Texture;

// The base of every drawable UI element: a colour, a material and a rectangle (its RectTransform) that the
// pointer can hit when it is a raycast target.
class Graphic : public UIBehaviour {
    ORRIN_OBJECT_TYPE(Graphic)

public:
    Graphic() = default;
    // A copy has no dirty callbacks.
    Graphic(const Graphic& other);

    static std::vector<const Runtime::Type*> RequiredComponents();
    static std::shared_ptr<Material> get_defaultGraphicMaterial();

    const Color& get_color() const { return color_; }
    void set_color(const Color& color);
    bool get_raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value) { raycastTarget_ = value; }
    // Grows (negative) or shrinks (positive) the hit rectangle: left, bottom, right, top.
    const Vector4& get_raycastPadding() const { return raycastPadding_; }
    void set_raycastPadding(const Vector4& padding);
    // The material set, or the default one.
    virtual std::shared_ptr<Material> get_material() const;
    virtual void set_material(std::shared_ptr<Material> material);
    virtual std::shared_ptr<Material> get_defaultMaterial() const { return get_defaultGraphicMaterial(); }
    std::shared_ptr<Material> get_materialForRendering() const { return get_material(); }
    virtual std::shared_ptr<Texture> get_mainTexture() const { return nullptr; }
    // The place in its canvas's drawing order (later draws on top); -1 outside a canvas or inactive.
    int get_depth() const;
    std::shared_ptr<RectTransform> get_rectTransform() const;
    // The nearest canvas above (or on) its object.
    std::shared_ptr<Canvas> get_canvas() const;
    // The canvas renderer on its object; null when it has none.
    std::shared_ptr<CanvasRenderer> get_canvasRenderer() const;

    void SetAllDirty();
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetRaycastDirty() {}
    void OnCullingChanged() {}
    void Rebuild(int) {}
    void LayoutComplete() {}
    void GraphicUpdateComplete() {}
    virtual void SetNativeSize() {}
    // Whether the screen point hits this graphic for the camera (null for an overlay canvas): inside the
    // padded rectangle and let through by every raycast filter on the way up to the canvas.
    virtual bool Raycast(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera) const;
    Vector2 PixelAdjustPoint(const Vector2& point) const { return point; }
    Rect GetPixelAdjustedRect() const;
    // Fades the colour to the target over `duration` seconds of frame time (unscaled when
    // `ignoreTimeScale`), one step per frame starting at the call; only the alpha, only the RGB or both
    // follow the target. A new fade replaces the running one; a duration of 0 or less, or an inactive
    // graphic, takes the target at once; neither channel set changes nothing.
    void CrossFadeColor(const Color& targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const;

    // One combined callback per kind, called by the matching Set…Dirty while the graphic is active.
    void RegisterDirtyLayoutCallback(const UnityAction::Ptr& action);
    void UnregisterDirtyLayoutCallback(const UnityAction::Ptr& action);
    void RegisterDirtyVerticesCallback(const UnityAction::Ptr& action);
    void UnregisterDirtyVerticesCallback(const UnityAction::Ptr& action);
    void RegisterDirtyMaterialCallback(const UnityAction::Ptr& action);
    void UnregisterDirtyMaterialCallback(const UnityAction::Ptr& action);

    // The screen point in this graphic's local space, seen by the camera (null: screen space); false when
    // the point's ray misses the graphic's plane.
    bool ScreenPointToLocal(const Vector2& screenPoint, const std::shared_ptr<Camera>& eventCamera,
                            Vector2& local) const;
    // Enabled graphics on active objects, in the order they were enabled.
    static const std::vector<Graphic*>& ActiveGraphics();
    // Appends the active graphics that a screen point can hit on an overlay canvas (where world x and y
    // are screen x and y): those whose world box holds the point, a superset of the ones Raycast accepts.
    // The boxes sit side by side and are kept until the rectangle below them changes, so the graphics far
    // from the point cost one box test each.
    static void ActiveGraphicsNear(const Vector2& screenPoint, std::vector<Graphic*>& graphics);
    // Where in world x and y the graphic can be hit: the box of its padded rectangle, one unit wider on
    // each side so that rounding never keeps a point out that the exact test would let in.
    struct Box {
        float minX, minY, maxX, maxY;
        bool Holds(const Vector2& p) const {
            return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
        }
    };
    // The depth of each of the canvas's graphics listed (-1 for one not drawn in it), in one walk.
    static void Depths(const Canvas& canvas, std::vector<std::pair<const Graphic*, int>>& graphics);

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    // False when the graphic has no layout rectangle.
    bool ComputeBox(Box& box) const;
    static void OnCornersStale(const RectTransform& rect);
    static void CloseHoles();
    static void Fire(const UnityAction::Ptr& callback, const Graphic& graphic);
    static Task Fade(Graphic* graphic, Color from, Color to, float duration, bool ignoreTimeScale);

    Color color_ = Color::get_white();
    bool raycastTarget_ = true;
    Vector4 raycastPadding_;
    // The place in the active list and its box; none while inactive.
    size_t slot_ = NO_SLOT;
    static constexpr size_t NO_SLOT = static_cast<size_t>(-1);
    std::shared_ptr<Material> material_;
    UnityAction::Ptr onDirtyLayout_;
    UnityAction::Ptr onDirtyVertices_;
    UnityAction::Ptr onDirtyMaterial_;
    std::shared_ptr<Coroutine> fade_;
};

} // namespace Engine
