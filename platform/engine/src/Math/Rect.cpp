/*
 * Tests points and rectangles against a float rectangle and maps points to and from its normalized
 * space. The tests are half-open: the minimum edge is inside and the maximum edge outside. A
 * negative width or height puts the minimum above the maximum, which the allowInverse overloads
 * handle.
 */
#include "Engine/Math/Rect.h"
#include "Engine/Math/Mathf.h"
#include "MathSupport.h"

#include <algorithm>

ORRIN_DEFINE_TYPE(Engine::Rect, "Rect", Runtime::TypeKind::Math)

namespace Engine {

namespace {

// Works on a copy, so the caller's rectangle keeps its inverted size.
Rect OrderMinMax(Rect r) {
    if (r.get_xMin() > r.get_xMax()) {
        // The old minimum must be saved, since set_xMin changes what get_xMin returns.
        float t = r.get_xMin();
        r.set_xMin(r.get_xMax());
        r.set_xMax(t);
    }
    if (r.get_yMin() > r.get_yMax()) {
        float t = r.get_yMin();
        r.set_yMin(r.get_yMax());
        r.set_yMax(t);
    }
    return r;
}

} // namespace

bool Rect::Contains(const Vector2& p) const {
    return p.x >= get_xMin() && p.x < get_xMax() && p.y >= get_yMin() && p.y < get_yMax();
}

// Ignores z. On an inverted axis the edges swap roles: with x 5 and width -3, x values above 2 up
// to and including 5 are inside.
bool Rect::Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse)
        return Contains(point);
    bool xAxis = (width < 0.0f && point.x <= get_xMin() && point.x > get_xMax()) ||
                 (width >= 0.0f && point.x >= get_xMin() && point.x < get_xMax());
    bool yAxis = (height < 0.0f && point.y <= get_yMin() && point.y > get_yMax()) ||
                 (height >= 0.0f && point.y >= get_yMin() && point.y < get_yMax());
    return xAxis && yAxis;
}

// Strict comparisons mean that rectangles which only share an edge do not overlap.
bool Rect::Overlaps(const Rect& other) const {
    return other.get_xMax() > get_xMin() && other.get_xMin() < get_xMax() && other.get_yMax() > get_yMin() &&
           other.get_yMin() < get_yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse)
        return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& n) {
    return {Mathf::Lerp(rect.get_xMin(), rect.get_xMax(), n.x),
            Mathf::Lerp(rect.get_yMin(), rect.get_yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& p) {
    return {Mathf::InverseLerp(rect.get_xMin(), rect.get_xMax(), p.x),
            Mathf::InverseLerp(rect.get_yMin(), rect.get_yMax(), p.y)};
}

size_t Rect::GetHashCode() const {
    return MathSupport::Hash({x, y, width, height});
}

std::string Rect::ToString() const {
    using MathSupport::Fixed;
    return "(x:" + Fixed(x, 2) + ", y:" + Fixed(y, 2) + ", width:" + Fixed(width, 2) +
           ", height:" + Fixed(height, 2) + ")";
}

} // namespace Engine
