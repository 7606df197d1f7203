#pragma once

namespace Engine {

// Makes the navigation components known to templates and to lookups by type, with their readers.
void RegisterNavigationTypes();

} // namespace Engine
