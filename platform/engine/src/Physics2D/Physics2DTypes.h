#pragma once

namespace Engine {

// Makes the 2D colliders known to templates, with their property readers.
void RegisterPhysics2DTypes();

} // namespace Engine
