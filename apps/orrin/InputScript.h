#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orrin {

// What a user does to a running game, by frame number, read from a text file of lines
// "<frame> <command> [arguments]" ('#' starts a comment):
//   touch <finger> <x> <y> <began|moved|stationary|ended|canceled>
//   key <key name> <down|up>
//   click <scene object path>          presses the button on that object
//   console <text>                     a line typed at the developer console
//   pause | resume | quit
class InputScript {
public:
    // Raises with the file's name and the line's number for a line it cannot read.
    static InputScript Load(const std::filesystem::path& path);

    // Carries out the commands of `frame`, before the engine runs it.
    void Apply(int frame) const;
    bool Empty() const noexcept { return actions_.empty(); }

private:
    std::multimap<int, std::function<void()>> actions_;
};

} // namespace Orrin
