#pragma once

namespace Engine {

// Makes the canvas UI's components known to scene-object templates, with their property readers.
void RegisterUiTypes();

} // namespace Engine
