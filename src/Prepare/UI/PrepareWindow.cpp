/*
 * Drives the start-up window, from its creation out of a template to the clicks that close its two
 * panels. RegisterType teaches the template loader to fill the ten widget references, Open loads
 * and instantiates the template, and the setters write straight into those widgets, raising
 * through CheckNotNull when one was never set. The window object sits in the static wnd_, which
 * Close destroys but does not clear, so liveness is asked with IsAlive and not with a null test.
 * Both panels work through click listeners, which have to be removed before the same button serves
 * another message.
 */
#include "Prepare/UI/PrepareWindow.h"

#include "Foundation/Diagnostics.h"
#include "Foundation/OrrinObject.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/ObjectRemap.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/UnityEvent.h"

#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>
#include <mutex>

ORRIN_DEFINE_OBJECT_TYPE(Orrin::PrepareWindow, "PrepareWindow", Orrin::IOrrinSingleton<Orrin::PrepareWindow>)

namespace Orrin {

namespace {

// Asks the template context for the object a property refers to and stores it in `field` through a
// callback. A property that is absent leaves the field as it was.
template <class T>
void ReadReference(const nlohmann::json& properties, const char* name, Engine::TemplateContext& context,
                   std::shared_ptr<T>& field) {
    if (!properties.contains(name))
        return;
    // The callback keeps `field` by reference, so the component must still exist when the context
    // runs it. An object of another type casts to null, which then raises only where the widget is
    // first used.
    context.Reference(properties[name], [&field](std::shared_ptr<Engine::Object> object) {
        field = std::dynamic_pointer_cast<T>(object);
    });
}

} // namespace

// Open calls this each time, so the once flag keeps the type and its reader from being registered
// twice.
void PrepareWindow::RegisterType() {
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::ComponentTypes::Register<PrepareWindow>();
        Engine::TemplateFormat::RegisterReader(
            "PrepareWindow",
            [](Engine::Component& c, const nlohmann::json& p, Engine::TemplateContext& context) {
                // The cast is unchecked: it relies on this reader being run for components of this
                // type alone.
                auto& w = static_cast<PrepareWindow&>(c);
                ReadReference(p, "PromptText", context, w.PromptText);
                ReadReference(p, "ProgressGo", context, w.ProgressGo);
                ReadReference(p, "ProgressSlider", context, w.ProgressSlider);
                ReadReference(p, "ProgressSliderText", context, w.ProgressSliderText);
                ReadReference(p, "NoticePanel", context, w.NoticePanel);
                ReadReference(p, "NoticeContent", context, w.NoticeContent);
                ReadReference(p, "NoticeButton", context, w.NoticeButton);
                ReadReference(p, "MessageBoxPanel", context, w.MessageBoxPanel);
                ReadReference(p, "MessageBoxContent", context, w.MessageBoxContent);
                ReadReference(p, "MessageBoxButton", context, w.MessageBoxButton);
            });
    });
}

// Passes the base's references and then each widget to the remap. A new widget field needs a line
// here as well as in the reader above.
void PrepareWindow::RemapReferences(const Engine::ObjectRemap& remap) {
    IOrrinSingleton<PrepareWindow>::RemapReferences(remap);
    remap.Remap(PromptText);
    remap.Remap(ProgressGo);
    remap.Remap(ProgressSlider);
    remap.Remap(ProgressSliderText);
    remap.Remap(NoticePanel);
    remap.Remap(NoticeContent);
    remap.Remap(NoticeButton);
    remap.Remap(MessageBoxPanel);
    remap.Remap(MessageBoxContent);
    remap.Remap(MessageBoxButton);
}

