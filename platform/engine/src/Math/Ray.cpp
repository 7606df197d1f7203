/*
 * Formats a ray as text, with its origin first and then direction.
 */
#include "Engine/Math/Ray.h"

ORRIN_DEFINE_TYPE(Engine::Ray, "Ray", Runtime::TypeKind::Math)

namespace Engine {

std::string Ray::ToString() const {
    return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
}

} // namespace Engine
