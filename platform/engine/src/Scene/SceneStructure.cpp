#include "Engine/Scene/SceneStructure.h"

namespace Engine {

// Defined once, so every part of the program counts the same changes.
std::uint64_t SceneStructure::version_ = 1;

} // namespace Engine
