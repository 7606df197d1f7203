#include "UI/UiTypes.h"

#include "Engine/Button.h"
#include "Engine/ComponentTypes.h"
#include "Engine/QuillText.h"
#include "Engine/ScribaVell.h"
#include "Engine/Selectable.h"
#include "Engine/Slider.h"
#include "Engine/TemplateFormat.h"
#include "Engine/UIBehaviour.h"

#include <nlohmann/json.hpp>

namespace Engine {

void RegisterUiTypes() {
    ComponentTypes::Register<UIBehaviour>();
    ComponentTypes::Register<Selectable>();
    ComponentTypes::Register<Button>();
    ComponentTypes::Register<Slider>();
    ComponentTypes::Register<QuillText>();
    ComponentTypes::Register<ScribaVell>();

    TemplateFormat::RegisterReader("Selectable", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        if (p.contains("interactable"))
            static_cast<Selectable&>(c).set_interactable(p["interactable"].get<bool>());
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
    TemplateFormat::RegisterReader("Quill_Text", [](Component& c, const nlohmann::json& p, TemplateContext&) {
        auto& label = static_cast<QuillText&>(c);
        if (p.contains("text"))
            label.set_text(p["text"].get<std::string>());
        if (p.contains("richText"))
            label.set_richText(p["richText"].get<bool>());
        if (p.contains("fontSize"))
            label.set_fontSize(p["fontSize"].get<float>());
    });
}

} // namespace Engine
