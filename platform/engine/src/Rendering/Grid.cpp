/*
 * Converts between cell indices and positions, where neighbouring cells lie one pitch (cell size
 * plus gap) apart. The world versions go through the local ones and the transform.
 */
#include "Engine/Rendering/Grid.h"
#include "Engine/Scene/Transform.h"

#include <cmath>

namespace Engine {

namespace {

// Flooring keeps negative positions in the right cell: -0.5 at pitch 1 gives -1, where a plain
// cast would give 0. A zero pitch maps everything to cell 0 instead of dividing by zero.
int CellOf(float value, float pitch) {
    return pitch == 0 ? 0 : static_cast<int>(std::floor(value / pitch));
}

} // namespace

Vector3 Grid::CellToLocal(const Vector3Int& cell) const {
    Vector3 pitch = cellSize_ + cellGap_;
    return {static_cast<float>(cell.x) * pitch.x, static_cast<float>(cell.y) * pitch.y,
            static_cast<float>(cell.z) * pitch.z};
}

Vector3 Grid::CellToWorld(const Vector3Int& cell) const {
    return get_transform()->TransformPoint(CellToLocal(cell));
}

Vector3Int Grid::LocalToCell(const Vector3& local) const {
    Vector3 pitch = cellSize_ + cellGap_;
    return {CellOf(local.x, pitch.x), CellOf(local.y, pitch.y), CellOf(local.z, pitch.z)};
}

Vector3Int Grid::WorldToCell(const Vector3& world) const {
    return LocalToCell(get_transform()->InverseTransformPoint(world));
}

Vector3 Grid::CellToLocalInterpolated(const Vector3& interpolated) const {
    Vector3 pitch = cellSize_ + cellGap_;
    return {interpolated.x * pitch.x, interpolated.y * pitch.y, interpolated.z * pitch.z};
}

// Half the cell size, not half the pitch, so the gap after the cell does not shift its centre.
Vector3 Grid::GetCellCenterLocal(const Vector3Int& cell) const {
    return CellToLocal(cell) + cellSize_ * 0.5f;
}

Vector3 Grid::GetCellCenterWorld(const Vector3Int& cell) const {
    return get_transform()->TransformPoint(GetCellCenterLocal(cell));
}

} // namespace Engine
