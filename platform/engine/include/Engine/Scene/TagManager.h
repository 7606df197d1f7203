#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's tags. The engine's own ("Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera",
// "Player", "GameController") are always defined; runners, tests and asset loads add the others.
class TagManager {
public:
    static bool IsDefined(std::string_view tag);
    static void Add(std::string_view tag);
    static std::vector<std::string> GetTags();
    // Back to the engine's own tags.
    static void Reset();
    // Raises "Tag: {0} is not defined." for an unknown tag.
    static void CheckDefined(std::string_view tag);
};

} // namespace Engine
