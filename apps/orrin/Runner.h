#pragma once

#include "Engine/Core/NetworkReachability.h"

#include <filesystem>
#include <string>

namespace Orrin {

// Runs a game headless: the engine with its paths set for the game's folder, the start-up component,
// and the frame loop until the game quits or the frame budget is spent. The start-up window is shown on
// standard output; with auto-confirm its buttons are pressed as a user would. The exit code says
// whether the game started and ran.
class Runner {
public:
    struct Options {
        std::filesystem::path packageDir; // the application's read-only data
        std::filesystem::path dataDir;    // persistent data; a cache folder is made inside it
        int frames = 600;                 // 0: until the game quits
        float fps = 60;
        float fixedStep = 0; // seconds per frame without pacing; 0 keeps to the frame rate
        bool autoConfirm = false;
        std::filesystem::path inputScript; // what the user does, by frame; none when empty
        bool console = false;              // the developer console on the terminal
        Engine::NetworkReachability network = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    };

    explicit Runner(Options options) : options_(std::move(options)) {}
    // The exit code: 0 when the game started and ran, 1 when the start-up stopped at a message box or
    // the game cannot start, whose cause is then the last line printed.
    int Run();

private:
    void ShowWindow();

    Options options_;
    std::string shownPrompt_;
    std::string shownProgress_;
    bool noticeShown_ = false;
    bool boxShown_ = false;
    bool failed_ = false;
    bool unanswered_ = false; // a box was shown that nothing could answer
    std::string boxMessage_;  // the last message box shown before the game started
};

} // namespace Orrin
