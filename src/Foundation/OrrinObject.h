#pragma once

#include "Engine/Scene/Object.h"

#include <memory>

namespace Orrin {

// The system's road to destroying engine objects (the start-up window, the world map and its renderers,
// and scripts through the binding).
class OrrinObject {
public:
    OrrinObject() = delete;

    // Asks the engine to destroy the object, at the end of the frame as the engine does.
    static void Destroy(const std::shared_ptr<Engine::Object>& ob);
};

} // namespace Orrin
