#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Orrin {

// The coordinate rules shared by every grid of the world map: the tile, block and section grids of a
// map, the unit grid of each graph and the cells of the terrain.
//
// A grid is (w, h) units of size (sx, sy); unit (x, y) has index x + y * w and covers the half-open
// rectangle [x * sx, (x + 1) * sx) x [y * sy, (y + 1) * sy). A grid is usable when w >= 1 and h >= 1;
// operations on positions and rectangles also need sx > 0 and sy > 0. Every operation reports success by
// its result and always writes its outputs; what a failure writes differs between the forms, and scripts
// rely on each of those values.
class SandboxHelper {
public:
    SandboxHelper() = delete;

    static bool IsUsable(Engine::Vector2Int unitNums) { return unitNums.x >= 1 && unitNums.y >= 1; }
    static bool IsUsable(Engine::Vector2 unitSize) { return unitSize.x > 0.0f && unitSize.y > 0.0f; }
    static bool IsInsideGrid(int x, int y, Engine::Vector2Int unitNums) {
        return x >= 0 && y >= 0 && x < unitNums.x && y < unitNums.y;
    }

    // Failure: (0, 0).
    static bool IndexToCoord(int index, Engine::Vector2Int unitNums, Engine::Vector2Int& coord);
    // Failure: (-1, -1) for a negative index or an unusable grid; past the end, the row and column that
    // the index would have.
    static bool IndexToCoord(int index, Engine::Vector2Int unitNums, int& x, int& y);

    // Failure: -1.
    static bool CoordToIndex(int x, int y, Engine::Vector2Int unitNums, int& index);
    static bool CoordToIndex(Engine::Vector2Int coord, Engine::Vector2Int unitNums, int& index);

    // The unit's centre. Failure: the zero vector.
    static bool IndexToPosition(int index, Engine::Vector2Int unitNums, Engine::Vector2 unitSize,
                                Engine::Vector2& position);
    static bool IndexToPosition(int index, Engine::Vector2Int unitNums, Engine::Vector2 unitSize,
                                Engine::Vector3& position);
    static bool CoordToPosition(int x, int y, Engine::Vector2Int unitNums, Engine::Vector2 unitSize,
                                Engine::Vector2& position);
    static bool CoordToPosition(int x, int y, Engine::Vector2Int unitNums, Engine::Vector2 unitSize,
                                Engine::Vector3& position);
    static bool CoordToPosition(Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, Engine::Vector2& position);
    static bool CoordToPosition(Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, Engine::Vector3& position);

    // Failure: (-1, -1) when the grid or the size is unusable, otherwise the computed unit, which then
    // lies off the grid.
    static bool PositionToCoord(Engine::Vector2 position, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, int& x, int& y) {
        if (!IsUsable(unitNums) || !IsUsable(unitSize)) {
            x = -1;
            y = -1;
            return false;
        }
        x = FloorToCell(position.x, unitSize.x);
        y = FloorToCell(position.y, unitSize.y);
        return IsInsideGrid(x, y, unitNums);
    }
    static bool PositionToCoord(Engine::Vector3 position, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, int& x, int& y);
    // Failure: (0, 0).
    static bool PositionToCoord(Engine::Vector2 position, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, Engine::Vector2Int& coord);
    static bool PositionToCoord(Engine::Vector3 position, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, Engine::Vector2Int& coord);
    // Failure: -1.
    static bool PositionToIndex(Engine::Vector2 position, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, int& index) {
        int x = 0;
        int y = 0;
        if (!PositionToCoord(position, unitNums, unitSize, x, y)) {
            index = -1;
            return false;
        }
        index = static_cast<int>(x + static_cast<int64_t>(y) * unitNums.x);
        return true;
    }
    static bool PositionToIndex(Engine::Vector3 position, Engine::Vector2Int unitNums,
                                Engine::Vector2 unitSize, int& index);

