#pragma once

namespace Orrin {

// The running tweens, advanced once per frame.
class Tween {
public:
    Tween() = delete;

    static void Init();
    static void Update(float deltaTime);
    static void Shutdown();
};

} // namespace Orrin
