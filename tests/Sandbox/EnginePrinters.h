/*
 * Gives GoogleTest text for five math types when an assertion fails. It finds these overloads
 * through argument-dependent lookup, so they have to stay in the Engine namespace beside the
 * types. They are inline because several source files may include the header.
 */
#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"

#include <ostream>

// Readable failure messages for the engine's math values in this suite.
namespace Engine {

inline void PrintTo(const Vector2Int& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << ")";
}
inline void PrintTo(const RectInt& r, std::ostream* os) {
    *os << "(x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << ")";
}

} // namespace Engine
