#pragma once

#include "Engine/Services/Touch.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Orrin {

class SdkStandIn;

// What a user does to a running game, by frame number, read from a text file of lines
// "<frame> <command> [arguments]" ('#' starts a comment):
//   touch <finger> <x> <y> <began|moved|stationary|ended|canceled>
//                                      a finger that has begun stays down, reported as stationary in
//                                      the frames between its lines, until it ends or is canceled
//   key <key name> <down|up>             the name may be several words ("left alt")
//   click <scene object path>          a finger taps the object where it is on the screen: down in this
//                                      frame, up in the next, through the UI's input module as any tap
//   drag <x0> <y0> <x1> <y1> [frames]  a finger goes down at the first point, moves to the second in
//                                      even steps over the frames (default 4) and lifts in the next
//   scroll <x> <y> <dx> <dy>           the mouse at the point turns its wheel by the delta
//   console <text>                     a line typed at the developer console
//   pause | resume | quit
//   sdk init                           the publisher SDK reports its initialisation
//   sdk login <success|failure>        the SDK answers the login the game asked for
//   sdk logout                         the SDK reports that the player logged out
// A script that gives the SDK's initialisation or login answers takes them over from the stand-in.
class InputScript {
public:
    // Raises with the file's name and the line's number for a line it cannot read. The "sdk" lines
    // speak through `sdk`.
    static InputScript Load(const std::filesystem::path& path, std::shared_ptr<SdkStandIn> sdk = nullptr);

    // Carries out the commands of `frame`, before the engine runs it.
    void Apply(int frame) const;
    bool Empty() const noexcept { return actions_.empty(); }
    bool AnswersSdkInit() const noexcept { return answersSdkInit_; }
    bool AnswersSdkLogin() const noexcept { return answersSdkLogin_; }
    bool HasConsoleLines() const noexcept { return hasConsoleLines_; }
    // Where the console lines go; without one they run as lines of the developer console, on the main
    // thread, when their frame comes.
    void SetConsole(std::function<void(const std::string& line)> console) { *console_ = std::move(console); }

private:
    // The fingers that are down, as the device last reported them.
    struct Fingers {
        std::map<int, Engine::Touch> down;
        std::set<int> reported; // the fingers the current frame's lines have reported
    };

    // Reports a finger as the device would: its move from where it was, down until it ends.
    static void Report(Fingers& fingers, Engine::Touch touch);
    // The lowest finger number that is not down.
    static int FreeFinger(const Fingers& fingers);

    std::multimap<int, std::function<void()>> actions_;
    std::shared_ptr<Fingers> fingers_ = std::make_shared<Fingers>();
    bool answersSdkInit_ = false;
    bool answersSdkLogin_ = false;
    bool hasConsoleLines_ = false;
    std::shared_ptr<std::function<void(const std::string&)>> console_ =
        std::make_shared<std::function<void(const std::string&)>>();
};

} // namespace Orrin
