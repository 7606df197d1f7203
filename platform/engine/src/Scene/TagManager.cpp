/*
 * Keeps the process-wide list of known tags, which starts with the built-in names and can grow
 * through Add.
 */
#include "Engine/Scene/TagManager.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Engine {

namespace {

std::vector<std::string> BuiltIn() {
    return {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
}

// Filled on first use, so it does not depend on the initialization order of other globals.
std::vector<std::string>& Tags() {
    static std::vector<std::string> tags = BuiltIn();
    return tags;
}

} // namespace

bool TagManager::IsDefined(std::string_view tag) {
    auto& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void TagManager::Add(std::string_view tag) {
    if (tag.empty())
        throw Runtime::Exception("A tag cannot be empty.", Runtime::ExceptionKind::Argument);
    // Adding a known tag again changes nothing, so the list holds no duplicates.
    if (!IsDefined(tag))
        Tags().emplace_back(tag);
}

// Returns a copy; changing it does not define a tag.
std::vector<std::string> TagManager::GetTags() {
    return Tags();
}

// Drops the added tags and restores the built-in ones.
void TagManager::Reset() {
    Tags() = BuiltIn();
}

void TagManager::CheckDefined(std::string_view tag) {
    if (!IsDefined(tag))
        throw Runtime::Exception(Runtime::Format("Tag: {0} is not defined.", tag),
                                 Runtime::ExceptionKind::Argument);
}

} // namespace Engine
