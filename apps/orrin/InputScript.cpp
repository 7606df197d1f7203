#include "InputScript.h"

#include "SdkStandIn.h"

#include "Console/ScriptConsole.h"

#include "Engine/Application.h"
#include "Engine/Button.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/KeyCode.h"
#include "Engine/PlayerLoop.h"
#include "Engine/Touch.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace Orrin {

namespace {

[[noreturn]] void Bad(const std::filesystem::path& path, int line, const std::string& why) {
    throw Runtime::Exception(Runtime::Format("{0}:{1}: {2}", path.string(), line, why),
                             Runtime::ExceptionKind::Format);
}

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

} // namespace

InputScript InputScript::Load(const std::filesystem::path& path, std::shared_ptr<SdkStandIn> sdk) {
    std::ifstream in(path);
    if (!in)
        throw Runtime::Exception(Runtime::Format("Could not open the input script '{0}'.", path.string()),
                                 Runtime::ExceptionKind::FileNotFound);
    InputScript script;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (auto hash = text.find('#'); hash != std::string::npos)
            text.resize(hash);
        std::istringstream line(text);
        int frame = 0;
        std::string command;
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
            script.actions_.emplace(frame, [touch, fingers = script.fingers_]() mutable {
                auto held = fingers->down.find(touch.fingerId);
                if (held != fingers->down.end())
                    touch.deltaPosition = touch.position - held->second.position;
                if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)
                    fingers->down.erase(touch.fingerId);
                else
                    fingers->down[touch.fingerId] = touch;
                fingers->reported.insert(touch.fingerId);
                Engine::Input::InjectTouch(touch);
            });
        } else if (command == "key") {
            // A key's name may be several words ("left alt"); the last word is the state.
            std::vector<std::string> words;
            for (std::string word; line >> word;)
                words.push_back(word);
            std::string state = words.empty() ? std::string() : words.back();
            if (words.size() < 2 || (state != "down" && state != "up"))
                Bad(path, number, "key <key name> <down|up>");
            std::string name = words[0];
            for (size_t i = 1; i + 1 < words.size(); ++i)
                name += " " + words[i];
            auto key = Engine::KeyCodeFromName(name);
            if (!key)
                Bad(path, number, "no key is named '" + name + "'");
            script.actions_.emplace(
                frame, [key = *key, held = state == "down"] { Engine::Input::SetKey(key, held); });
        } else if (command == "click") {
            std::string target;
            std::getline(line >> std::ws, target);
            if (target.empty())
                Bad(path, number, "click <scene object path>");
            script.actions_.emplace(frame, [target] {
                auto go = Engine::GameObject::Find(target);
                auto button = go ? go->GetComponent<Engine::Button>() : nullptr;
                if (!button)
                    throw Runtime::Exception(Runtime::Format("No button to click at '{0}'.", target),
                                             Runtime::ExceptionKind::InvalidOperation);
                button->Press();
            });
        } else if (command == "console") {
            std::string content;
            std::getline(line >> std::ws, content);
            script.hasConsoleLines_ = true;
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
                script.answersSdkInit_ = true;
                script.actions_.emplace(frame, [sdk] { sdk->ReportInit(); });
            } else if (what == "login" && (line >> answer) && (answer == "success" || answer == "failure")) {
                script.answersSdkLogin_ = true;
                script.actions_.emplace(frame, [sdk, ok = answer == "success"] { sdk->ReportLogin(ok); });
            } else if (what == "logout") {
                script.actions_.emplace(frame, [sdk] { sdk->ReportLogout(); });
            } else {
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

void InputScript::Apply(int frame) const {
    fingers_->reported.clear();
    auto [first, last] = actions_.equal_range(frame);
    for (auto it = first; it != last; ++it)
        it->second();
    // A finger the frame's lines leave alone is still down where it was.
    for (auto& [id, touch] : fingers_->down) {
        if (fingers_->reported.contains(id))
            continue;
        touch.phase = Engine::TouchPhase::Stationary;
        touch.deltaPosition = {};
        Engine::Input::InjectTouch(touch);
    }
}

} // namespace Orrin
