/*
 * Converts between the index, the coordinate and the position of a unit on a row-major grid whose
 * corner lies at position (0, 0), and from a unit to its parent or its range of children. The many
 * overloads funnel into a few that do the arithmetic; those taking a Vector3 drop its z, and those
 * giving one set z to 0. Nothing is stored between calls. Failure is told by the return value, and
 * since the values left in the outputs differ between overloads, callers must go by that result.
 */
#include "Sandbox/Foundation/SandboxHelper.h"

#include <cstdint>
#include <limits>

namespace Orrin {

using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

namespace {

// x + y * w for a unit on a grid whose count fits int32, so the sum does too.
int IndexOf(int x, int y, Vector2Int unitNums) {
    return static_cast<int>(x + static_cast<int64_t>(y) * unitNums.x);
}

Vector2 CenterOf(int x, int y, Vector2 unitSize) {
    return {(static_cast<float>(x) + 0.5f) * unitSize.x, (static_cast<float>(y) + 0.5f) * unitSize.y};
}

// The low edges belong to the rectangle and the high edges do not, so a point on a shared edge
// lies in one unit only. With width 2, x = 2 is in column 1 and not in column 0.
bool Contains(const Rect& rect, float x, float y) {
    return rect.x <= x && x < rect.x + rect.width && rect.y <= y && y < rect.y + rect.height;
}

} // namespace

// Works through locals so that a failure leaves (0, 0) and not the values the int overload writes.
bool SandboxHelper::IndexToCoord(int index, Vector2Int unitNums, Vector2Int& coord) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        coord = {0, 0};
        return false;
    }
    coord = {x, y};
    return true;
}

// The grid is tested before the division, which needs a width other than zero.
bool SandboxHelper::IndexToCoord(int index, Vector2Int unitNums, int& x, int& y) {
    if (index < 0 || !IsUsable(unitNums)) {
        x = -1;
        y = -1;
        return false;
    }
    // On a grid 10 wide, index 23 gives x = 3 and y = 2.
    x = index % unitNums.x;
    y = index / unitNums.x;
    // An index past the last row is found only here, with x and y already written: on a 4 by 3
    // grid, index 13 leaves (1, 3) and returns false.
    return y < unitNums.y;
}

// Both axes are tested, because a column past the width would otherwise alias a unit of the next
// row: on a grid 10 wide, (10, 0) would give the index of (0, 1).
bool SandboxHelper::CoordToIndex(int x, int y, Vector2Int unitNums, int& index) {
    if (!IsInsideGrid(x, y, unitNums)) {
        index = -1;
        return false;
    }
    index = IndexOf(x, y, unitNums);
    return true;
}

bool SandboxHelper::CoordToIndex(Vector2Int coord, Vector2Int unitNums, int& index) {
    return CoordToIndex(coord.x, coord.y, unitNums, index);
}

// Gives the centre of the unit, not its corner. The index is checked here, the unit size in
// CoordToPosition.
bool SandboxHelper::IndexToPosition(int index, Vector2Int unitNums, Vector2 unitSize, Vector2& position) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        position = {0.0f, 0.0f};
        return false;
    }
    return CoordToPosition(x, y, unitNums, unitSize, position);
}

// `flat` is written on failure too, so the position is then the origin.
bool SandboxHelper::IndexToPosition(int index, Vector2Int unitNums, Vector2 unitSize, Vector3& position) {
    Vector2 flat;
    const bool ok = IndexToPosition(index, unitNums, unitSize, flat);
    position = Vector3(flat.x, flat.y, 0.0f);
    return ok;
}

bool SandboxHelper::CoordToPosition(int x, int y, Vector2Int unitNums, Vector2 unitSize, Vector2& position) {
    if (!IsInsideGrid(x, y, unitNums) || !IsUsable(unitSize)) {
        position = {0.0f, 0.0f};
        return false;
    }
    position = CenterOf(x, y, unitSize);
    return true;
}

bool SandboxHelper::CoordToPosition(int x, int y, Vector2Int unitNums, Vector2 unitSize, Vector3& position) {
    Vector2 flat;
    const bool ok = CoordToPosition(x, y, unitNums, unitSize, flat);
    position = Vector3(flat.x, flat.y, 0.0f);
    return ok;
}

bool SandboxHelper::CoordToPosition(Vector2Int coord, Vector2Int unitNums, Vector2 unitSize,
                                    Vector2& position) {
    return CoordToPosition(coord.x, coord.y, unitNums, unitSize, position);
}

bool SandboxHelper::CoordToPosition(Vector2Int coord, Vector2Int unitNums, Vector2 unitSize,
                                    Vector3& position) {
    return CoordToPosition(coord.x, coord.y, unitNums, unitSize, position);
}

bool SandboxHelper::PositionToCoord(Vector3 position, Vector2Int unitNums, Vector2 unitSize, int& x, int& y) {
    return PositionToCoord(Vector2(position.x, position.y), unitNums, unitSize, x, y);
}

