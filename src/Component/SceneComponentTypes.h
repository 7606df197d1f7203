#pragma once

namespace Orrin {

// Makes the host's scene components known to the engine, so that templates can name them and scripts can
// add them by type. Call once before the first template is read; later calls do nothing.
class SceneComponentTypes {
public:
    SceneComponentTypes() = delete;

    static void Register();
};

} // namespace Orrin
