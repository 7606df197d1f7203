#pragma once

#include "Foundation/IOrrinSingleton.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/Slider.h"

#include <functional>
#include <memory>
#include <string>

namespace Orrin {

// The start-up window: a prompt line, a progress bar with its percentage, a notice with one button and
// a message box with one button. It is made from the built-in template "PrepareWindow" under the scene
// object "UIRoot/Prepare"; the template sets the fields below. Main thread only.
class PrepareWindow final : public IOrrinSingleton<PrepareWindow> {
    ORRIN_OBJECT_TYPE(PrepareWindow)
public:
    using Callback = std::function<void()>;

    std::shared_ptr<Engine::ScribaVell> PromptText;
    std::shared_ptr<Engine::GameObject> ProgressGo;
    std::shared_ptr<Engine::Slider> ProgressSlider;
    std::shared_ptr<Engine::ScribaVell> ProgressSliderText;
    std::shared_ptr<Engine::GameObject> NoticePanel;
    std::shared_ptr<Engine::ScribaVell> NoticeContent;
    std::shared_ptr<Engine::Button> NoticeButton;
    std::shared_ptr<Engine::GameObject> MessageBoxPanel;
    std::shared_ptr<Engine::ScribaVell> MessageBoxContent;
    std::shared_ptr<Engine::Button> MessageBoxButton;

    // Creates the window when there is none (a destroyed one counts as none); the instance exists once
    // this returns.
    static void Open();
    // Destroys the window at the end of the frame, so what runs after Close in the same action still
    // finds it.
    static void Close();
    // Makes the component and its template fields known to the engine's templates.
    static void RegisterType();

    void SetPrompt(const std::string& content);
    void ShowProgress();
    void HideProgress();
    // The bar, and the percentage rounded half to even and limited to 0..100.
    void SetProgress(float value);
    void SetProgress(const std::string& content, float value);
    // Does nothing while the notice is shown; the action calls `callback`, then hides the notice.
    void ShowNotice(const std::string& content, Callback callback);
    void HideNotice();
    // Replaces any box shown: the action calls `callback`, then hides the box.
    void ShowMessageBox(const std::string& message, Callback callback);

    void RemapReferences(const Engine::ObjectRemap& remap) override;

private:
    static inline std::shared_ptr<Engine::GameObject> wnd_;
};

} // namespace Orrin
