#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/UnityEvent.h"

#include <memory>

namespace Engine {

// A control that runs its click listeners when the user clicks it with the left button.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ORRIN_OBJECT_TYPE(Button)
public:
    class ButtonClickedEvent : public UnityEvent {
        ORRIN_OBJECT_TYPE(ButtonClickedEvent)
    };

    Button() = default;
    // A copy gets an event of its own with no listeners, as a cloned control does.
    Button(const Button& other) : Selectable(other) {}

    const std::shared_ptr<ButtonClickedEvent>& get_onClick() const { return onClick_; }
    void set_onClick(std::shared_ptr<ButtonClickedEvent> value) { onClick_ = std::move(value); }

    // What a click by the user does: the listeners run when the button is interactable.
    void Press();
    void OnPointerClick(const PointerEventDataPtr& eventData) override;
    // The submit key presses the button.
    void OnSubmit(const BaseEventDataPtr& eventData) override;

    // A destroyed control lets go of its listeners, and with them of what they captured.
    void OnDestroy() override {
        Selectable::OnDestroy();
        if (onClick_)
            onClick_->RemoveAllListeners();
    }

private:
    std::shared_ptr<ButtonClickedEvent> onClick_ = std::make_shared<ButtonClickedEvent>();
};

} // namespace Engine
