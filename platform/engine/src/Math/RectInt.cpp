/*
 * Clamps, tests and enumerates an integer rectangle whose maximum edges lie outside it. Contains
 * and get_allPositionsWithin follow the same half-open rule, so they agree on which cells belong.
 */
#include "Engine/Math/RectInt.h"
#include "MathSupport.h"

#include <algorithm>

ORRIN_DEFINE_TYPE(Engine::RectInt, "RectInt", Runtime::TypeKind::Math)

namespace Engine {

// Clamps both corners into the bounds. A span of 5 to 15 in bounds 0 to 10 becomes 5 to 10; one of
// 12 to 15 collapses to width 0 at 10.
void RectInt::ClampToBounds(const RectInt& bounds) {
    Vector2Int newMin(std::max(std::min(bounds.get_xMax(), get_xMin()), bounds.get_xMin()),
                      std::max(std::min(bounds.get_yMax(), get_yMin()), bounds.get_yMin()));
    Vector2Int newMax(std::min(std::max(bounds.get_xMin(), get_xMax()), bounds.get_xMax()),
                      std::min(std::max(bounds.get_yMin(), get_yMax()), bounds.get_yMax()));
    // Both corners are computed before any field is written, because the getters describe the
    // rectangle being replaced.
    x = newMin.x;
    y = newMin.y;
    width = newMax.x - newMin.x;
    height = newMax.y - newMin.y;
}

bool RectInt::Contains(const Vector2Int& p) const {
    return p.x >= get_xMin() && p.y >= get_yMin() && p.x < get_xMax() && p.y < get_yMax();
}

bool RectInt::Overlaps(const RectInt& other) const {
    return other.get_xMin() < get_xMax() && other.get_xMax() > get_xMin() && other.get_yMin() < get_yMax() &&
           other.get_yMax() > get_yMin();
}

// Lists cells row by row, x fastest; an empty span yields no cells.
std::vector<Vector2Int> RectInt::get_allPositionsWithin() const {
    std::vector<Vector2Int> cells;
    for (int cy = get_yMin(); cy < get_yMax(); ++cy) {
        for (int cx = get_xMin(); cx < get_xMax(); ++cx)
            cells.emplace_back(cx, cy);
    }
    return cells;
}

size_t RectInt::GetHashCode() const {
    return MathSupport::Hash({x, y, width, height});
}

std::string RectInt::ToString() const {
    return "(x:" + std::to_string(x) + ", y:" + std::to_string(y) + ", width:" + std::to_string(width) +
           ", height:" + std::to_string(height) + ")";
}

} // namespace Engine
