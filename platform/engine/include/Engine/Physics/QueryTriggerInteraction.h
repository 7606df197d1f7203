#pragma once

namespace Engine {

// Whether a physics query reports trigger colliders: as the physics settings say, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace Engine
