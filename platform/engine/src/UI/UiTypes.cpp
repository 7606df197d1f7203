/*
 * Gives the canvas UI's classes their runtime type entries and makes them available to templates.
 * RegisterUiTypes is the entry point: it registers component types and files property readers
 * under type names. A reader receives a component and its JSON properties, casts the component to
 * the class it was filed for and calls a setter for each property present. Properties that refer
 * to other objects go through UiControlReaders.cpp, which uses the template context; the readers
 * written here set plain values at once.
 */
#include "UI/UiTypes.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/UI/AxisEventData.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/MaskableGraphic.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/QuillInputField.h"
#include "Engine/UI/QuillText.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RaycastResult.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/StandaloneInputModule.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/UIVertex.h"
#include "Engine/UI/VerticalLayoutGroup.h"

#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

// An object entry names the C++ class, its runtime name and its runtime base. UIVertex and
// RaycastResult are values, so they are declared as structs without a base. Canvas, CanvasGroup
// and CanvasRenderer sit outside the UIBehaviour branch, and the horizontal and vertical layout
// groups share a base that the grid does not have.
ORRIN_DEFINE_OBJECT_TYPE(Engine::UIBehaviour, "UIBehaviour", Engine::MonoBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Canvas, "Canvas", Engine::Behaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::CanvasGroup, "CanvasGroup", Engine::Behaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::CanvasRenderer, "CanvasRenderer", Engine::Component)
ORRIN_DEFINE_OBJECT_TYPE(Engine::CanvasScaler, "CanvasScaler", Engine::UIBehaviour)
ORRIN_DEFINE_TYPE(Engine::UIVertex, "UIVertex", Runtime::TypeKind::Struct)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Graphic, "Graphic", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::MaskableGraphic, "MaskableGraphic", Engine::Graphic)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Image, "Image", Engine::MaskableGraphic)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Text, "Text", Engine::MaskableGraphic)
ORRIN_DEFINE_OBJECT_TYPE(Engine::RawImage, "RawImage", Engine::MaskableGraphic)
ORRIN_DEFINE_OBJECT_TYPE(Engine::Mask, "Mask", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::RectMask2D, "RectMask2D", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::BaseRaycaster, "BaseRaycaster", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::GraphicRaycaster, "GraphicRaycaster", Engine::BaseRaycaster)
ORRIN_DEFINE_OBJECT_TYPE(Engine::EventSystem, "EventSystem", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::StandaloneInputModule, "StandaloneInputModule", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::BaseEventData, "BaseEventData", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Engine::PointerEventData, "PointerEventData", Engine::BaseEventData)
ORRIN_DEFINE_OBJECT_TYPE(Engine::AxisEventData, "AxisEventData", Engine::BaseEventData)
ORRIN_DEFINE_TYPE(Engine::RaycastResult, "RaycastResult", Runtime::TypeKind::Struct)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ScrollRect, "ScrollRect", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::LayoutGroup, "LayoutGroup", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup",
                         Engine::LayoutGroup)
ORRIN_DEFINE_OBJECT_TYPE(Engine::HorizontalLayoutGroup, "HorizontalLayoutGroup",
                         Engine::HorizontalOrVerticalLayoutGroup)
ORRIN_DEFINE_OBJECT_TYPE(Engine::VerticalLayoutGroup, "VerticalLayoutGroup",
                         Engine::HorizontalOrVerticalLayoutGroup)
ORRIN_DEFINE_OBJECT_TYPE(Engine::GridLayoutGroup, "GridLayoutGroup", Engine::LayoutGroup)
ORRIN_DEFINE_OBJECT_TYPE(Engine::LayoutElement, "LayoutElement", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::ContentSizeFitter, "ContentSizeFitter", Engine::UIBehaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::LayoutRebuilder, "LayoutRebuilder", Runtime::Object)

