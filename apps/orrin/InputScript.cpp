/*
 * Reads a text script of input timed by frame numbers and plays it into the engine. Load checks
 * each command's form and stores closures in actions_ under the frames they belong to; Apply runs
 * those of one frame. Touches pass through Report, which records in the shared fingers_ state who
 * is down, so that FreeFinger can choose an unused id and Apply can keep idle fingers present. A
 * malformed command fails on loading, but a click's target is looked up only when its frame runs.
 */
#include "InputScript.h"

#include "SdkStandIn.h"

#include "Console/ScriptConsole.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Core/Application.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/KeyCode.h"
#include "Engine/Services/Touch.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace Orrin {

namespace {

// Does not return, so callers may go on as if their test had passed. The text begins like
// "demo.txt:3: ", with the script's path and line.
[[noreturn]] void Bad(const std::filesystem::path& path, int line, const std::string& why) {
    throw Runtime::Exception(Runtime::Format("{0}:{1}: {2}", path.string(), line, why),
                             Runtime::ExceptionKind::Format);
}

// Names must match exactly, in lower case. The path and line serve only the error message.
Engine::TouchPhase PhaseNamed(const std::string& name, const std::filesystem::path& path, int line) {
    static const std::map<std::string, Engine::TouchPhase> phases = {
        {"began", Engine::TouchPhase::Began},
        {"moved", Engine::TouchPhase::Moved},
        {"stationary", Engine::TouchPhase::Stationary},
        {"ended", Engine::TouchPhase::Ended},
        {"canceled", Engine::TouchPhase::Canceled}};
    auto it = phases.find(name);
    if (it == phases.end())
        Bad(path, line, "a touch phase is began, moved, stationary, ended or canceled");
    return it->second;
}

// The delta is left alone, because Report works it out from the finger's last position.
Engine::Touch Finger(int id, Engine::Vector2 position, Engine::TouchPhase phase) {
    Engine::Touch touch;
    touch.fingerId = id;
    touch.position = touch.rawPosition = position;
    touch.phase = phase;
    touch.tapCount = 1;
    return touch;
}

// Where the object shows on the screen: the centre of a UI rectangle as its canvas shows it, or the
// position of any other object through the main camera.
Engine::Vector2 ScreenPositionOf(const Engine::GameObject& go) {
    const auto& transform = go.get_transform();
    auto* rect = dynamic_cast<const Engine::RectTransform*>(transform.get());
    if (!rect) {
        auto camera = Engine::Camera::get_main();
        if (!camera)
            throw Runtime::Exception(Runtime::Format("No camera shows '{0}'.", go.get_name()),
                                     Runtime::ExceptionKind::InvalidOperation);
        // The screen point's depth is dropped, as a touch has only x and y.
        Engine::Vector3 p = camera->WorldToScreenPoint(transform->get_position());
        return {p.x, p.y};
    }
    // The rectangle is in the object's own space: one from (0, 0) to (100, 40) has its centre at
    // (50, 20), which TransformPoint then takes to the world.
    Engine::Vector2 centre = rect->get_rect().get_center();
    Engine::Vector3 world = rect->TransformPoint({centre.x, centre.y, 0});
    // The static cast holds because the search was for the Canvas type. The result may be null,
    // and the camera then stays null.
    auto canvas = std::static_pointer_cast<Engine::Canvas>(
        go.get_transform()->GetComponentInParent(Engine::Canvas::StaticType()));
    const Engine::Camera* camera = nullptr;
    // The root canvas decides, even for an object under a nested one. An overlay canvas is
    // converted with a null camera; the other modes use the canvas's own camera or, failing that,
    // the main one.
    if (canvas && canvas->get_rootCanvas()->get_renderMode() != Engine::RenderMode::ScreenSpaceOverlay) {
        camera = canvas->get_rootCanvas()->get_worldCamera().get();
        if (!camera)
            camera = Engine::Camera::get_main().get();
    }
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
}

} // namespace

