// Template readers of the controls whose properties point at other objects of the template: what a UI
// template needs to arrive wired, as a device's prefab does.
#include "UI/UiTypes.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// Hands the referenced object, as a T (null for another kind), to `set` once the tree is complete.
template <class T, class Owner, class Setter>
void Refer(const nlohmann::json& p, const char* name, TemplateContext& context, Owner& owner, Setter set) {
    // A property that is absent leaves the setter uncalled, so the owner keeps what it had; one
    // that is present but names an object of another kind calls the setter with null.
    if (!p.contains(name))
        return;
    // The callback holds the owner by reference and runs after the reader has returned, so the
    // component must still exist when the context resolves its references. The member pointer is
    // copied, as `set` itself is gone by then.
    context.Reference(p[name], [&owner, set](std::shared_ptr<Object> object) {
        (owner.*set)(std::dynamic_pointer_cast<T>(object));
    });
}

// Unlike Refer, this calls `set` at once, which is why the callers' lambdas may capture their
// locals by reference. T picks the JSON conversion, and a value that does not convert, such as a
// string read as int, throws from nlohmann's get.
template <class T, class F> void Read(const nlohmann::json& p, const char* name, F&& set) {
    if (p.contains(name))
        set(p[name].get<T>());
}

// Fills a scroll view from its properties. The content, viewport and scrollbars arrive only when
// the tree is complete, so their setters run after the plain values read below them.
void ReadScrollRect(Component& c, const nlohmann::json& p, TemplateContext& context) {
    // The cast is unchecked: it holds because RegisterUiControlReaders files this reader under
    // "ScrollRect".
    auto& view = static_cast<ScrollRect&>(c);
    Refer<RectTransform>(p, "content", context, view, &ScrollRect::set_content);
    Refer<RectTransform>(p, "viewport", context, view, &ScrollRect::set_viewport);
    Refer<Scrollbar>(p, "horizontalScrollbar", context, view, &ScrollRect::set_horizontalScrollbar);
    Refer<Scrollbar>(p, "verticalScrollbar", context, view, &ScrollRect::set_verticalScrollbar);
    Read<bool>(p, "horizontal", [&](bool v) { view.set_horizontal(v); });
    Read<bool>(p, "vertical", [&](bool v) { view.set_vertical(v); });
    Read<bool>(p, "inertia", [&](bool v) { view.set_inertia(v); });
    // Enumerations are stored as numbers and cast without a range check, so the template's numbers
    // must follow the order of the enumerators.
    Read<int>(p, "movementType",
              [&](int v) { view.set_movementType(static_cast<ScrollRect::MovementType>(v)); });
    Read<int>(p, "horizontalScrollbarVisibility", [&](int v) {
        view.set_horizontalScrollbarVisibility(static_cast<ScrollRect::ScrollbarVisibility>(v));
    });
    Read<int>(p, "verticalScrollbarVisibility", [&](int v) {
        view.set_verticalScrollbarVisibility(static_cast<ScrollRect::ScrollbarVisibility>(v));
    });
    Read<float>(p, "horizontalScrollbarSpacing", [&](float v) { view.set_horizontalScrollbarSpacing(v); });
    Read<float>(p, "verticalScrollbarSpacing", [&](float v) { view.set_verticalScrollbarSpacing(v); });
}

// The value comes last, after the size and the number of steps, so it is set on a bar that already
// has the template's settings.
void ReadScrollbar(Component& c, const nlohmann::json& p, TemplateContext& context) {
    auto& bar = static_cast<Scrollbar&>(c);
    Refer<RectTransform>(p, "handleRect", context, bar, &Scrollbar::set_handleRect);
    Read<int>(p, "direction", [&](int v) { bar.set_direction(static_cast<Scrollbar::Direction>(v)); });
    Read<float>(p, "size", [&](float v) { bar.set_size(v); });
    Read<int>(p, "numberOfSteps", [&](int v) { bar.set_numberOfSteps(v); });
    Read<float>(p, "value", [&](float v) { bar.SetValueWithoutNotify(v); });
}

// Wires the drop-down's parts by reference and fills its list at once, before its selected index.
void ReadDropdown(Component& c, const nlohmann::json& p, TemplateContext& context) {
    auto& dropdown = static_cast<Dropdown&>(c);
    Refer<RectTransform>(p, "template", context, dropdown, &Dropdown::set_template);
    Refer<Text>(p, "captionText", context, dropdown, &Dropdown::set_captionText);
    Refer<Image>(p, "captionImage", context, dropdown, &Dropdown::set_captionImage);
    Refer<Text>(p, "itemText", context, dropdown, &Dropdown::set_itemText);
    Refer<Image>(p, "itemImage", context, dropdown, &Dropdown::set_itemImage);
    Read<float>(p, "alphaFadeSpeed", [&](float v) { dropdown.set_alphaFadeSpeed(v); });
    // The options are plain strings, gathered into one list before the dropdown sees them. An
    // entry that is not a string throws before AddOptions, so a half-read list is not added.
    if (p.contains("options")) {
        auto options = Runtime::List::Create<Dropdown::OptionData>();
        for (const auto& text : p["options"])
            options->Add(Runtime::Value(std::make_shared<Dropdown::OptionData>(text.get<std::string>())));
        dropdown.AddOptions(options);
    }
    // Read after the options, because the number is an index into the list just added.
    Read<int>(p, "value", [&](int v) { dropdown.SetValueWithoutNotify(v); });
}

// The placeholder is taken as a Graphic, so a text or an image will do, while the text component
// has to be a Text or it becomes null.
void ReadInputField(Component& c, const nlohmann::json& p, TemplateContext& context) {
    auto& field = static_cast<InputField&>(c);
    Refer<Text>(p, "textComponent", context, field, &InputField::set_textComponent);
    Refer<Graphic>(p, "placeholder", context, field, &InputField::set_placeholder);
    Read<std::string>(p, "text", [&](const std::string& v) { field.SetTextWithoutNotify(v); });
    Read<int>(p, "characterLimit", [&](int v) { field.set_characterLimit(v); });
}

} // namespace

void RegisterUiControlReaders() {
    // The scroll view, dropdown and input field are registered as components by RegisterUiTypes,
    // which then calls this function; the scrollbar is registered here.
    ComponentTypes::Register<Scrollbar>();
    TemplateFormat::RegisterReader("ScrollRect", ReadScrollRect);
    TemplateFormat::RegisterReader("Scrollbar", ReadScrollbar);
    TemplateFormat::RegisterReader("Dropdown", ReadDropdown);
    TemplateFormat::RegisterReader("InputField", ReadInputField);
}

// Called by the "Selectable" reader in UiTypes.cpp, with the same context, so these references too
// are resolved once the tree is complete.
void ReadSelectableReferences(Selectable& selectable, const nlohmann::json& p, TemplateContext& context) {
    Refer<Graphic>(p, "targetGraphic", context, selectable, &Selectable::set_targetGraphic);
    // The toggle's own reader takes only isOn, so its graphic is wired here. For another kind of
    // selectable the cast gives null and a "graphic" property is ignored.
    if (auto* toggle = dynamic_cast<Toggle*>(&selectable))
        Refer<Graphic>(p, "graphic", context, *toggle, &Toggle::set_graphic);
}

} // namespace Engine