// The reader has to be registered before the template is loaded, or its fields would have nothing
// to fill them.
void PrepareWindow::Open() {
    RegisterType();
    auto parent = Engine::GameObject::Find("UIRoot/Prepare");
    if (Engine::Object::IsAlive(wnd_))
        return;
    auto prefab = Engine::Resources::Load<Engine::GameObject>("PrepareWindow");
    Diagnostics::Assert(prefab != nullptr, "找不到启动窗口模板. name={0}", "PrepareWindow");
    // Without the scene parent a null transform is passed on, and the window is still
    // instantiated.
    auto transform = parent ? parent->get_transform() : nullptr;
    wnd_ = std::static_pointer_cast<Engine::GameObject>(Engine::Object::Instantiate(prefab, transform));
}

void PrepareWindow::Close() {
    if (Engine::Object::IsAlive(wnd_))
        OrrinObject::Destroy(wnd_);
}

void PrepareWindow::SetPrompt(const std::string& content) {
    Runtime::CheckNotNull(PromptText).set_text(content);
}

void PrepareWindow::ShowProgress() {
    Runtime::CheckNotNull(ProgressGo).SetActive(true);
}

void PrepareWindow::HideProgress() {
    Runtime::CheckNotNull(ProgressGo).SetActive(false);
}

void PrepareWindow::SetProgress(float value) {
    Runtime::CheckNotNull(ProgressSlider).set_value(value);
    // The slider takes the raw value; only the text is scaled. 0.125 gives 12.5 and shows 12%,
    // 0.375 gives 37.5 and shows 38%.
    float percent = value * 100.0f;
    // Halves go to the even neighbour, as the display has always rounded.
    double rounded = std::nearbyint(static_cast<double>(percent));
    // Clamped while still a double, so the cast sees only 0 to 100: a value of 1.2 shows 100%.
    int shown = static_cast<int>(std::clamp(rounded, 0.0, 100.0));
    Runtime::CheckNotNull(ProgressSliderText).set_text(Runtime::Format("{0}%", shown));
}

void PrepareWindow::SetProgress(const std::string& content, float value) {
    SetPrompt(content);
    SetProgress(value);
}

void PrepareWindow::ShowNotice(const std::string& content, Callback callback) {
    auto& panel = Runtime::CheckNotNull(NoticePanel);
    // A second call while the panel is up drops its text and callback, so the button never carries
    // two listeners from here.
    if (panel.get_activeSelf())
        return;
    Runtime::CheckNotNull(NoticeContent).set_text(content);
    auto self = std::static_pointer_cast<PrepareWindow>(shared_from_this());
    // The listener belongs to a button of this window, so it holds the window weakly; a strong
    // reference would close a cycle.
    Runtime::CheckNotNull(NoticeButton)
        .get_onClick()
        ->AddListener(Engine::UnityAction::Create([weak = std::weak_ptr<PrepareWindow>(self), callback] {
            if (callback)
                callback();
            if (auto window = weak.lock())
                window->HideNotice();
        }));
    panel.SetActive(true);
}

// Clearing the listeners is what lets the next notice start fresh; otherwise its click would run
// the old callback too.
void PrepareWindow::HideNotice() {
    Runtime::CheckNotNull(NoticeButton).get_onClick()->RemoveAllListeners();
    Runtime::CheckNotNull(NoticePanel).SetActive(false);
}

// Unlike ShowNotice, this does not stop at a visible panel: it clears the listeners first, so a
// click runs only the latest callback.
void PrepareWindow::ShowMessageBox(const std::string& message, Callback callback) {
    Runtime::CheckNotNull(MessageBoxContent).set_text(message);
    auto& button = Runtime::CheckNotNull(MessageBoxButton);
    button.get_onClick()->RemoveAllListeners();
    // The button lives under the panel: a strong reference here would keep the window alive.
    button.get_onClick()->AddListener(
        Engine::UnityAction::Create([panel = std::weak_ptr<Engine::GameObject>(MessageBoxPanel), callback] {
            if (callback)
                callback();
            if (auto shown = panel.lock())
                shown->SetActive(false);
        }));
    Runtime::CheckNotNull(MessageBoxPanel).SetActive(true);
}

} // namespace Orrin