namespace Engine {

namespace {

// Registers the canvas, the graphics, the masks and the event components, then the readers for
// some of them. Types without a reader here, such as Mask and CanvasScaler, are registered as
// components only.
void RegisterCanvasTypes() {
    ComponentTypes::Register<Canvas>();
    ComponentTypes::Register<CanvasGroup>();
    ComponentTypes::Register<CanvasRenderer>();
    ComponentTypes::Register<CanvasScaler>();
    ComponentTypes::Register<Graphic>();
    ComponentTypes::Register<MaskableGraphic>();
    ComponentTypes::Register<Image>();
    ComponentTypes::Register<Text>();
    ComponentTypes::Register<RawImage>();
    ComponentTypes::Register<Mask>();
    ComponentTypes::Register<RectMask2D>();
    // Pairs the base raycaster with GraphicRaycaster, the derived class named as the one to make
    // for it, where the other registrations name a single type.
    ComponentTypes::RegisterMadeAs<BaseRaycaster, GraphicRaycaster>();
    ComponentTypes::Register<EventSystem>();
    ComponentTypes::Register<EventTrigger>();
    ComponentTypes::Register<StandaloneInputModule>();

    // The pattern of the readers below: each property is optional, and a missing one leaves the
    // component's present value alone. The contains test has to come first, because nlohmann's
    // operator[] on a const object requires the key to exist.
    TemplateFormat::RegisterReader("Canvas", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& canvas = static_cast<Canvas&>(c);
        // The mode is stored as a number and cast unchecked, so renumbering RenderMode would
        // change the meaning of existing templates.
        if (p.contains("renderMode"))
            canvas.set_renderMode(static_cast<RenderMode>(p["renderMode"].get<int>()));
        if (p.contains("sortingOrder"))
            canvas.set_sortingOrder(p["sortingOrder"].get<int>());
        // Reading a bool accepts only JSON true or false; a 1 in its place throws a type error.
        if (p.contains("overrideSorting"))
            canvas.set_overrideSorting(p["overrideSorting"].get<bool>());
    });
    // Four independent settings, each applied only when given. A template with just "alpha": 0.5
    // changes the opacity and leaves the two input flags and the parent rule as the component had
    // them.
    TemplateFormat::RegisterReader("CanvasGroup",
                                   [](Component& c, const nlohmann::json& p, TemplateContext&) {
                                       auto& group = static_cast<CanvasGroup&>(c);
                                       if (p.contains("alpha"))
                                           group.set_alpha(p["alpha"].get<float>());
                                       if (p.contains("interactable"))
                                           group.set_interactable(p["interactable"].get<bool>());
                                       if (p.contains("blocksRaycasts"))
                                           group.set_blocksRaycasts(p["blocksRaycasts"].get<bool>());
                                       if (p.contains("ignoreParentGroups"))
                                           group.set_ignoreParentGroups(p["ignoreParentGroups"].get<bool>());
                                   });
    // ReadColor turns the JSON colour into the engine's colour, so the format of a colour is
    // decided in TemplateFormat and not in the readers.
    TemplateFormat::RegisterReader("Graphic", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& graphic = static_cast<Graphic&>(c);
        if (p.contains("color"))
            graphic.set_color(TemplateFormat::ReadColor(p["color"]));
        if (p.contains("raycastTarget"))
            graphic.set_raycastTarget(p["raycastTarget"].get<bool>());
    });
    // Takes the colour and raycast flag under the same names as the "Graphic" reader and adds the
    // fill amount. A change to how those two are read has to be made in both places.
    TemplateFormat::RegisterReader("Image", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& image = static_cast<Image&>(c);
        if (p.contains("color"))
            image.set_color(TemplateFormat::ReadColor(p["color"]));
        if (p.contains("raycastTarget"))
            image.set_raycastTarget(p["raycastTarget"].get<bool>());
        // The number is handed on as it stands; limiting it is left to the setter.
        if (p.contains("fillAmount"))
            image.set_fillAmount(p["fillAmount"].get<float>());
    });
    // Reads the text, its size and the raycast flag; a colour is not among the properties this
    // reader takes.
    TemplateFormat::RegisterReader("Text", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& text = static_cast<Text&>(c);
        if (p.contains("text"))
            text.set_text(p["text"].get<std::string>());
        // Read as an int, so a fraction is cut off: 24.5 in the template gives size 24. The
        // Quill_Text reader below keeps the fraction.
        if (p.contains("fontSize"))
            text.set_fontSize(p["fontSize"].get<int>());
        if (p.contains("raycastTarget"))
            text.set_raycastTarget(p["raycastTarget"].get<bool>());
    });
    // With a single property to set, the cast is made only when that property is present.
    TemplateFormat::RegisterReader(
        "EventSystem", [](Component& c, const nlohmann::json& p, TemplateContext&) {
            if (p.contains("pixelDragThreshold"))
                static_cast<EventSystem&>(c).set_pixelDragThreshold(p["pixelDragThreshold"].get<int>());
        });
}

