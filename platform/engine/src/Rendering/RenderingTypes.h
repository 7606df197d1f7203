#pragma once

namespace Engine {

// Makes the rendering components known to templates (with their property readers) and materials known
// as an asset kind. Safe to call any number of times.
void RegisterRenderingTypes();

} // namespace Engine
