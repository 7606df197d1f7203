/*
 * Turns a left click or a submit into one onClick event; Press raises it only while the button is
 * interactable and an event object is set, and other pointer buttons do nothing.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEventData.h"
#include "Runtime/Exception.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::Button, "Button", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Button::ButtonClickedEvent, "Button_ButtonClickedEvent", Engine::UnityEvent)

namespace Engine {

void Button::OnPointerClick(const PointerEventDataPtr& eventData) {
    if (Runtime::CheckNotNull(eventData).button != PointerEventData::InputButton::Left)
        return;
    Press();
}

void Button::OnSubmit(const BaseEventDataPtr&) {
    Press();
}

void Button::Press() {
    if (IsInteractable() && onClick_)
        onClick_->Invoke();
}

} // namespace Engine
