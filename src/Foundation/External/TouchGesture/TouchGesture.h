#pragma once

namespace Orrin {

// Turns the engine's touches into the scripts' gesture events.
class TouchGesture {
public:
    TouchGesture() = delete;

    static void Init();
    static void Update();
    static void Shutdown();
};

} // namespace Orrin
