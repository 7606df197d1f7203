#pragma once

namespace Engine {

// Makes the 3D colliders known to templates, with their property readers.
void RegisterPhysicsTypes();

} // namespace Engine
