/*
 * Registers the resolution struct's type and formats a value as, for example, 1280 x 720 @ 60Hz.
 */
#include "Engine/Services/Resolution.h"

ORRIN_DEFINE_TYPE(Engine::Resolution, "Resolution", Runtime::TypeKind::Struct)

namespace Engine {

std::string Resolution::ToString() const {
    return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) +
           "Hz";
}

} // namespace Engine
