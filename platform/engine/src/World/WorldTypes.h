#pragma once

namespace Engine {

// Makes the world's component types (rendering, cameras, physics) and asset kinds (materials) known to
// templates and asset loading. Safe to call any number of times.
void RegisterWorldTypes();

} // namespace Engine
