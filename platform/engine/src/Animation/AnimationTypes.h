#pragma once

namespace Engine {

// Makes the animator known to templates and AddComponent, and clips and controllers known as asset
// kinds. Safe to call any number of times.
void RegisterAnimationTypes();

} // namespace Engine
