/*
 * Formats a 2D ray as text, origin first and then its direction.
 */
#include "Engine/Math/Ray2D.h"

ORRIN_DEFINE_TYPE(Engine::Ray2D, "Ray2D", Runtime::TypeKind::Math)

namespace Engine {

std::string Ray2D::ToString() const {
    return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString();
}

} // namespace Engine
