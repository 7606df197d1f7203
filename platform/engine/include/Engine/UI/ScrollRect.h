#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Engine {

class RectTransform;

// A view that moves its content rectangle inside its viewport (its own rectangle when it has none). A
// drag moves the content with the pointer; once let go, the content keeps its velocity, slowed by the
// deceleration rate each second (with inertia), and an elastic view springs back inside its bounds over
// the following frames, taking about `elasticity` seconds. A clamped view never leaves its bounds. Each
// frame's late update moves the content and raises the value event when the position or the bounds
// changed. The normalised position is 0 at the content's left or bottom edge and 1 at its right or top.
// Its scrollbars follow it both ways: moving a bar moves the content, and each late update gives the
// bars the position and the share of the content in view. A bar that auto-hides shows only while the
// content is larger than the view on its axis; one that also expands the viewport gives the view (a
// stretched child) back the bar's width and its spacing while it is hidden.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ORRIN_OBJECT_TYPE(ScrollRect)
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    const std::shared_ptr<RectTransform>& get_content() const { return content_; }
    void set_content(std::shared_ptr<RectTransform> value) { content_ = std::move(value); }
    const std::shared_ptr<RectTransform>& get_viewport() const { return viewport_; }
    void set_viewport(std::shared_ptr<RectTransform> value) { viewport_ = std::move(value); }
    bool get_horizontal() const { return horizontal_; }
    void set_horizontal(bool value) { horizontal_ = value; }
    bool get_vertical() const { return vertical_; }
    void set_vertical(bool value) { vertical_ = value; }
    MovementType get_movementType() const { return movementType_; }
    void set_movementType(MovementType value) { movementType_ = value; }
    float get_elasticity() const { return elasticity_; }
    void set_elasticity(float value) { elasticity_ = value; }
    bool get_inertia() const { return inertia_; }
    void set_inertia(bool value) { inertia_ = value; }
    // The fraction of the velocity left after one second.
    float get_decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float value) { decelerationRate_ = value; }
    float get_scrollSensitivity() const { return scrollSensitivity_; }
    void set_scrollSensitivity(float value) { scrollSensitivity_ = value; }
    ScrollbarVisibility get_horizontalScrollbarVisibility() const { return horizontalScrollbarVisibility_; }
    void set_horizontalScrollbarVisibility(ScrollbarVisibility value) {
        horizontalScrollbarVisibility_ = value;
    }
    ScrollbarVisibility get_verticalScrollbarVisibility() const { return verticalScrollbarVisibility_; }
    void set_verticalScrollbarVisibility(ScrollbarVisibility value) { verticalScrollbarVisibility_ = value; }
    float get_horizontalScrollbarSpacing() const { return horizontalScrollbarSpacing_; }
    void set_horizontalScrollbarSpacing(float value) { horizontalScrollbarSpacing_ = value; }
    float get_verticalScrollbarSpacing() const { return verticalScrollbarSpacing_; }
    void set_verticalScrollbarSpacing(float value) { verticalScrollbarSpacing_ = value; }
    const std::shared_ptr<Scrollbar>& get_horizontalScrollbar() const { return horizontalScrollbar_; }
    void set_horizontalScrollbar(std::shared_ptr<Scrollbar> bar) { SetScrollbar(0, std::move(bar)); }
    const std::shared_ptr<Scrollbar>& get_verticalScrollbar() const { return verticalScrollbar_; }
    void set_verticalScrollbar(std::shared_ptr<Scrollbar> bar) { SetScrollbar(1, std::move(bar)); }
    const std::shared_ptr<ScrollRectEvent>& get_onValueChanged() const { return onValueChanged_; }
    void set_onValueChanged(std::shared_ptr<ScrollRectEvent> value) { onValueChanged_ = std::move(value); }

    // Content units per second.
    const Vector2& get_velocity() const { return velocity_; }
    void set_velocity(const Vector2& value) { velocity_ = value; }
    Vector2 get_normalizedPosition() const;
    void set_normalizedPosition(const Vector2& value);
    float get_horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float get_verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // A scroll view gives no layout sizes of its own.
    virtual float get_minWidth() const { return -1; }
    virtual float get_preferredWidth() const { return -1; }
    virtual float get_flexibleWidth() const { return -1; }
    virtual float get_minHeight() const { return -1; }
    virtual float get_preferredHeight() const { return -1; }
    virtual float get_flexibleHeight() const { return -1; }
    virtual int get_layoutPriority() const { return -1; }

    // Active only with a content to move.
    bool IsActive() const override;
    // The canvas update stages: after the layout (2) the view takes its bounds as they now are.
    virtual void Rebuild(int executing);
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    virtual void StopMovement() { velocity_ = Vector2(); }
    // Moves the content by the scroll delta times the sensitivity (a single axis takes the larger
    // component).
    void OnScroll(const PointerEventDataPtr& data) override;
    void OnInitializePotentialDrag(const PointerEventDataPtr& eventData) override;
    void OnBeginDrag(const PointerEventDataPtr& eventData) override;
    void OnDrag(const PointerEventDataPtr& eventData) override;
    void OnEndDrag(const PointerEventDataPtr& eventData) override;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual void SetLayoutHorizontal() { UpdateBounds(); }
    virtual void SetLayoutVertical() { UpdateBounds(); }

    void LateUpdate() override;
    void OnDestroy() override;
    void RemapReferences(const ObjectRemap& remap) override;

private:
    RectTransform* ViewRect() const;
    // The content's and the view's rectangles in the view's space.
    void UpdateBounds();
    void ComputeBounds(Rect& viewBounds, Rect& contentBounds) const;
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content, moved by delta, would have to move back inside the view.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    bool LeftButton(const PointerEventData& data) const;
    void UpdatePrevData();
    void SetScrollbar(int axis, std::shared_ptr<Scrollbar> bar);
    // Shows or hides the bars for their visibility and gives an expanding viewport its room; then the
    // bars take the view's share and position.
    void UpdateScrollbarVisibility();
    void UpdateScrollbars(const Vector2& offset);

    std::shared_ptr<RectTransform> content_;
    std::shared_ptr<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    ScrollbarVisibility horizontalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalScrollbarVisibility_ = ScrollbarVisibility::Permanent;
    float horizontalScrollbarSpacing_ = 0;
    float verticalScrollbarSpacing_ = 0;
    std::shared_ptr<ScrollRectEvent> onValueChanged_ = std::make_shared<ScrollRectEvent>();
    std::shared_ptr<Scrollbar> horizontalScrollbar_;
    std::shared_ptr<Scrollbar> verticalScrollbar_;
    Scrollbar::ScrollEvent::Token horizontalListener_;
    Scrollbar::ScrollEvent::Token verticalListener_;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    Rect contentBounds_;
    Rect viewBounds_;
    Rect prevContentBounds_;
    Rect prevViewBounds_;
    Vector2 prevPosition_;
    bool hasPrevData_ = false;
};

} // namespace Engine
