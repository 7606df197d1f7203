#pragma once

namespace Engine {

// Makes the world's component types (rendering, cameras, physics) and asset kinds (materials) known to
// templates and asset loading. Safe to call any number of times.
void RegisterWorldTypes();

// The world's settings back to their defaults: the physics settings and 2D layer matrix, the global shader
// values and the camera callbacks. Part of the engine's one-call reset; scene objects go before.
void ResetWorldState();

} // namespace Engine
