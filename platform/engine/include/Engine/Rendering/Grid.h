#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

// The layout of cells that its child tile maps share: cell (x, y, z) starts at
// (x·(size+gap).x, y·(size+gap).y, z·(size+gap).z) in the grid's space.
class Grid : public Behaviour {
    ORRIN_OBJECT_TYPE(Grid)

public:
    Grid() = default;
    Grid(const Grid&) = default;

    const Vector3& get_cellSize() const { return cellSize_; }
    void set_cellSize(const Vector3& size) { cellSize_ = size; }
    const Vector3& get_cellGap() const { return cellGap_; }
    void set_cellGap(const Vector3& gap) { cellGap_ = gap; }

    // The cell's corner in world space.
    Vector3 CellToWorld(const Vector3Int& cell) const;
    Vector3 CellToLocal(const Vector3Int& cell) const;
    // The cell holding the point; a zero cell size axis gives cell 0 on that axis.
    Vector3Int WorldToCell(const Vector3& world) const;
    Vector3Int LocalToCell(const Vector3& local) const;
    // `interpolated` is in cells: (0.5, 0.5, 0) is the centre of cell 0.
    Vector3 CellToLocalInterpolated(const Vector3& interpolated) const;
    Vector3 GetCellCenterLocal(const Vector3Int& cell) const;
    Vector3 GetCellCenterWorld(const Vector3Int& cell) const;

private:
    Vector3 cellSize_{1, 1, 0};
    Vector3 cellGap_;
};

} // namespace Engine
