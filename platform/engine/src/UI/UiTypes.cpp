#include "UI/UiTypes.h"

#include "Engine/AxisEventData.h"
#include "Engine/BaseEventData.h"
#include "Engine/BaseRaycaster.h"
#include "Engine/Button.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasGroup.h"
#include "Engine/CanvasRenderer.h"
#include "Engine/CanvasScaler.h"
#include "Engine/ComponentTypes.h"
#include "Engine/ContentSizeFitter.h"
#include "Engine/Dropdown.h"
#include "Engine/EventSystem.h"
#include "Engine/EventTrigger.h"
#include "Engine/Graphic.h"
#include "Engine/GraphicRaycaster.h"
#include "Engine/GridLayoutGroup.h"
#include "Engine/HorizontalLayoutGroup.h"
#include "Engine/Image.h"
#include "Engine/InputField.h"
#include "Engine/LayoutElement.h"
#include "Engine/LayoutRebuilder.h"
#include "Engine/Mask.h"
#include "Engine/MaskableGraphic.h"
#include "Engine/PointerEventData.h"
#include "Engine/QuillInputField.h"
#include "Engine/QuillText.h"
#include "Engine/RawImage.h"
#include "Engine/RaycastResult.h"
#include "Engine/RectMask2D.h"
#include "Engine/ScribaVell.h"
#include "Engine/ScrollRect.h"
#include "Engine/Selectable.h"
#include "Engine/Slider.h"
#include "Engine/StandaloneInputModule.h"
#include "Engine/TemplateFormat.h"
#include "Engine/Text.h"
#include "Engine/Toggle.h"
#include "Engine/ToggleGroup.h"
#include "Engine/UIBehaviour.h"
#include "Engine/UIVertex.h"
#include "Engine/VerticalLayoutGroup.h"

#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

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
    ComponentTypes::RegisterMadeAs<BaseRaycaster, GraphicRaycaster>();
    ComponentTypes::Register<EventSystem>();
    ComponentTypes::Register<EventTrigger>();
    ComponentTypes::Register<StandaloneInputModule>();

    TemplateFormat::RegisterReader("Canvas", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& canvas = static_cast<Canvas&>(c);
        if (p.contains("renderMode"))
            canvas.set_renderMode(static_cast<RenderMode>(p["renderMode"].get<int>()));
        if (p.contains("sortingOrder"))
            canvas.set_sortingOrder(p["sortingOrder"].get<int>());
        if (p.contains("overrideSorting"))
            canvas.set_overrideSorting(p["overrideSorting"].get<bool>());
    });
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
    TemplateFormat::RegisterReader("Graphic", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& graphic = static_cast<Graphic&>(c);
        if (p.contains("color"))
            graphic.set_color(TemplateFormat::ReadColor(p["color"]));
        if (p.contains("raycastTarget"))
            graphic.set_raycastTarget(p["raycastTarget"].get<bool>());
    });
    TemplateFormat::RegisterReader("Image", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& image = static_cast<Image&>(c);
        if (p.contains("color"))
            image.set_color(TemplateFormat::ReadColor(p["color"]));
        if (p.contains("raycastTarget"))
            image.set_raycastTarget(p["raycastTarget"].get<bool>());
        if (p.contains("fillAmount"))
            image.set_fillAmount(p["fillAmount"].get<float>());
    });
    TemplateFormat::RegisterReader("Text", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& text = static_cast<Text&>(c);
        if (p.contains("text"))
            text.set_text(p["text"].get<std::string>());
        if (p.contains("fontSize"))
            text.set_fontSize(p["fontSize"].get<int>());
        if (p.contains("raycastTarget"))
            text.set_raycastTarget(p["raycastTarget"].get<bool>());
    });
    TemplateFormat::RegisterReader(
        "EventSystem", [](Component& c, const nlohmann::json& p, TemplateContext&) {
            if (p.contains("pixelDragThreshold"))
                static_cast<EventSystem&>(c).set_pixelDragThreshold(p["pixelDragThreshold"].get<int>());
        });
}

void RegisterScrollAndLayoutTypes() {
    ComponentTypes::Register<ScrollRect>();
    ComponentTypes::Register<LayoutGroup>();
    ComponentTypes::Register<HorizontalOrVerticalLayoutGroup>();
    ComponentTypes::Register<HorizontalLayoutGroup>();
    ComponentTypes::Register<VerticalLayoutGroup>();
    ComponentTypes::Register<GridLayoutGroup>();
    ComponentTypes::Register<LayoutElement>();
    ComponentTypes::Register<ContentSizeFitter>();
}

} // namespace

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
    RegisterUiControlReaders();

    TemplateFormat::RegisterReader(
        "Selectable", [](Component& c, const nlohmann::json& p, TemplateContext& context) {
            if (p.contains("interactable"))
                static_cast<Selectable&>(c).set_interactable(p["interactable"].get<bool>());
            ReadSelectableReferences(static_cast<Selectable&>(c), p, context);
        });
    TemplateFormat::RegisterReader("Slider", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& slider = static_cast<Slider&>(c);
        if (p.contains("minValue"))
            slider.set_minValue(p["minValue"].get<float>());
        if (p.contains("maxValue"))
            slider.set_maxValue(p["maxValue"].get<float>());
        if (p.contains("wholeNumbers"))
            slider.set_wholeNumbers(p["wholeNumbers"].get<bool>());
        if (p.contains("value"))
            slider.SetValueWithoutNotify(p["value"].get<float>());
    });
    TemplateFormat::RegisterReader("Toggle", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        if (p.contains("isOn"))
            static_cast<Toggle&>(c).SetIsOnWithoutNotify(p["isOn"].get<bool>());
    });
    TemplateFormat::RegisterReader(
        "ToggleGroup", [](Component& c, const nlohmann::json& p, TemplateContext&) {
            if (p.contains("allowSwitchOff"))
                static_cast<ToggleGroup&>(c).set_allowSwitchOff(p["allowSwitchOff"].get<bool>());
        });
    TemplateFormat::RegisterReader("Quill_Text", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& label = static_cast<QuillText&>(c);
        if (p.contains("text"))
            label.set_text(p["text"].get<std::string>());
        if (p.contains("richText"))
            label.set_richText(p["richText"].get<bool>());
        if (p.contains("fontSize"))
            label.set_fontSize(p["fontSize"].get<float>());
        if (p.contains("raycastTarget"))
            label.set_raycastTarget(p["raycastTarget"].get<bool>());
    });
}

} // namespace Engine