// Replaces whatever the int overload left on failure with (0, 0), as the index conversion does for
// its Vector2Int result.
bool SandboxHelper::PositionToCoord(Vector2 position, Vector2Int unitNums, Vector2 unitSize,
                                    Vector2Int& coord) {
    int x = 0;
    int y = 0;
    if (!PositionToCoord(position, unitNums, unitSize, x, y)) {
        coord = {0, 0};
        return false;
    }
    coord = {x, y};
    return true;
}

bool SandboxHelper::PositionToCoord(Vector3 position, Vector2Int unitNums, Vector2 unitSize,
                                    Vector2Int& coord) {
    return PositionToCoord(Vector2(position.x, position.y), unitNums, unitSize, coord);
}

bool SandboxHelper::PositionToIndex(Vector3 position, Vector2Int unitNums, Vector2 unitSize, int& index) {
    return PositionToIndex(Vector2(position.x, position.y), unitNums, unitSize, index);
}

bool SandboxHelper::GetRect(int index, Vector2Int unitNums, Vector2 unitSize, Rect& rect) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        rect = Rect(0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    return GetRect(x, y, unitNums, unitSize, rect);
}

// The rectangle starts at the unit's lower-left corner. With units of 1.5 by 2, coordinate (2, 1)
// gives corner (3, 2), and CenterOf puts its middle at (3.75, 3).
bool SandboxHelper::GetRect(int x, int y, Vector2Int unitNums, Vector2 unitSize, Rect& rect) {
    if (!IsInsideGrid(x, y, unitNums) || !IsUsable(unitSize)) {
        rect = Rect(0.0f, 0.0f, 0.0f, 0.0f);
        return false;
    }
    rect =
        Rect(static_cast<float>(x) * unitSize.x, static_cast<float>(y) * unitSize.y, unitSize.x, unitSize.y);
    return true;
}

bool SandboxHelper::GetRect(Vector2Int coord, Vector2Int unitNums, Vector2 unitSize, Rect& rect) {
    return GetRect(coord.x, coord.y, unitNums, unitSize, rect);
}

// A bad index or unit size makes GetRect fail, and the point then counts as outside without being
// compared.
bool SandboxHelper::IsInside(Vector2 position, int index, Vector2Int unitNums, Vector2 unitSize) {
    Rect rect;
    return GetRect(index, unitNums, unitSize, rect) && Contains(rect, position.x, position.y);
}

bool SandboxHelper::IsInside(Vector2 position, int x, int y, Vector2Int unitNums, Vector2 unitSize) {
    Rect rect;
    return GetRect(x, y, unitNums, unitSize, rect) && Contains(rect, position.x, position.y);
}

bool SandboxHelper::IsInside(Vector2 position, Vector2Int coord, Vector2Int unitNums, Vector2 unitSize) {
    return IsInside(position, coord.x, coord.y, unitNums, unitSize);
}

bool SandboxHelper::IsInside(Vector3 position, int index, Vector2Int unitNums, Vector2 unitSize) {
    return IsInside(Vector2(position.x, position.y), index, unitNums, unitSize);
}

bool SandboxHelper::IsInside(Vector3 position, int x, int y, Vector2Int unitNums, Vector2 unitSize) {
    return IsInside(Vector2(position.x, position.y), x, y, unitNums, unitSize);
}

bool SandboxHelper::IsInside(Vector3 position, Vector2Int coord, Vector2Int unitNums, Vector2 unitSize) {
    return IsInside(Vector2(position.x, position.y), coord.x, coord.y, unitNums, unitSize);
}

bool SandboxHelper::GetChildRangeIn(int index, Vector2Int unitNums, Vector2Int childUnitNumsInParent,
                                    RectInt& range) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        range = RectInt(0, 0, 0, 0);
        return false;
    }
    return GetChildRangeIn(x, y, unitNums, childUnitNumsInParent, range);
}

bool SandboxHelper::GetChildRangeIn(int x, int y, Vector2Int unitNums, Vector2Int childUnitNumsInParent,
                                    RectInt& range) {
    // A first child column or row past the int32 range belongs to no grid that indices can address.
    const int64_t left = static_cast<int64_t>(x) * childUnitNumsInParent.x;
    // Taken in 64 bits, the products cannot overflow for any int input, so they can be formed
    // before the coordinates are checked.
    const int64_t bottom = static_cast<int64_t>(y) * childUnitNumsInParent.y;
    if (!IsInsideGrid(x, y, unitNums) || !IsUsable(childUnitNumsInParent) ||
        left > std::numeric_limits<int32_t>::max() || bottom > std::numeric_limits<int32_t>::max()) {
        range = RectInt(0, 0, 0, 0);
        return false;
    }
    // With 5 by 4 children in a parent, parent (2, 1) starts at child (10, 4) and spans 5 by 4.
    // The range is not cut to the child grid, whose size is not known here.
    range = RectInt(static_cast<int>(left), static_cast<int>(bottom), childUnitNumsInParent.x,
                    childUnitNumsInParent.y);
    return true;
}