    // Failure: (0, 0, 0, 0).
    static bool GetRect(int index, Engine::Vector2Int unitNums, Engine::Vector2 unitSize, Engine::Rect& rect);
    static bool GetRect(int x, int y, Engine::Vector2Int unitNums, Engine::Vector2 unitSize,
                        Engine::Rect& rect);
    static bool GetRect(Engine::Vector2Int coord, Engine::Vector2Int unitNums, Engine::Vector2 unitSize,
                        Engine::Rect& rect);

    // Left and bottom edges inside, right and top edges outside.
    static bool IsInside(Engine::Vector2 position, int index, Engine::Vector2Int unitNums,
                         Engine::Vector2 unitSize);
    static bool IsInside(Engine::Vector2 position, int x, int y, Engine::Vector2Int unitNums,
                         Engine::Vector2 unitSize);
    static bool IsInside(Engine::Vector2 position, Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                         Engine::Vector2 unitSize);
    static bool IsInside(Engine::Vector3 position, int index, Engine::Vector2Int unitNums,
                         Engine::Vector2 unitSize);
    static bool IsInside(Engine::Vector3 position, int x, int y, Engine::Vector2Int unitNums,
                         Engine::Vector2 unitSize);
    static bool IsInside(Engine::Vector3 position, Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                         Engine::Vector2 unitSize);

    // The child coordinates covered by a parent unit. Failure: (0, 0, 0, 0).
    static bool GetChildRangeIn(int index, Engine::Vector2Int unitNums,
                                Engine::Vector2Int childUnitNumsInParent, Engine::RectInt& range);
    static bool GetChildRangeIn(int x, int y, Engine::Vector2Int unitNums,
                                Engine::Vector2Int childUnitNumsInParent, Engine::RectInt& range);
    static bool GetChildRangeIn(Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                                Engine::Vector2Int childUnitNumsInParent, Engine::RectInt& range);

    // The coordinate forms consult no parent grid: a child in a strip that no whole parent covers gets
    // the parent coordinate one past the parent grid, with success. Failure: (-1, -1).
    static bool ChildCoordToParentCoord(int x, int y, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent,
                                        Engine::Vector2Int& parentCoord);
    static bool ChildCoordToParentCoord(int x, int y, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent, int& xParentCoord,
                                        int& yParentCoord);
    static bool ChildCoordToParentCoord(Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent,
                                        Engine::Vector2Int& parentCoord);
    static bool ChildCoordToParentCoord(Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent, int& xParentCoord,
                                        int& yParentCoord);
    // Failure: (0, 0) for an index off the grid (tested first), (-1, -1) for fewer than one child per
    // parent.
    static bool ChildIndexToParentCoord(int index, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent,
                                        Engine::Vector2Int& parentCoord);
    // Failure: (-1, -1).
    static bool ChildIndexToParentCoord(int index, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent, int& xParentCoord,
                                        int& yParentCoord);

    // The parent must also lie on the parent grid. Failure: -1.
    static bool ChildIndexToParentIndex(int index, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent,
                                        Engine::Vector2Int parentUnitNums, int& parentIndex);
    static bool ChildCoordToParentIndex(int x, int y, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent,
                                        Engine::Vector2Int parentUnitNums, int& parentIndex);
    static bool ChildCoordToParentIndex(Engine::Vector2Int coord, Engine::Vector2Int unitNums,
                                        Engine::Vector2Int childUnitNumsInParent,
                                        Engine::Vector2Int parentUnitNums, int& parentIndex);

private:
    // floor(position / size) as an int32. A quotient beyond the int32 range saturates and NaN goes to the
    // lowest value, so either lands off the grid instead of being an undefined conversion.
    static int FloorToCell(float position, float size) {
        const float quotient = std::floor(position / size);
        if (!(quotient >= -2147483648.0f))
            return std::numeric_limits<int>::min();
        if (quotient >= 2147483648.0f)
            return std::numeric_limits<int>::max();
        return static_cast<int>(quotient);
    }
};

} // namespace Orrin