// The sdk may be null as long as the script has no sdk line.
InputScript InputScript::Load(const std::filesystem::path& path, std::shared_ptr<SdkStandIn> sdk) {
    std::ifstream in(path);
    if (!in)
        throw Runtime::Exception(Runtime::Format("Could not open the input script '{0}'.", path.string()),
                                 Runtime::ExceptionKind::FileNotFound);
    InputScript script;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // Everything from the first # on is cut, wherever it stands, so neither an object path nor
        // console text can contain one.
        if (auto hash = text.find('#'); hash != std::string::npos)
            text.resize(hash);
        std::istringstream line(text);
        int frame = 0;
        std::string command;
        // A line that does not begin with a number is skipped, which is how blank and comment
        // lines pass.
        if (!(line >> frame))
            continue;
        if (frame < 0 || !(line >> command))
            Bad(path, number, "a line is a frame number and a command");
        if (command == "touch") {
            Engine::Touch touch;
            std::string phase;
            if (!(line >> touch.fingerId >> touch.position.x >> touch.position.y >> phase))
                Bad(path, number, "touch <finger> <x> <y> <phase>");
            touch.rawPosition = touch.position;
            touch.phase = PhaseNamed(phase, path, number);
            touch.tapCount = 1;
            // The closure captures a copy of the fingers_ pointer and not the script, which is
            // returned by value, so all touch actions work on the same state.
            script.actions_.emplace(frame, [touch, fingers = script.fingers_] { Report(*fingers, touch); });
        } else if (command == "key") {
            // A key's name may be several words ("left alt"); the last word is the state.
            std::vector<std::string> words;
            for (std::string word; line >> word;)
                words.push_back(word);
            std::string state = words.empty() ? std::string() : words.back();
            if (words.size() < 2 || (state != "down" && state != "up"))
                Bad(path, number, "key <key name> <down|up>");
            std::string name = words[0];
            // The bound leaves out the last word, the state. For "left alt down", the name starts
            // as "left", gains " alt" and stops there.
            for (size_t i = 1; i + 1 < words.size(); ++i)
                name += " " + words[i];
            auto key = Engine::KeyCodeFromName(name);
            // The name is resolved on loading, so an unknown key is reported with its line before
            // any frame runs.
            if (!key)
                Bad(path, number, "no key is named '" + name + "'");
            script.actions_.emplace(
                frame, [key = *key, held = state == "down"] { Engine::Input::SetKey(key, held); });
        } else if (command == "click") {
            std::string target;
            // Taking the rest of the line lets an object's path contain blanks.
            std::getline(line >> std::ws, target);
            if (target.empty())
                Bad(path, number, "click <scene object path>");
            // The finger and where it went down, chosen when the tap begins.
            auto tap = std::make_shared<Engine::Touch>();
            // The object is found and measured when the frame runs, as it may not exist, or may
            // stand elsewhere, when the script is loaded.
            script.actions_.emplace(frame, [target, tap, fingers = script.fingers_] {
                auto go = Engine::GameObject::Find(target);
                if (!go)
                    throw Runtime::Exception(Runtime::Format("No scene object to click at '{0}'.", target),
                                             Runtime::ExceptionKind::InvalidOperation);
                *tap = Finger(FreeFinger(*fingers), ScreenPositionOf(*go), Engine::TouchPhase::Began);
                Report(*fingers, *tap);
            });
            // The lift comes one frame later and uses the shared tap, so it has the same finger
            // and position even if the object has moved or gone.
            script.actions_.emplace(frame + 1, [tap, fingers = script.fingers_] {
                if (tap->phase != Engine::TouchPhase::Began)
                    return;
                // Once this is set, running the action again reports nothing until a new tap
                // begins.
                tap->phase = Engine::TouchPhase::Ended;
                Report(*fingers, *tap);
            });
        } else if (command == "drag") {
            Engine::Vector2 from, to;
            int steps = 4;
            std::string frames;
            if (!(line >> from.x >> from.y >> to.x >> to.y))
                Bad(path, number, "drag <x0> <y0> <x1> <y1> [frames]");
            if (line >> frames) {
                char* end = nullptr;
                long parsed = std::strtol(frames.c_str(), &end, 10);
                // The number must fill the whole word: "10x" leaves end at the x and is refused.
                // With no word at all, the drag keeps its 4 steps.
                if (*end != '\0' || parsed < 1 || parsed > 10000)
                    Bad(path, number, "a drag takes 1 to 10000 frames");
                steps = static_cast<int>(parsed);
            }
            // The finger is chosen when the drag begins, and the later actions read it through
            // this shared pointer.
            auto finger = std::make_shared<int>(0);
            script.actions_.emplace(frame, [from, finger, fingers = script.fingers_] {
                *finger = FreeFinger(*fingers);
                Report(*fingers, Finger(*finger, from, Engine::TouchPhase::Began));
            });
            // A drag at frame 10 from x 0 to 100 in 4 steps goes down at frame 10, moves to 25,
            // 50, 75 and 100 in frames 11 to 14, and lifts in frame 15.
            for (int step = 1; step <= steps; ++step) {
                Engine::Vector2 at =
                    Engine::Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
                script.actions_.emplace(frame + step, [at, finger, fingers = script.fingers_] {
                    Report(*fingers, Finger(*finger, at, Engine::TouchPhase::Moved));
                });
            }
            script.actions_.emplace(frame + steps + 1, [to, finger, fingers = script.fingers_] {
                Report(*fingers, Finger(*finger, to, Engine::TouchPhase::Ended));
            });
        } else if (command == "scroll") {
            Engine::Vector2 at, delta;
            if (!(line >> at.x >> at.y >> delta.x >> delta.y))
                Bad(path, number, "scroll <x> <y> <dx> <dy>");
            script.actions_.emplace(frame, [at, delta] {
                Engine::Input::SetMousePosition({at.x, at.y, 0});
                Engine::Input::SetMouseScrollDelta(delta);
            });
        } else if (command == "console") {
            std::string content;
            std::getline(line >> std::ws, content);
            script.hasConsoleLines_ = true;
            // The console handler is looked up when the action runs, so one set after loading is
            // still used. Without one, the text goes to ScriptConsole.
            script.actions_.emplace(frame, [content, console = script.console_] {
                if (*console)
                    (*console)(content);
                else
                    ScriptConsole::OnConsoleInput(content);
            });
        } else if (command == "pause" || command == "resume") {
            script.actions_.emplace(frame,
                                    [paused = command == "pause"] { Engine::PlayerLoop::SetPaused(paused); });
        } else if (command == "sdk") {
            std::string what, answer;
            line >> what;
            if (!sdk)
                Bad(path, number, "there is no SDK to speak for");
            if (what == "init") {
                // The flag is set while loading, so it is known before the first frame that the
                // script will answer the init itself. The login flag works the same way.
                script.answersSdkInit_ = true;
                script.actions_.emplace(frame, [sdk] { sdk->ReportInit(); });
            } else if (what == "login" && (line >> answer) && (answer == "success" || answer == "failure")) {
                script.answersSdkLogin_ = true;
                script.actions_.emplace(frame, [sdk, ok = answer == "success"] { sdk->ReportLogin(ok); });
            } else if (what == "logout") {
                script.actions_.emplace(frame, [sdk] { sdk->ReportLogout(); });
            } else {
                // A login without a valid answer lands here too, as its branch requires success or
                // failure.
                Bad(path, number, "sdk init, sdk login <success|failure> or sdk logout");
            }
        } else if (command == "quit") {
            script.actions_.emplace(frame, [] { Engine::Application::Quit(); });
        } else {
            Bad(path, number, "unknown command '" + command + "'");
        }
    }
    return script;
}