bool SandboxHelper::GetChildRangeIn(Vector2Int coord, Vector2Int unitNums, Vector2Int childUnitNumsInParent,
                                    RectInt& range) {
    return GetChildRangeIn(coord.x, coord.y, unitNums, childUnitNumsInParent, range);
}

// `unitNums` is the size of the child grid here, where in GetChildRangeIn it is that of the
// parents.
bool SandboxHelper::ChildCoordToParentCoord(int x, int y, Vector2Int unitNums,
                                            Vector2Int childUnitNumsInParent, int& xParentCoord,
                                            int& yParentCoord) {
    if (!IsInsideGrid(x, y, unitNums) || !IsUsable(childUnitNumsInParent)) {
        xParentCoord = -1;
        yParentCoord = -1;
        return false;
    }
    // Both values are non-negative by now, so the division rounds down: child (12, 7) with 5 by 4
    // children in a parent gives (2, 1). The parent grid is not consulted, so a child in an
    // incomplete last column still gets a parent coordinate.
    xParentCoord = x / childUnitNumsInParent.x;
    yParentCoord = y / childUnitNumsInParent.y;
    return true;
}

// Writes straight into the vector's members, so a failure leaves (-1, -1) there.
bool SandboxHelper::ChildCoordToParentCoord(int x, int y, Vector2Int unitNums,
                                            Vector2Int childUnitNumsInParent, Vector2Int& parentCoord) {
    return ChildCoordToParentCoord(x, y, unitNums, childUnitNumsInParent, parentCoord.x, parentCoord.y);
}

bool SandboxHelper::ChildCoordToParentCoord(Vector2Int coord, Vector2Int unitNums,
                                            Vector2Int childUnitNumsInParent, Vector2Int& parentCoord) {
    return ChildCoordToParentCoord(coord.x, coord.y, unitNums, childUnitNumsInParent, parentCoord.x,
                                   parentCoord.y);
}

bool SandboxHelper::ChildCoordToParentCoord(Vector2Int coord, Vector2Int unitNums,
                                            Vector2Int childUnitNumsInParent, int& xParentCoord,
                                            int& yParentCoord) {
    return ChildCoordToParentCoord(coord.x, coord.y, unitNums, childUnitNumsInParent, xParentCoord,
                                   yParentCoord);
}

// A bad index leaves (0, 0), while a good index with an unusable child count leaves the (-1, -1)
// of the call below.
bool SandboxHelper::ChildIndexToParentCoord(int index, Vector2Int unitNums, Vector2Int childUnitNumsInParent,
                                            Vector2Int& parentCoord) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        parentCoord = {0, 0};
        return false;
    }
    return ChildCoordToParentCoord(x, y, unitNums, childUnitNumsInParent, parentCoord.x, parentCoord.y);
}

bool SandboxHelper::ChildIndexToParentCoord(int index, Vector2Int unitNums, Vector2Int childUnitNumsInParent,
                                            int& xParentCoord, int& yParentCoord) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        xParentCoord = -1;
        yParentCoord = -1;
        return false;
    }
    return ChildCoordToParentCoord(x, y, unitNums, childUnitNumsInParent, xParentCoord, yParentCoord);
}

// Goes from index to coordinate to parent coordinate to parent index. On a 12 by 8 grid with 5 by
// 4 children in a parent and 2 by 2 parents, index 88 is (4, 7), its parent (0, 1), and the result
// 2.
bool SandboxHelper::ChildIndexToParentIndex(int index, Vector2Int unitNums, Vector2Int childUnitNumsInParent,
                                            Vector2Int parentUnitNums, int& parentIndex) {
    int x = 0;
    int y = 0;
    if (!IndexToCoord(index, unitNums, x, y)) {
        parentIndex = -1;
        return false;
    }
    return ChildCoordToParentIndex(x, y, unitNums, childUnitNumsInParent, parentUnitNums, parentIndex);
}

bool SandboxHelper::ChildCoordToParentIndex(int x, int y, Vector2Int unitNums,
                                            Vector2Int childUnitNumsInParent, Vector2Int parentUnitNums,
                                            int& parentIndex) {
    int px = 0;
    int py = 0;
    if (!ChildCoordToParentCoord(x, y, unitNums, childUnitNumsInParent, px, py)) {
        parentIndex = -1;
        return false;
    }
    // The parent grid is checked at this point: with 12 columns, 5 to a parent and 2 parents
    // across, child column 11 gives parent column 2, which is refused with -1. Leftover children
    // thus get no parent index.
    return CoordToIndex(px, py, parentUnitNums, parentIndex);
}

bool SandboxHelper::ChildCoordToParentIndex(Vector2Int coord, Vector2Int unitNums,
                                            Vector2Int childUnitNumsInParent, Vector2Int parentUnitNums,
                                            int& parentIndex) {
    return ChildCoordToParentIndex(coord.x, coord.y, unitNums, childUnitNumsInParent, parentUnitNums,
                                   parentIndex);
}

} // namespace Orrin
