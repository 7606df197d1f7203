#pragma once

#include "Engine/EventSystemHandlers.h"
#include "Engine/UIBehaviour.h"

#include <memory>

namespace Engine {

class Graphic;

// A control the user can act on; a control that is not interactable ignores the user. It follows the
// pointer over it and pressing it, and its selection.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ORRIN_OBJECT_TYPE(Selectable)
public:
    Selectable() = default;
    // A copy starts with no pointer over it and no selection.
    Selectable(const Selectable& other)
        : UIBehaviour(other), interactable_(other.interactable_), targetGraphic_(other.targetGraphic_) {}

    bool get_interactable() const { return interactable_; }
    void set_interactable(bool value) { interactable_ = value; }
    bool IsInteractable() const { return interactable_ && IsActive(); }
    const std::shared_ptr<Graphic>& get_targetGraphic() const { return targetGraphic_; }
    void set_targetGraphic(std::shared_ptr<Graphic> graphic) { targetGraphic_ = std::move(graphic); }

    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }

    void OnPointerDown(const PointerEventDataPtr& eventData) override;
    void OnPointerUp(const PointerEventDataPtr& eventData) override;
    void OnPointerEnter(const PointerEventDataPtr& eventData) override;
    void OnPointerExit(const PointerEventDataPtr& eventData) override;
    void OnSelect(const BaseEventDataPtr& eventData) override;
    void OnDeselect(const BaseEventDataPtr& eventData) override;

    void RemapReferences(const ObjectRemap& remap) override;

private:
    bool interactable_ = true;
    std::shared_ptr<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

} // namespace Engine
