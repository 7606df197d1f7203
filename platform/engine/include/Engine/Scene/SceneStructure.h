#pragma once

#include <cstdint>

namespace Engine {

// A count of changes to the scene's structure: which objects sit below which, in which order, with which
// components, and which of them are active, enabled and awake. What is derived from the structure alone
// (a canvas's drawing order) is kept while the count stays the same.
class SceneStructure {
public:
    static std::uint64_t Version() noexcept { return version_; }
    static void Changed() noexcept { ++version_; }

private:
    static std::uint64_t version_;
};

} // namespace Engine