void InputScript::Report(Fingers& fingers, Engine::Touch touch) {
    // The lookup must come before the finger's entry is replaced, or the delta would be zero. A
    // finger held at (10, 10) and now at (30, 15) gets a delta of (20, 5); one not yet down keeps
    // the delta it came with.
    auto held = fingers.down.find(touch.fingerId);
    if (held != fingers.down.end())
        touch.deltaPosition = touch.position - held->second.position;
    // Erasing a lifted finger frees its id for FreeFinger and keeps Apply from repeating it as
    // stationary.
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)
        fingers.down.erase(touch.fingerId);
    else
        fingers.down[touch.fingerId] = touch;
    fingers.reported.insert(touch.fingerId);
    Engine::Input::InjectTouch(touch);
}

int InputScript::FreeFinger(const Fingers& fingers) {
    // Gives the lowest id not in use: with 0 and 2 down, the result is 1.
    int finger = 0;
    while (fingers.down.contains(finger))
        ++finger;
    return finger;
}

// Actions run only for exactly this frame number, so a caller that leaves out a number leaves out
// its actions. The method is const, yet it changes the finger state behind fingers_.
void InputScript::Apply(int frame) const {
    // The set must hold only this frame's touches; an entry left from the last frame would
    // suppress a finger's stationary touch.
    fingers_->reported.clear();
    auto [first, last] = actions_.equal_range(frame);
    for (auto it = first; it != last; ++it)
        it->second();
    // A finger the frame's lines leave alone is still down where it was.
    for (auto& [id, touch] : fingers_->down) {
        if (fingers_->reported.contains(id))
            continue;
        // The stored touch is changed in place and keeps its position, so the next move's delta is
        // still measured from there.
        touch.phase = Engine::TouchPhase::Stationary;
        touch.deltaPosition = {};
        Engine::Input::InjectTouch(touch);
    }
}

} // namespace Orrin
