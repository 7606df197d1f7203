#include "Engine/Dropdown.h"

#include "Engine/Debug.h"
#include "Engine/Image.h"
#include "Engine/ObjectRemap.h"
#include "Engine/PointerEventData.h"
#include "Engine/RectTransform.h"
#include "Engine/Sprite.h"
#include "Engine/Text.h"
#include "Runtime/Exception.h"

#include <algorithm>

ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown, "Dropdown", Engine::Selectable)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown::OptionData, "Dropdown_OptionData", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown::OptionDataList, "Dropdown_OptionDataList", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Dropdown::DropdownEvent, "Dropdown_DropdownEvent", Engine::UnityEventBase)

namespace Engine {

namespace {

// A list of options, or the failure that leaves the holder as it was.
const Runtime::ListPtr& CheckOptions(const Runtime::ListPtr& options) {
    Runtime::List& list = Runtime::CheckNotNull(options);
    if (&list.ElementType() != &Runtime::TypeOf<Dropdown::OptionData>())
        throw Runtime::Exception("Specified cast is not valid.", Runtime::ExceptionKind::InvalidCast);
    return options;
}

} // namespace

void Dropdown::OptionDataList::set_options(Runtime::ListPtr options) {
    options_ = CheckOptions(options);
}

Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), template_(other.template_), captionText_(other.captionText_),
      captionImage_(other.captionImage_), itemText_(other.itemText_), itemImage_(other.itemImage_),
      alphaFadeSpeed_(other.alphaFadeSpeed_), value_(other.value_) {
    for (const Runtime::Value& option : other.options_->Items())
        options_->Add(option);
}

void Dropdown::set_captionText(std::shared_ptr<Text> value) {
    captionText_ = std::move(value);
    RefreshShownValue();
}

void Dropdown::set_captionImage(std::shared_ptr<Image> value) {
    captionImage_ = std::move(value);
    RefreshShownValue();
}

void Dropdown::set_options(Runtime::ListPtr options) {
    options_ = CheckOptions(options);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int count = options_->Count();
    if (count == 0)
        return;
    int clamped = std::clamp(value, 0, count - 1);
    if (clamped == value_)
        return;
    value_ = clamped;
    RefreshShownValue();
    if (notify && onValueChanged_)
        onValueChanged_->Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    std::shared_ptr<OptionData> shown;
    if (value_ >= 0 && value_ < options_->Count())
        shown = options_->Get<std::shared_ptr<OptionData>>(value_);
    if (captionText_)
        captionText_->set_text(shown ? shown->get_text() : std::string());
    if (captionImage_) {
        captionImage_->set_sprite(shown ? shown->get_image() : nullptr);
        captionImage_->set_enabled(Object::IsAlive(captionImage_->get_sprite()));
    }
}

void Dropdown::AddOptions(const Runtime::ListPtr& options) {
    // Copied first, so a list added to itself doubles once.
    std::vector<Runtime::Value> added = CheckOptions(options)->Items();
    for (Runtime::Value& option : added)
        options_->Add(std::move(option));
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_->Clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(const PointerEventDataPtr& eventData) {
    Runtime::CheckNotNull(eventData);
    Show();
}

void Dropdown::OnSubmit(const BaseEventDataPtr&) {
    Show();
}

void Dropdown::OnCancel(const BaseEventDataPtr&) {
    Hide();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || expanded_)
        return;
    if (!Object::IsAlive(template_)) {
        Debug::LogError(
            "The dropdown template is not assigned. The template needs to be assigned and must have a "
            "child GameObject with a Toggle component serving as the item.");
        return;
    }
    expanded_ = true;
}

void Dropdown::Hide() {
    expanded_ = false;
}

void Dropdown::OnComponentDisable() {
    Hide();
    Selectable::OnComponentDisable();
}

void Dropdown::OnDestroy() {
    Selectable::OnDestroy();
    if (onValueChanged_)
        onValueChanged_->RemoveAllListeners();
}

void Dropdown::RemapReferences(const ObjectRemap& remap) {
    Selectable::RemapReferences(remap);
    remap.Remap(template_);
    remap.Remap(captionText_);
    remap.Remap(captionImage_);
    remap.Remap(itemText_);
    remap.Remap(itemImage_);
}

} // namespace Engine
