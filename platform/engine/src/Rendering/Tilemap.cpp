/*
 * Maps cell positions to tiles and converts between cells and world space. Tiles live in cells_
 * under a key made by KeyOf, and lookups go through GetTile. The conversions ask the layout grid
 * for cell corners and sizes, then apply this object's own transform; without a grid, cells are
 * unit cubes.
 */
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Rendering/Grid.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/TileBase.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"

#include <cmath>

namespace Engine {

std::shared_ptr<Grid> Tilemap::get_layoutGrid() const {
    if (!GetOwner())
        return nullptr;
    // The static cast relies on the search being limited to the Grid type.
    return std::static_pointer_cast<Grid>(GetComponentInParent(Grid::StaticType(), true));
}

// Setting a null or destroyed tile empties the cell.
void Tilemap::SetTile(const Vector3Int& position, std::shared_ptr<TileBase> tile) {
    if (Object::IsAlive(tile))
        cells_[KeyOf(position)] = std::move(tile);
    else
        cells_.erase(KeyOf(position));
}

std::shared_ptr<TileBase> Tilemap::GetTile(const Vector3Int& position) const {
    auto it = cells_.find(KeyOf(position));
    // A tile destroyed after it was set reads as null, although its entry is still stored.
    return it == cells_.end() || !Object::IsAlive(it->second) ? nullptr : it->second;
}

bool Tilemap::HasTile(const Vector3Int& position) const {
    return GetTile(position) != nullptr;
}

std::shared_ptr<Sprite> Tilemap::GetSprite(const Vector3Int& position) const {
    auto tile = GetTile(position);
    return tile ? tile->GetSprite() : nullptr;
}

void Tilemap::SetTiles(const std::vector<Vector3Int>& positions,
                       const std::vector<std::shared_ptr<TileBase>>& tiles) {
    if (positions.size() != tiles.size())
        throw Runtime::Exception("Tilemap.SetTiles: the positions and tiles differ in length.",
                                 Runtime::ExceptionKind::Argument);
    // When a position is repeated, the later tile wins.
    for (size_t i = 0; i < positions.size(); ++i)
        SetTile(positions[i], tiles[i]);
}

std::vector<Vector3Int> Tilemap::GetUsedCells() const {
    std::vector<Vector3Int> cells;
    for (const auto& [key, tile] : cells_)
        cells.emplace_back(std::get<2>(key), std::get<1>(key), std::get<0>(key));
    return cells;
}

Vector3 Tilemap::GetCellCenterLocal(const Vector3Int& position) const {
    auto grid = get_layoutGrid();
    Vector3 size = grid ? grid->get_cellSize() : Vector3::get_one();
    Vector3 corner = grid ? grid->CellToLocal(position) : static_cast<Vector3>(position);
    // The anchor is a fraction of the cell: size (2, 1, 1) with anchor (0.5, 0.5, 0) adds (1, 0.5,
    // 0) to the corner.
    return corner + Vector3::Scale(size, tileAnchor_);
}

Vector3 Tilemap::GetCellCenterWorld(const Vector3Int& position) const {
    return get_transform()->TransformPoint(GetCellCenterLocal(position));
}

Vector3 Tilemap::CellToWorld(const Vector3Int& position) const {
    auto grid = get_layoutGrid();
    Vector3 corner = grid ? grid->CellToLocal(position) : static_cast<Vector3>(position);
    return get_transform()->TransformPoint(corner);
}

Vector3Int Tilemap::WorldToCell(const Vector3& world) const {
    Vector3 local = get_transform()->InverseTransformPoint(world);
    auto grid = get_layoutGrid();
    if (grid)
        return grid->LocalToCell(local);
    // Floor, not a plain cast, keeps negative cells apart: -0.3 belongs to cell -1, while a cast
    // would give 0.
    return {static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)),
            static_cast<int>(std::floor(local.z))};
}

} // namespace Engine
