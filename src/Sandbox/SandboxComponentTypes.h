#pragma once

namespace Orrin {

// Makes the world map's scene components known to templates (TestGridMap). Idempotent; a runner calls it
// before its first template is read.
class SandboxComponentTypes {
public:
    SandboxComponentTypes() = delete;

    static void Register();
};

} // namespace Orrin
