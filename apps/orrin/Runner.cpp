#include "Runner.h"

#include "Boot.h"
#include "Game.h"
#include "InputScript.h"
#include "Prepare/UI/PrepareWindow.h"
#include "SdkStandIn.h"

#include "Engine/AndroidBridge.h"
#include "Engine/AndroidJavaStandIn.h"
#include "Engine/Application.h"
#include "Engine/Camera.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasScaler.h"
#include "Engine/Debug.h"
#include "Engine/EventSystem.h"
#include "Engine/GameObject.h"
#include "Engine/GraphicRaycaster.h"
#include "Engine/NetworkReachability.h"
#include "Engine/PlayerLoop.h"
#include "Engine/RectTransform.h"
#include "Engine/Resources.h"
#include "Engine/StandaloneInputModule.h"
#include "Engine/Transform.h"
#include "Engine/Vector3.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace Orrin {

namespace {

// The crash reporter's Android class, as the runner offers it: every report is printed.
class CrashReporterStandIn final : public Engine::AndroidJavaStandIn {
public:
    Runtime::Value CallStatic(std::string_view methodName, const std::vector<Runtime::Value>& args) override {
        if (methodName != "postMessage" || args.size() != 3)
            Engine::AndroidBridge::NoSuchMethod(methodName);
        std::printf("[crash report] %s: %s\n", args[0].ToString().c_str(), args[1].ToString().c_str());
        std::fflush(stdout);
        return {};
    }
};

} // namespace

int Runner::Run() {
    namespace fs = std::filesystem;
    fs::path package = fs::absolute(options_.packageDir);
    if (!fs::is_directory(package / "assets" / "assets")) {
        std::fprintf(stderr, "orrin: %s has no assets/assets\n", options_.packageDir.c_str());
        return 2;
    }
    fs::create_directories(options_.dataDir);
    Engine::Application::set_dataPath(package.string());
    // Files of the package are reached as the device reaches its application archive's "assets".
    Engine::Application::set_streamingAssetsPath((package / "assets").string());
    Engine::Application::set_persistentDataPath(fs::absolute(options_.dataDir).string());
    Engine::Application::set_temporaryCachePath(fs::absolute(options_.dataDir).string());
    Engine::Application::set_internetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Engine::Resources::SetDirectory((package / "Resources").string());
    Engine::AndroidBridge::Register("com.quorvel.q274.error.ErrorReport",
                                    std::make_shared<CrashReporterStandIn>());
    auto sdk = std::make_shared<SdkStandIn>();
    Engine::AndroidBridge::Register(SdkStandIn::ANDROID_CLASS, sdk);

    InputScript input =
        options_.inputScript.empty() ? InputScript() : InputScript::Load(options_.inputScript, sdk);
    // The SDK's answers that the script gives are not also given by the stand-in.
    sdk->SetAutomaticInit(!input.AnswersSdkInit());
    sdk->SetAutomaticLogin(!input.AnswersSdkLogin());

    // The start scene, as a device starts with it: the main camera (the one touches pick scene objects
    // through, 10 units in front of the origin and looking at it); "UIRoot", the screen-space overlay
    // canvas over the whole screen that holds the start-up window's parent and the game's UI; the event
    // system whose input module turns touches and clicks into UI events (before the game's update sees
    // the frame); then the start-up component.
    auto camera = Engine::GameObject::Create("Main Camera");
    camera->set_tag("MainCamera");
    camera->get_transform()->set_position(Engine::Vector3(0, 0, -10));
    camera->AddComponent<Engine::Camera>();
    auto uiRoot = Engine::GameObject::Create(
        "UIRoot", {&Engine::RectTransform::StaticType(), &Engine::Canvas::StaticType(),
                   &Engine::CanvasScaler::StaticType(), &Engine::GraphicRaycaster::StaticType()});
    uiRoot->GetComponent<Engine::Canvas>()->set_renderMode(Engine::RenderMode::ScreenSpaceOverlay);
    // The start-up window's parent covers the canvas, so the window lays out over the whole screen.
    auto prepare = Engine::GameObject::Create("Prepare", {&Engine::RectTransform::StaticType()});
    prepare->get_transform()->SetParent(uiRoot->get_transform(), false);
    auto prepareRect = std::static_pointer_cast<Engine::RectTransform>(prepare->get_transform());
    prepareRect->set_anchorMin({0, 0});
    prepareRect->set_anchorMax({1, 1});
    prepareRect->set_sizeDelta({0, 0});
    prepareRect->set_anchoredPosition({0, 0});
    Engine::GameObject::Create(
        "EventSystem", {&Engine::EventSystem::StaticType(), &Engine::StandaloneInputModule::StaticType()});
    Engine::GameObject::Create("Boot")->AddComponent<Boot>();

    // A fixed step runs as fast as the machine allows; otherwise the loop keeps to the frame rate.
    const bool paced = options_.fixedStep <= 0;
    const auto frameTime = std::chrono::duration<double>(paced ? 1.0 / options_.fps : options_.fixedStep);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; options_.frames == 0 || frame < options_.frames; ++frame) {
        if (Engine::Application::get_quitRequested())
            break;
        // What the user does reaches the game as the engine's input would: a failure is logged.
        try {
            input.Apply(frame);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
        if (Engine::Application::get_quitRequested())
            break;
        Engine::Application::RunFrame(static_cast<float>(frameTime.count()));
        ShowWindow();
        if (paced) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(next);
        }
    }
    bool started = Game::IsInit();
    Engine::PlayerLoop::Quit();
    // Nothing of the scene may outlive the engine's own tables.
    Engine::PlayerLoop::Reset();
    if (started && !failed_)
        std::printf("orrin: the game ran and quit\n");
    else
        std::printf("orrin: %s\n",
                    failed_ ? "the start-up stopped at a message box" : "the game did not start");
    return started && !failed_ ? 0 : 1;
}

void Runner::ShowWindow() {
    auto window = PrepareWindow::Instance();
    if (!window)
        return;
    if (window->PromptText && window->PromptText->get_text() != shownPrompt_) {
        shownPrompt_ = window->PromptText->get_text();
        std::printf("[start-up] %s\n", shownPrompt_.c_str());
    }
    if (window->ProgressGo && window->ProgressGo->get_activeSelf() && window->ProgressSliderText &&
        window->ProgressSliderText->get_text() != shownProgress_) {
        shownProgress_ = window->ProgressSliderText->get_text();
        std::printf("[start-up] progress %s\n", shownProgress_.c_str());
    }
    bool notice = window->NoticePanel && window->NoticePanel->get_activeSelf();
    if (notice && !noticeShown_)
        std::printf("[start-up] notice: %s\n", window->NoticeContent->get_text().c_str());
    noticeShown_ = notice;
    bool box = window->MessageBoxPanel && window->MessageBoxPanel->get_activeSelf();
    if (box && !boxShown_) {
        std::printf("[start-up] message: %s\n", window->MessageBoxContent->get_text().c_str());
        failed_ = failed_ || !Game::IsInit();
    }
    boxShown_ = box;
    std::fflush(stdout);
    if (!options_.autoConfirm)
        return;
    // A click is dispatched by the engine's UI, which logs what a listener throws and goes on.
    try {
        if (notice)
            window->NoticeButton->Press();
        else if (box)
            window->MessageBoxButton->Press();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

} // namespace Orrin
