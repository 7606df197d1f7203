#include "Runner.h"

#include "Boot.h"
#include "Console/ScriptConsole.h"
#include "Foundation/Diagnostics.h"
#include "Game.h"
#include "InputScript.h"
#include "Prepare/UI/PrepareWindow.h"
#include "Sandbox/SandboxComponentTypes.h"
#include "SdkStandIn.h"

#include "Engine/Android/AndroidBridge.h"
#include "Engine/Android/AndroidJavaStandIn.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/NetworkReachability.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/StandaloneInputModule.h"

#include "Runtime/Exception.h"
#include "Runtime/TextEncoding.h"
#include "Terminal/ConsolePort.h"
#include "Terminal/ScriptedConsolePort.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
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

// The cause of a failure, with the causes it wraps: "what: why".
std::string CauseOf(std::exception_ptr failure) {
    std::string text;
    while (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            std::string message = Diagnostics::MessageOf(e);
            if (!message.empty() && text.find(message) == std::string::npos)
                text += (text.empty() ? "" : ": ") + message;
            auto* own = dynamic_cast<const Runtime::Exception*>(&e);
            failure = own ? own->InnerException() : nullptr;
        } catch (...) {
            text += text.empty() ? "unknown exception" : "";
            failure = nullptr;
        }
    }
    return text;
}

// The data directory is made and tried with a file before anything starts, so a directory the game
// could never install into ends the run at once with the reason.
void PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw Runtime::Exception(
            Runtime::Format("the data directory {0} cannot be created: {1}", dir.string(), ec.message()),
            Runtime::ExceptionKind::IO);
    std::string probe = (dir / ".orrin-probe-XXXXXX").string();
    int fd = mkstemp(probe.data());
    if (fd < 0)
        throw Runtime::Exception(Runtime::Format("the data directory {0} cannot be written: {1}",
                                                 dir.string(), std::strerror(errno)),
                                 Runtime::ExceptionKind::IO);
    ::close(fd);
    ::unlink(probe.c_str());
}

// A zip archive begins with a local file header, or with the end record when it is empty.
bool LooksLikeZip(const std::filesystem::path& path) {
    char magic[4] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    size_t n = std::fread(magic, 1, sizeof magic, file);
    std::fclose(file);
    return n == 4 && magic[0] == 'P' && magic[1] == 'K' &&
           ((magic[2] == 3 && magic[3] == 4) || (magic[2] == 5 && magic[3] == 6));
}

// What the scripted console wrote while a line of the input script ran, as lines for standard output:
// the prompts dropped, code page 936 back to UTF-8.
void PrintConsoleOutput(const std::string& written) {
    std::string text = Runtime::TextEncoding::Cp936ToUtf8(written);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() + 1 : end + 1;
        while (!line.empty() && (line.back() == '\r'))
            line.pop_back();
        size_t first = line.find_first_not_of('>');
        if (first == std::string::npos)
            continue;
        std::printf("[console] %s\n", line.c_str() + first);
    }
}

} // namespace

int Runner::Run() {
    namespace fs = std::filesystem;
    fs::path package = fs::absolute(options_.packageDir).lexically_normal();
    // A package that is one zip archive is read in place, as a device reads its application package.
    const bool archive = fs::is_regular_file(package);
    if (archive ? !LooksLikeZip(package) : !fs::is_directory(package / "assets" / "assets")) {
        std::fprintf(stderr, "orrin: %s is neither a directory with assets/assets nor a zip archive\n",
                     options_.packageDir.c_str());
        return 2;
    }
    PrepareDataDir(options_.dataDir);
    Engine::Application::set_dataPath(package.string());
    // Files of the package are reached as the device reaches its application archive's "assets".
    Engine::Application::set_streamingAssetsPath((package / "assets").string());
    Engine::Application::set_persistentDataPath(fs::absolute(options_.dataDir).string());
    Engine::Application::set_temporaryCachePath(fs::absolute(options_.dataDir).string());
    Engine::Application::set_internetReachability(options_.network);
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
    // The world map's sample component joins the host's scene components, for templates that carry it.
    SandboxComponentTypes::Register();
    auto boot = Engine::GameObject::Create("Boot")->AddComponent<Boot>();

    // The developer console: on the terminal when asked for. Otherwise the input script's console lines
    // are typed at a scripted console, read by the console's own reader as a developer's would be, and
    // what the console answers them is printed.
    std::unique_ptr<Terminal::ScriptedConsolePort> scripted;
    // The console and its reader stop before the port they read goes, however the run ends.
    struct ConsoleSession {
        ~ConsoleSession() {
            ScriptConsole::Shutdown();
            Terminal::ConsolePort::SetCurrent(nullptr);
        }
    } consoleSession;
    bool typed = false;
    if (options_.console) {
        ScriptConsole::Init();
    } else if (input.HasConsoleLines()) {
        scripted = std::make_unique<Terminal::ScriptedConsolePort>();
        Terminal::ConsolePort::SetCurrent(scripted.get());
        ScriptConsole::Init();
    }
    // A console that failed to start has reported why; its lines then run as they are typed.
    if (scripted && ScriptConsole::IsRunning()) {
        scripted->WaitForReads(1);
        input.SetConsole([&scripted, &typed](const std::string& line) {
            int reads = scripted->ReadsStarted();
            scripted->Type(Runtime::TextEncoding::Utf8ToCp936(line + "\n"));
            // Once the reader asks for the next line, this one waits on the main thread's queue, which
            // the frame about to run drains.
            scripted->WaitForReads(reads + 1);
            typed = true;
        });
    }
    std::exception_ptr failure;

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
        if (scripted) {
            if (typed)
                PrintConsoleOutput(scripted->WrittenText());
            scripted->ClearWritten();
            typed = false;
        }
        // Nothing else can happen once the start-up has failed for good.
        if (boot && (failure = boot->StartupFailure()))
            break;
        // Nor when a box waits that nobody can answer: no --yes and no input script to click it.
        if ((boxShown_ || noticeShown_) && !Game::IsInit() && !options_.autoConfirm && input.Empty()) {
            unanswered_ = true;
            break;
        }
        if (paced) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
            std::this_thread::sleep_until(next);
        }
    }
    bool started = Game::IsInit();
    ScriptConsole::Shutdown();
    Engine::PlayerLoop::Quit();
    // Nothing of the scene may outlive the engine's own tables.
    Engine::PlayerLoop::Reset();
    std::fflush(stdout);
    if (failure) {
        std::fprintf(stderr, "orrin: the game cannot start: %s\n", CauseOf(failure).c_str());
        return 1;
    }
    // A box that the game started after was answered, such as the size confirmation of a patch.
    if (started)
        std::printf("orrin: the game ran and quit\n");
    else if (unanswered_ && !boxShown_)
        std::printf("orrin: the start-up waits at the notice, which nothing confirms (--yes or an input "
                    "script would)\n");
    else if (unanswered_)
        std::printf("orrin: the start-up waits at a message box that nothing answers (--yes or an input "
                    "script would): %s\n",
                    boxMessage_.c_str());
    else if (failed_)
        std::printf("orrin: the start-up stopped at a message box: %s\n", boxMessage_.c_str());
    else
        std::printf("orrin: the game did not start\n");
    return started ? 0 : 1;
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
        if (!Game::IsInit()) {
            failed_ = true;
            boxMessage_ = window->MessageBoxContent->get_text();
        }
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
