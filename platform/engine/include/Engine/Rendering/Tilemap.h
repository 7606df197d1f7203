#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector3Int.h"
#include "Engine/Scene/Component.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

class Grid;
class Sprite;
class TileBase;

// Tiles by cell, laid out by the Grid of its parent. A cell's tile is drawn with the tile anchor (a
// fraction of the cell) at the cell's anchor point.
class Tilemap : public Component {
    ORRIN_OBJECT_TYPE(Tilemap)

public:
    Tilemap() = default;
    // A copy holds the same tiles in the same cells.
    Tilemap(const Tilemap&) = default;

    // The Grid on this object or the nearest parent; null when there is none.
    std::shared_ptr<Grid> get_layoutGrid() const;
    const Vector3& get_tileAnchor() const { return tileAnchor_; }
    void set_tileAnchor(const Vector3& anchor) { tileAnchor_ = anchor; }
    const Color& get_color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }
    // Cells holding a tile.
    int GetUsedTilesCount() const { return static_cast<int>(cells_.size()); }
    // The cells holding a tile, in order of z, then y, then x.
    std::vector<Vector3Int> GetUsedCells() const;

    // A null tile clears the cell.
    void SetTile(const Vector3Int& position, std::shared_ptr<TileBase> tile);
    std::shared_ptr<TileBase> GetTile(const Vector3Int& position) const;
    bool HasTile(const Vector3Int& position) const;
    std::shared_ptr<Sprite> GetSprite(const Vector3Int& position) const;
    void SetTiles(const std::vector<Vector3Int>& positions,
                  const std::vector<std::shared_ptr<TileBase>>& tiles);
    void ClearAllTiles() { cells_.clear(); }
    void RefreshTile(const Vector3Int&) {}
    void RefreshAllTiles() {}

    // Where the cell's tile is drawn: the cell's anchor point in world space.
    Vector3 GetCellCenterWorld(const Vector3Int& position) const;
    Vector3 GetCellCenterLocal(const Vector3Int& position) const;
    Vector3 CellToWorld(const Vector3Int& position) const;
    Vector3Int WorldToCell(const Vector3& world) const;

private:
    using Key = std::tuple<int, int, int>;
    static Key KeyOf(const Vector3Int& p) { return {p.z, p.y, p.x}; }

    std::map<Key, std::shared_ptr<TileBase>> cells_;
    Vector3 tileAnchor_{0.5f, 0.5f, 0};
    Color color_ = Color::get_white();
};

} // namespace Engine