// Registers the scroll view and layout components. None of them gets a reader here; the scroll
// view's is added by RegisterUiControlReaders, as it needs references to other objects.
void RegisterScrollAndLayoutTypes() {
    ComponentTypes::Register<ScrollRect>();
    // The two shared layout bases are registered along with the concrete groups that derive from
    // them.
    ComponentTypes::Register<LayoutGroup>();
    ComponentTypes::Register<HorizontalOrVerticalLayoutGroup>();
    ComponentTypes::Register<HorizontalLayoutGroup>();
    ComponentTypes::Register<VerticalLayoutGroup>();
    ComponentTypes::Register<GridLayoutGroup>();
    ComponentTypes::Register<LayoutElement>();
    ComponentTypes::Register<ContentSizeFitter>();
}

} // namespace

// Registers the canvas types, then the controls and their text types, then scrolling and layout,
// and last the readers for the controls. Registration does not run from base to derived: Graphic
// is registered before UIBehaviour, its base, so the order here is no guide to the hierarchy.
void RegisterUiTypes() {
    RegisterCanvasTypes();
    ComponentTypes::Register<UIBehaviour>();
    ComponentTypes::Register<Selectable>();
    ComponentTypes::Register<Button>();
    ComponentTypes::Register<Slider>();
    ComponentTypes::Register<Toggle>();
    ComponentTypes::Register<ToggleGroup>();
    ComponentTypes::Register<Dropdown>();
    ComponentTypes::Register<InputField>();
    ComponentTypes::Register<QuillText>();
    ComponentTypes::Register<ScribaVell>();
    ComponentTypes::Register<QuillInputField>();
    RegisterScrollAndLayoutTypes();
    // Adds the Scrollbar type and the readers of the four controls that point at other objects.
    // The other three of those types have been registered by this point.
    RegisterUiControlReaders();

    // Sets the interactable flag at once and passes the references on. Among the readers in this
    // function it is the one that uses the template context.
    TemplateFormat::RegisterReader(
        "Selectable", [](Component& c, const nlohmann::json& p, TemplateContext& context) {
            if (p.contains("interactable"))
                static_cast<Selectable&>(c).set_interactable(p["interactable"].get<bool>());
            // Also covers a toggle's graphic, which is recognised there by the component's actual
            // class, so the "Toggle" reader below need not handle it.
            ReadSelectableReferences(static_cast<Selectable&>(c), p, context);
        });
    // Both ends of the range and the whole-number rule are set before the value. With a range of 0
    // to 10 and a value of 7, the slider has its upper end at 10 by the time 7 arrives; moving the
    // value up would set it against the earlier range.
    TemplateFormat::RegisterReader("Slider", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& slider = static_cast<Slider&>(c);
        if (p.contains("minValue"))
            slider.set_minValue(p["minValue"].get<float>());
        if (p.contains("maxValue"))
            slider.set_maxValue(p["maxValue"].get<float>());
        if (p.contains("wholeNumbers"))
            slider.set_wholeNumbers(p["wholeNumbers"].get<bool>());
        // Uses the setter that does not notify, so loading a template is not reported as a user's
        // change.
        if (p.contains("value"))
            slider.SetValueWithoutNotify(p["value"].get<float>());
    });
    // The initial state is also set without notifying, so listeners do not take loading for a
    // click.
    TemplateFormat::RegisterReader("Toggle", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        if (p.contains("isOn"))
            static_cast<Toggle&>(c).SetIsOnWithoutNotify(p["isOn"].get<bool>());
    });
    // Only the group's own rule is read here; this reader does not connect any toggles to the
    // group.
    TemplateFormat::RegisterReader(
        "ToggleGroup", [](Component& c, const nlohmann::json& p, TemplateContext&) {
            if (p.contains("allowSwitchOff"))
                static_cast<ToggleGroup&>(c).set_allowSwitchOff(p["allowSwitchOff"].get<bool>());
        });
    // The reader is filed under "Quill_Text", with an underscore, although the C++ class is
    // QuillText. The two spellings are separate, and renaming the class must not change the key.
    TemplateFormat::RegisterReader("Quill_Text", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& label = static_cast<QuillText&>(c);
        if (p.contains("text"))
            label.set_text(p["text"].get<std::string>());
        if (p.contains("richText"))
            label.set_richText(p["richText"].get<bool>());
        // Kept as a float, so 24.5 stays 24.5.
        if (p.contains("fontSize"))
            label.set_fontSize(p["fontSize"].get<float>());
        if (p.contains("raycastTarget"))
            label.set_raycastTarget(p["raycastTarget"].get<bool>());
    });
}

} // namespace Engine
