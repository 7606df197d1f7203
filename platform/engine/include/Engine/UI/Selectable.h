#pragma once

#include "Engine/Math/Color.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/UIBehaviour.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Animator;
class Graphic;
class Image;
struct Vector3;

// A control the user can act on; a control that is not interactable ignores the user. It follows the
// pointer over it and pressing it, and its selection.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    ORRIN_OBJECT_TYPE(Selectable)
public:
    // How the control shows its state on its target graphic.
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

    // Which neighbours the directional moves reach: none, found along one axis or both by position
    // (Horizontal and Vertical are the bits of Automatic), or the four named ones.
    struct Navigation {
        enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
        Mode mode = Mode::Automatic;
        std::shared_ptr<Selectable> selectOnUp;
        std::shared_ptr<Selectable> selectOnDown;
        std::shared_ptr<Selectable> selectOnLeft;
        std::shared_ptr<Selectable> selectOnRight;
    };

    // The colours of the target graphic in each state, multiplied by the multiplier; a change of state
    // fades to the new colour over the fade duration (seconds of unscaled time).
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1;
        float fadeDuration = 0.1f;
    };
    // What the control shows: not interactable, pressed, selected, under the pointer, in that order.
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    // A copy starts with no pointer over it and no selection.
    Selectable(const Selectable& other)
        : UIBehaviour(other), interactable_(other.interactable_), targetGraphic_(other.targetGraphic_),
          transition_(other.transition_), navigation_(other.navigation_), colors_(other.colors_),
          ownColor_(other.ownColor_), tinted_(other.tinted_) {}

    // The enabled selectables on active objects, in the order they were enabled.
    static int get_allSelectableCount();
    static std::vector<std::shared_ptr<Selectable>> get_allSelectablesArray();
    // Fills the span from its start with as many as it holds; returns how many it wrote.
    static int AllSelectablesNoAlloc(std::span<std::shared_ptr<Selectable>> selectables);

    Transition get_transition() const { return transition_; }
    void set_transition(Transition value) { transition_ = value; }
    const Navigation& get_navigation() const { return navigation_; }
    void set_navigation(Navigation value) { navigation_ = std::move(value); }
    // The target graphic when it is an image; setting it sets the target graphic.
    std::shared_ptr<Image> get_image() const;
    void set_image(std::shared_ptr<Image> image);
    // The object's animator, which an animation transition drives; null when there is none.
    std::shared_ptr<Animator> get_animator() const;

    const ColorBlock& get_colors() const { return colors_; }
    void set_colors(const ColorBlock& colors);

    bool get_interactable() const { return interactable_; }
    void set_interactable(bool value);
    // Interactable itself, active, and let act by every canvas group above it (up to one that ignores
    // its parents).
    bool IsInteractable() const { return interactable_ && IsActive() && GroupsAllowInteraction(); }
    const std::shared_ptr<Graphic>& get_targetGraphic() const { return targetGraphic_; }
    void set_targetGraphic(std::shared_ptr<Graphic> graphic);
    SelectionState get_currentSelectionState() const;
    // A canvas group above changed whether it lets its controls act.
    void OnCanvasGroupChanged() { EvaluateAndTransition(false); }

    // The best interactable, navigable selectable ahead in the world direction: the one that lies most
    // nearly along it and nearest, measured from this control's rectangle edge to the other's centre.
    std::shared_ptr<Selectable> FindSelectable(const Vector3& dir) const;
    virtual std::shared_ptr<Selectable> FindSelectableOnLeft() const;
    virtual std::shared_ptr<Selectable> FindSelectableOnRight() const;
    virtual std::shared_ptr<Selectable> FindSelectableOnUp() const;
    virtual std::shared_ptr<Selectable> FindSelectableOnDown() const;
    // Makes this control's object the current event system's selection; nothing without one, or while
    // it is selecting.
    virtual void Select();

    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }

    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnPointerUp(const PointerEventDataPtr& eventData) override;
    void OnPointerEnter(const PointerEventDataPtr& eventData) override;
    void OnPointerExit(const PointerEventDataPtr& eventData) override;
    void OnSelect(const BaseEventDataPtr& eventData) override;
    void OnDeselect(const BaseEventDataPtr& eventData) override;
    // Moves the selection to the neighbour in the event's direction, when there is one.
    void OnMove(const std::shared_ptr<AxisEventData>& eventData) override;

    void RemapReferences(const ObjectRemap& remap) override;

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

    // Shows the current state on the target graphic: at once, or fading over the fade duration. A fade
    // to the state already shown (or on its way) is not started again.
    void EvaluateAndTransition(bool instant);

private:
    std::shared_ptr<Selectable> FindAlong(const Vector3& localDir) const;
    bool GroupsAllowInteraction() const;

    bool interactable_ = true;
    std::shared_ptr<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    Navigation navigation_;
    ColorBlock colors_;
    // The state the target graphic shows or fades to; none before the first transition.
    std::optional<SelectionState> shownState_;
    // The target graphic's own colour, and the tinted colour the last transition gave it.
    Color ownColor_;
    std::optional<Color> tinted_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace Engine
