/*
 * Answers questions about three nested grids in two ways. Conversions between indices,
 * coordinates, positions, ranges and parents are plain arithmetic: each inline method hands the
 * counts and cell size of its level to SandboxHelper and touches no element. Lookups of elements
 * go through the vectors that own the tiles, blocks and sections, and through pointer lists that
 * record which tiles a block holds and which blocks a section holds. Disposal cuts off the second
 * way but leaves the first working. Sprite calls pass on to the terrain view, while a lock change
 * reaches the border view at the next Update.
 */
#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Foundation/Disposable.h"
#include "Sandbox/Data/SandboxBlock.h"
#include "Sandbox/Data/SandboxSection.h"
#include "Sandbox/Data/SandboxTile.h"
#include "Sandbox/Foundation/SandboxHelper.h"
#include "Sandbox/Graph/Graph.h"
#include "Sandbox/Renderer/BorderRenderer.h"
#include "Sandbox/Renderer/IBorderMeshTarget.h"
#include "Sandbox/Renderer/TerrainRenderer.h"

#include <memory>
#include <vector>

namespace Orrin {

// The tiled world map: tiles grouped into blocks, blocks into sections, each level a grid with its own
// graph, and a lock flag per block whose unlocked blocks the border view outlines.
//
// Scripts create and drive it; nothing happens between calls, and the border follows lock changes only
// in Update. Sizes and conversions answer for the map's life, also after Dispose. Element lookups,
// adjacency and lock operations raise once the map is disposed, for a cell on the grid; a cell off the
// grid answers none or false without raising. The tile operations raise once disposed, whatever the
// cell. Elements live as long as the map object.
class Sandbox : public Disposable {
    ORRIN_OBJECT_TYPE(Sandbox)
public:
    // The limit is inclusive: a map may have exactly this many layers, and its layer arguments
    // then run from 0 to 99998.
    static constexpr int MAX_LAYER_NUM = 99999;

    // Counts may be zero (a zero divisor gives zero cells at that level); negative counts, a layer count
    // outside 0 to MAX_LAYER_NUM, and counts whose products overflow int32 raise. Builds the root object
    // "Sandbox" with its views; the border mesh goes to `borderTarget`, and without one to a line-mesh
    // renderer on "BorderRenderer", whose material the resource manager must load. A failure leaves no
    // object in the scene.
    Sandbox(int layerNum, Engine::Vector2Int tileNums, Engine::Vector2 tileSize,
            Engine::Vector2Int tileNumsInBlock, Engine::Vector2Int blockNumsInSection,
            std::unique_ptr<IBorderMeshTarget> borderTarget = nullptr);
    // Virtual through Disposable, so deleting the map through a base pointer runs this. By the
    // time the base destructor runs, the derived part is gone and a virtual call made there no
    // longer reaches OnDispose below.
    ~Sandbox() override;
    // A copy would carry pointer lists that still aim at the source map's tiles and blocks.
    // Declaring the copy operations also keeps the compiler from generating moves, so a map stays
    // at one address for its whole life.
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // These getters read stored values without a disposal check, which is what lets them answer
    // after Dispose. The plural names give a count for each axis, the singular ones the total: 10
    // by 10 tiles make a TileNum of 100.
    int LayerNum() const { return layerNum_; }
    Engine::Vector2Int TileNums() const { return tileNums_; }
    int TileNum() const { return tileNum_; }
    Engine::Vector2 TileSize() const { return tileSize_; }
    // Half the tile size on each axis, the distance from a tile's centre to its edge: 0.25 for a
    // tile 0.5 wide.
    Engine::Vector2 TileHalfSize() const { return tileHalfSize_; }
    Engine::Vector2Int TileNumsInBlock() const { return tileNumsInBlock_; }
    int TileNumInBlock() const { return tileNumInBlock_; }
    // Whole blocks only. With 10 tiles across and 4 tiles per block there are 2 blocks, and tile
    // columns 8 and 9 belong to no block.
    Engine::Vector2Int BlockNums() const { return blockNums_; }
    int BlockNum() const { return blockNum_; }
    // Follows from the tile size and the tiles per block: tiles 0.5 wide, 4 to a block, give
    // blocks 2 wide.
    Engine::Vector2 BlockSize() const { return blockSize_; }
    Engine::Vector2 BlockHalfSize() const { return blockHalfSize_; }
    // Tiles per block times blocks per section on each axis, so 4 tiles per block and 3 blocks per
    // section give 12.
    Engine::Vector2Int TileNumsInSection() const { return tileNumsInSection_; }
    int TileNumInSection() const { return tileNumInSection_; }
    Engine::Vector2Int BlockNumsInSection() const { return blockNumsInSection_; }
    int BlockNumInSection() const { return blockNumInSection_; }
    // Whole sections only, so this can be zero on a map that does have blocks: 2 blocks across
    // with 3 blocks per section give no section at all.
    Engine::Vector2Int SectionNums() const { return sectionNums_; }
    int SectionNum() const { return sectionNum_; }
    Engine::Vector2 SectionSize() const { return sectionSize_; }
    Engine::Vector2 SectionHalfSize() const { return sectionHalfSize_; }

    // None after Dispose.
    const Graph* TileGraph() const { return tileGraph_.get(); }
    // The graphs are lent, not given: the map keeps ownership and callers get read access only. A
    // pointer held across Dispose dangles, whereas asking again afterwards gives null, so fetch it
    // when needed.
    const Graph* BlockGraph() const { return blockGraph_.get(); }
    const Graph* SectionGraph() const { return sectionGraph_.get(); }
    // The return type needs its namespace because the method has the same name as the class, and
    // inside this class the method name hides the type.
    Orrin::TerrainRenderer* TerrainRenderer() const { return terrainRenderer_.get(); }
    Orrin::BorderRenderer* BorderRenderer() const { return borderRenderer_.get(); }
    // The root scene object "Sandbox", at the world origin; none after Dispose.
    const std::shared_ptr<Engine::GameObject>& GameObject() const { return rootGo_; }
    // Raises after Dispose.
    std::shared_ptr<Engine::Transform> Transform() const;
    // Null rather than an empty list once disposed, so check the pointer before looping. Only this
    // access is cut off: the vector and its elements stay in place until the map object is
    // destroyed.
    const std::vector<SandboxTile>* Tiles() const { return IsDisposed() ? nullptr : &tiles_; }
    const std::vector<SandboxBlock>* Blocks() const { return IsDisposed() ? nullptr : &blocks_; }
    const std::vector<SandboxSection>* Sections() const { return IsDisposed() ? nullptr : &sections_; }

    // None off the grid.
    SandboxTile* GetTile(int index);
    SandboxTile* GetTile(Engine::Vector2Int coord);
    // The const overloads hand out const elements. Which overload runs depends on whether the map
    // itself is reached as const, so code holding a const map can read elements but gets no way
    // here to change them.
    const SandboxTile* GetTile(int index) const;
    const SandboxTile* GetTile(Engine::Vector2Int coord) const;
    SandboxBlock* GetBlock(int index);
    SandboxBlock* GetBlock(Engine::Vector2Int coord);
    const SandboxBlock* GetBlock(int index) const;
    const SandboxBlock* GetBlock(Engine::Vector2Int coord) const;
    SandboxSection* GetSection(int index);
    SandboxSection* GetSection(Engine::Vector2Int coord);
    const SandboxSection* GetSection(int index) const;
    const SandboxSection* GetSection(Engine::Vector2Int coord) const;

    // Tile grid.
    bool TileIndexToCoord(int index, Engine::Vector2Int& coord) const {
        // The result tells whether the conversion succeeded, and the answer comes back through the
        // reference argument, so test the result before using it. Only the stored counts are
        // consulted, never the tile objects.
        return SandboxHelper::IndexToCoord(index, tileNums_, coord);
    }
    bool TileCoordToIndex(int x, int y, int& index) const {
        return SandboxHelper::CoordToIndex(x, y, tileNums_, index);
    }
    bool TileCoordToIndex(Engine::Vector2Int coord, int& index) const {
        return SandboxHelper::CoordToIndex(coord, tileNums_, index);
    }
    // Positions need the cell size as well as the counts; index and coordinate conversions need
    // the counts alone.
    bool TileToPosition(int index, Engine::Vector2& position) const {
        return SandboxHelper::IndexToPosition(index, tileNums_, tileSize_, position);
    }
    bool TileToPosition(int x, int y, Engine::Vector2& position) const {
        return SandboxHelper::CoordToPosition(x, y, tileNums_, tileSize_, position);
    }
    bool TileToPosition(Engine::Vector2Int coord, Engine::Vector2& position) const {
        return SandboxHelper::CoordToPosition(coord, tileNums_, tileSize_, position);
    }
    // Differs from TileToPosition only in the type of the output, which picks another
    // SandboxHelper overload. How the two grid axes map onto three is decided there, so change it
    // there and not in these wrappers.
    bool TileToPosition3D(int index, Engine::Vector3& position) const {
        return SandboxHelper::IndexToPosition(index, tileNums_, tileSize_, position);
    }
    bool TileToPosition3D(int x, int y, Engine::Vector3& position) const {
        return SandboxHelper::CoordToPosition(x, y, tileNums_, tileSize_, position);
    }
    bool TileToPosition3D(Engine::Vector2Int coord, Engine::Vector3& position) const {
        return SandboxHelper::CoordToPosition(coord, tileNums_, tileSize_, position);
    }
    bool PositionToTileIndex(Engine::Vector2 position, int& index) const {
        return SandboxHelper::PositionToIndex(position, tileNums_, tileSize_, index);
    }
    // Input types are enough to tell these overloads apart, so the 3D form shares the name of the
    // 2D one, unlike TileToPosition3D.
    bool PositionToTileIndex(Engine::Vector3 position, int& index) const {
        return SandboxHelper::PositionToIndex(position, tileNums_, tileSize_, index);
    }
    bool PositionToTileCoord(Engine::Vector2 position, Engine::Vector2Int& coord) const {
        return SandboxHelper::PositionToCoord(position, tileNums_, tileSize_, coord);
    }
    bool PositionToTileCoord(Engine::Vector3 position, Engine::Vector2Int& coord) const {
        return SandboxHelper::PositionToCoord(position, tileNums_, tileSize_, coord);
    }
    bool GetTileRect(int index, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(index, tileNums_, tileSize_, rect);
    }
    bool GetTileRect(int x, int y, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(x, y, tileNums_, tileSize_, rect);
    }
    bool GetTileRect(Engine::Vector2Int coord, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(coord, tileNums_, tileSize_, rect);
    }
    // Here the bool is the answer to the question and not a success flag, so there is no separate
    // signal for a cell that does not exist. Where that difference matters, check the index with
    // TileIndexToCoord first.
    bool IsInsideTile(Engine::Vector2 position, int index) const {
        return SandboxHelper::IsInside(position, index, tileNums_, tileSize_);
    }
    bool IsInsideTile(Engine::Vector2 position, int x, int y) const {
        return SandboxHelper::IsInside(position, x, y, tileNums_, tileSize_);
    }
    bool IsInsideTile(Engine::Vector2 position, Engine::Vector2Int coord) const {
        return SandboxHelper::IsInside(position, coord, tileNums_, tileSize_);
    }
    bool IsInsideTile(Engine::Vector3 position, int index) const {
        return SandboxHelper::IsInside(position, index, tileNums_, tileSize_);
    }
    bool IsInsideTile(Engine::Vector3 position, int x, int y) const {
        return SandboxHelper::IsInside(position, x, y, tileNums_, tileSize_);
    }
    bool IsInsideTile(Engine::Vector3 position, Engine::Vector2Int coord) const {
        return SandboxHelper::IsInside(position, coord, tileNums_, tileSize_);
    }

    // Block grid.
    bool BlockIndexToCoord(int index, Engine::Vector2Int& coord) const {
        // Same conversions as for tiles, but with blockNums_ and blockSize_. Both must come from
        // the same level: tile counts combined with a block size have the right types and would
        // compile, yet describe a grid that does not exist.
        return SandboxHelper::IndexToCoord(index, blockNums_, coord);
    }
    bool BlockCoordToIndex(int x, int y, int& index) const {
        return SandboxHelper::CoordToIndex(x, y, blockNums_, index);
    }
    bool BlockCoordToIndex(Engine::Vector2Int coord, int& index) const {
        return SandboxHelper::CoordToIndex(coord, blockNums_, index);
    }
    bool BlockToPosition(int index, Engine::Vector2& position) const {
        return SandboxHelper::IndexToPosition(index, blockNums_, blockSize_, position);
    }
    bool BlockToPosition(int x, int y, Engine::Vector2& position) const {
        return SandboxHelper::CoordToPosition(x, y, blockNums_, blockSize_, position);
    }
    bool BlockToPosition(Engine::Vector2Int coord, Engine::Vector2& position) const {
        return SandboxHelper::CoordToPosition(coord, blockNums_, blockSize_, position);
    }
    bool BlockToPosition3D(int index, Engine::Vector3& position) const {
        return SandboxHelper::IndexToPosition(index, blockNums_, blockSize_, position);
    }
    bool BlockToPosition3D(int x, int y, Engine::Vector3& position) const {
        return SandboxHelper::CoordToPosition(x, y, blockNums_, blockSize_, position);
    }
    bool BlockToPosition3D(Engine::Vector2Int coord, Engine::Vector3& position) const {
        return SandboxHelper::CoordToPosition(coord, blockNums_, blockSize_, position);
    }
    // Searches the block grid directly by block size, without finding the tile first. It is
    // therefore a separate computation from PositionToTileIndex followed by TileToBlockIndex, and
    // a change to one route does not carry over to the other.
    bool PositionToBlockIndex(Engine::Vector2 position, int& index) const {
        return SandboxHelper::PositionToIndex(position, blockNums_, blockSize_, index);
    }
    bool PositionToBlockIndex(Engine::Vector3 position, int& index) const {
        return SandboxHelper::PositionToIndex(position, blockNums_, blockSize_, index);
    }
    bool PositionToBlockCoord(Engine::Vector2 position, Engine::Vector2Int& coord) const {
        return SandboxHelper::PositionToCoord(position, blockNums_, blockSize_, coord);
    }
    bool PositionToBlockCoord(Engine::Vector3 position, Engine::Vector2Int& coord) const {
        return SandboxHelper::PositionToCoord(position, blockNums_, blockSize_, coord);
    }
    // The rectangle is that of the whole block in position units. For the tile coordinates a block
    // covers, use GetTileRangeInBlock.
    bool GetBlockRect(int index, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(index, blockNums_, blockSize_, rect);
    }
    bool GetBlockRect(int x, int y, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(x, y, blockNums_, blockSize_, rect);
    }
    bool GetBlockRect(Engine::Vector2Int coord, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(coord, blockNums_, blockSize_, rect);
    }
    bool IsInsideBlock(Engine::Vector2 position, int index) const {
        return SandboxHelper::IsInside(position, index, blockNums_, blockSize_);
    }
    bool IsInsideBlock(Engine::Vector2 position, int x, int y) const {
        return SandboxHelper::IsInside(position, x, y, blockNums_, blockSize_);
    }
    bool IsInsideBlock(Engine::Vector2 position, Engine::Vector2Int coord) const {
        return SandboxHelper::IsInside(position, coord, blockNums_, blockSize_);
    }
    bool IsInsideBlock(Engine::Vector3 position, int index) const {
        return SandboxHelper::IsInside(position, index, blockNums_, blockSize_);
    }
    bool IsInsideBlock(Engine::Vector3 position, int x, int y) const {
        return SandboxHelper::IsInside(position, x, y, blockNums_, blockSize_);
    }
    bool IsInsideBlock(Engine::Vector3 position, Engine::Vector2Int coord) const {
        return SandboxHelper::IsInside(position, coord, blockNums_, blockSize_);
    }

    // Section grid.
    bool SectionIndexToCoord(int index, Engine::Vector2Int& coord) const {
        // When the map is too small for one whole section, sectionNums_ is zero on some axis and
        // no section index or coordinate lies on the grid, although tiles and blocks exist.
        return SandboxHelper::IndexToCoord(index, sectionNums_, coord);
    }
    bool SectionCoordToIndex(int x, int y, int& index) const {
        return SandboxHelper::CoordToIndex(x, y, sectionNums_, index);
    }
    bool SectionCoordToIndex(Engine::Vector2Int coord, int& index) const {
        return SandboxHelper::CoordToIndex(coord, sectionNums_, index);
    }
    bool SectionToPosition(int index, Engine::Vector2& position) const {
        return SandboxHelper::IndexToPosition(index, sectionNums_, sectionSize_, position);
    }
    bool SectionToPosition(int x, int y, Engine::Vector2& position) const {
        return SandboxHelper::CoordToPosition(x, y, sectionNums_, sectionSize_, position);
    }
    bool SectionToPosition(Engine::Vector2Int coord, Engine::Vector2& position) const {
        return SandboxHelper::CoordToPosition(coord, sectionNums_, sectionSize_, position);
    }
    bool SectionToPosition3D(int index, Engine::Vector3& position) const {
        return SandboxHelper::IndexToPosition(index, sectionNums_, sectionSize_, position);
    }
    bool SectionToPosition3D(int x, int y, Engine::Vector3& position) const {
        return SandboxHelper::CoordToPosition(x, y, sectionNums_, sectionSize_, position);
    }
    bool SectionToPosition3D(Engine::Vector2Int coord, Engine::Vector3& position) const {
        return SandboxHelper::CoordToPosition(coord, sectionNums_, sectionSize_, position);
    }
    // Like the block version, this works on its own level's counts and size and does not pass
    // through tiles or blocks.
    bool PositionToSectionIndex(Engine::Vector2 position, int& index) const {
        return SandboxHelper::PositionToIndex(position, sectionNums_, sectionSize_, index);
    }
    bool PositionToSectionIndex(Engine::Vector3 position, int& index) const {
        return SandboxHelper::PositionToIndex(position, sectionNums_, sectionSize_, index);
    }
    bool PositionToSectionCoord(Engine::Vector2 position, Engine::Vector2Int& coord) const {
        return SandboxHelper::PositionToCoord(position, sectionNums_, sectionSize_, coord);
    }
    bool PositionToSectionCoord(Engine::Vector3 position, Engine::Vector2Int& coord) const {
        return SandboxHelper::PositionToCoord(position, sectionNums_, sectionSize_, coord);
    }
    bool GetSectionRect(int index, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(index, sectionNums_, sectionSize_, rect);
    }
    bool GetSectionRect(int x, int y, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(x, y, sectionNums_, sectionSize_, rect);
    }
    bool GetSectionRect(Engine::Vector2Int coord, Engine::Rect& rect) const {
        return SandboxHelper::GetRect(coord, sectionNums_, sectionSize_, rect);
    }
    bool IsInsideSection(Engine::Vector2 position, int index) const {
        return SandboxHelper::IsInside(position, index, sectionNums_, sectionSize_);
    }
    bool IsInsideSection(Engine::Vector2 position, int x, int y) const {
        return SandboxHelper::IsInside(position, x, y, sectionNums_, sectionSize_);
    }
    bool IsInsideSection(Engine::Vector2 position, Engine::Vector2Int coord) const {
        return SandboxHelper::IsInside(position, coord, sectionNums_, sectionSize_);
    }
    bool IsInsideSection(Engine::Vector3 position, int index) const {
        return SandboxHelper::IsInside(position, index, sectionNums_, sectionSize_);
    }
    bool IsInsideSection(Engine::Vector3 position, int x, int y) const {
        return SandboxHelper::IsInside(position, x, y, sectionNums_, sectionSize_);
    }
    bool IsInsideSection(Engine::Vector3 position, Engine::Vector2Int coord) const {
        return SandboxHelper::IsInside(position, coord, sectionNums_, sectionSize_);
    }

    // Child ranges: the child coordinates a parent covers.
    bool GetTileRangeInBlock(int index, Engine::RectInt& range) const {
        // The range is in tile coordinates: with 4 by 4 tiles per block, block (1, 0) covers tile
        // columns 4 to 7 and rows 0 to 3. The map's tile counts are not needed, because only whole
        // blocks are counted and so the range of an existing block cannot run past the map's edge.
        return SandboxHelper::GetChildRangeIn(index, blockNums_, tileNumsInBlock_, range);
    }
    bool GetTileRangeInBlock(int x, int y, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(x, y, blockNums_, tileNumsInBlock_, range);
    }
    bool GetTileRangeInBlock(Engine::Vector2Int coord, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(coord, blockNums_, tileNumsInBlock_, range);
    }
    // Steps straight from section to tiles by way of tileNumsInSection_. With 12 by 12 tiles per
    // section, section (1, 0) covers tile columns 12 to 23.
    bool GetTileRangeInSection(int index, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(index, sectionNums_, tileNumsInSection_, range);
    }
    bool GetTileRangeInSection(int x, int y, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(x, y, sectionNums_, tileNumsInSection_, range);
    }
    bool GetTileRangeInSection(Engine::Vector2Int coord, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(coord, sectionNums_, tileNumsInSection_, range);
    }
    // This range is in block coordinates, not tile coordinates: with 3 blocks per section across,
    // section (1, 0) covers block columns 3 to 5.
    bool GetBlockRangeInSection(int index, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(index, sectionNums_, blockNumsInSection_, range);
    }
    bool GetBlockRangeInSection(int x, int y, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(x, y, sectionNums_, blockNumsInSection_, range);
    }
    bool GetBlockRangeInSection(Engine::Vector2Int coord, Engine::RectInt& range) const {
        return SandboxHelper::GetChildRangeIn(coord, sectionNums_, blockNumsInSection_, range);
    }

    // Containing parents. The coordinate results succeed for a child in the strip beyond the last whole
    // parent; the index results need the parent on its grid.
    bool TileToBlockIndex(int index, int& blockIndex) const {
        // Needs both grids: tileNums_ to read the child index, and blockNums_ to turn the block
        // coordinate into an index and to refuse one that is off the block grid. In a map 10 tiles
        // wide with 4 per block, tile column 9 has no block index.
        return SandboxHelper::ChildIndexToParentIndex(index, tileNums_, tileNumsInBlock_, blockNums_,
                                                      blockIndex);
    }
    bool TileToBlockIndex(int x, int y, int& blockIndex) const {
        return SandboxHelper::ChildCoordToParentIndex(x, y, tileNums_, tileNumsInBlock_, blockNums_,
                                                      blockIndex);
    }
    bool TileToBlockIndex(Engine::Vector2Int coord, int& blockIndex) const {
        return SandboxHelper::ChildCoordToParentIndex(coord, tileNums_, tileNumsInBlock_, blockNums_,
                                                      blockIndex);
    }
    // The block counts are not passed, so the result is not checked against the block grid. With
    // 10 tiles across and 4 per block, tile column 9 gives block column 2 although only columns 0
    // and 1 exist. Pass the coordinate through BlockCoordToIndex, or test GetBlock for null,
    // before relying on it.
    bool TileToBlockCoord(int index, Engine::Vector2Int& blockCoord) const {
        return SandboxHelper::ChildIndexToParentCoord(index, tileNums_, tileNumsInBlock_, blockCoord);
    }
    bool TileToBlockCoord(int x, int y, Engine::Vector2Int& blockCoord) const {
        return SandboxHelper::ChildCoordToParentCoord(x, y, tileNums_, tileNumsInBlock_, blockCoord);
    }
    bool TileToBlockCoord(Engine::Vector2Int coord, Engine::Vector2Int& blockCoord) const {
        return SandboxHelper::ChildCoordToParentCoord(coord, tileNums_, tileNumsInBlock_, blockCoord);
    }
    // Uses the tiles per section directly and skips the block level. Both routes agree: with 4
    // tiles per block and 3 blocks per section, tile column 25 is in section column 2, either as
    // 25 / 12 or as 25 / 4 = 6 and then 6 / 3.
    bool TileToSectionIndex(int index, int& sectionIndex) const {
        return SandboxHelper::ChildIndexToParentIndex(index, tileNums_, tileNumsInSection_, sectionNums_,
                                                      sectionIndex);
    }
    bool TileToSectionIndex(int x, int y, int& sectionIndex) const {
        return SandboxHelper::ChildCoordToParentIndex(x, y, tileNums_, tileNumsInSection_, sectionNums_,
                                                      sectionIndex);
    }
    bool TileToSectionIndex(Engine::Vector2Int coord, int& sectionIndex) const {
        return SandboxHelper::ChildCoordToParentIndex(coord, tileNums_, tileNumsInSection_, sectionNums_,
                                                      sectionIndex);
    }
    // As with TileToBlockCoord, the section coordinate may lie one step past the last whole
    // section.
    bool TileToSectionCoord(int index, Engine::Vector2Int& sectionCoord) const {
        return SandboxHelper::ChildIndexToParentCoord(index, tileNums_, tileNumsInSection_, sectionCoord);
    }
    bool TileToSectionCoord(int x, int y, Engine::Vector2Int& sectionCoord) const {
        return SandboxHelper::ChildCoordToParentCoord(x, y, tileNums_, tileNumsInSection_, sectionCoord);
    }
    bool TileToSectionCoord(Engine::Vector2Int coord, Engine::Vector2Int& sectionCoord) const {
        return SandboxHelper::ChildCoordToParentCoord(coord, tileNums_, tileNumsInSection_, sectionCoord);
    }
    // The child grid here is the block grid, so the index and coordinates passed in must be block
    // ones. A tile index is also an int and would be accepted without complaint, giving the
    // section of some other place.
    bool BlockToSectionIndex(int index, int& sectionIndex) const {
        return SandboxHelper::ChildIndexToParentIndex(index, blockNums_, blockNumsInSection_, sectionNums_,
                                                      sectionIndex);
    }
    bool BlockToSectionIndex(int x, int y, int& sectionIndex) const {
        return SandboxHelper::ChildCoordToParentIndex(x, y, blockNums_, blockNumsInSection_, sectionNums_,
                                                      sectionIndex);
    }
    bool BlockToSectionIndex(Engine::Vector2Int coord, int& sectionIndex) const {
        return SandboxHelper::ChildCoordToParentIndex(coord, blockNums_, blockNumsInSection_, sectionNums_,
                                                      sectionIndex);
    }
    // Blocks can be left over just as tiles can: with 7 blocks across and 3 per section, block
    // column 6 gives section column 2 while only columns 0 and 1 exist.
    bool BlockToSectionCoord(int index, Engine::Vector2Int& sectionCoord) const {
        return SandboxHelper::ChildIndexToParentCoord(index, blockNums_, blockNumsInSection_, sectionCoord);
    }
    bool BlockToSectionCoord(int x, int y, Engine::Vector2Int& sectionCoord) const {
        return SandboxHelper::ChildCoordToParentCoord(x, y, blockNums_, blockNumsInSection_, sectionCoord);
    }
    bool BlockToSectionCoord(Engine::Vector2Int coord, Engine::Vector2Int& sectionCoord) const {
        return SandboxHelper::ChildCoordToParentCoord(coord, blockNums_, blockNumsInSection_, sectionCoord);
    }

    // Neighbours by index, -1 where one lies off the grid; all four are -1 and the result false when
    // the cell does not exist. Edge neighbours run south, east, north, west; oblique ones south-west,
    // south-east, north-east, north-west.
    bool GetAdjacentTiles(int index, int& t0, int& t1, int& t2, int& t3) const;
    // A true result means only that the cell itself exists, so test each output for -1 before
    // using it as an index. A tile in the south-west corner succeeds with -1 in t0 (south) and t3
    // (west).
    bool GetAdjacentTiles(const SandboxTile* tile, int& t0, int& t1, int& t2, int& t3) const;
    bool GetAdjacentTiles(Engine::Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const;
    // The same four outputs mean other directions here. For a tile in the south-west corner t0, t1
    // and t3 are all -1, and only t2, the north-east one, can name a tile.
    bool GetObliqueAdjacentTiles(int index, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentTiles(const SandboxTile* tile, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentTiles(Engine::Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const;
    // The outputs are block indices, fit for GetBlock. A block beside the leftover strip of tiles
    // has -1 on that side even though the map goes on there, because no whole block follows.
    bool GetAdjacentBlocks(int index, int& t0, int& t1, int& t2, int& t3) const;
    bool GetAdjacentBlocks(const SandboxBlock* block, int& t0, int& t1, int& t2, int& t3) const;
    bool GetAdjacentBlocks(Engine::Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentBlocks(int index, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentBlocks(const SandboxBlock* block, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentBlocks(Engine::Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const;
    // Section indices, with the same rule at the edge: leftover blocks beyond the last whole
    // section do not count as a neighbour.
    bool GetAdjacentSections(int index, int& t0, int& t1, int& t2, int& t3) const;
    bool GetAdjacentSections(const SandboxSection* section, int& t0, int& t1, int& t2, int& t3) const;
    bool GetAdjacentSections(Engine::Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentSections(int index, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentSections(const SandboxSection* section, int& t0, int& t1, int& t2, int& t3) const;
    bool GetObliqueAdjacentSections(Engine::Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const;

    // Terrain sprites, forwarded to the terrain view: false for a layer outside 0 to LayerNum - 1, a cell
    // off the map or a missing sprite. Each raises once the map is disposed.
    bool SetTile(int layer, int index, const std::shared_ptr<Engine::Sprite>& sprite);
    bool SetTile(int layer, int x, int y, const std::shared_ptr<Engine::Sprite>& sprite);
    bool SetTile(int layer, Engine::Vector2Int coord, const std::shared_ptr<Engine::Sprite>& sprite);
    // True also for an empty cell.
    bool ClearTile(int layer, int index);
    // Since clearing an empty cell also succeeds, a false result points to the layer or the cell
    // and does not mean that nothing was there.
    bool ClearTile(int layer, int x, int y);
    bool ClearTile(int layer, Engine::Vector2Int coord);
    // The cell on every layer; a cell off the map is ignored.
    void ClearTiles(int index);
    // Mind the argument count next to ClearTile: ClearTiles(2, 5) clears column 2, row 5 on every
    // layer, while ClearTile(2, 5) clears the tile with index 5 on layer 2 alone. No result is
    // returned, so a caller cannot tell that a cell was off the map.
    void ClearTiles(int x, int y);
    void ClearTiles(Engine::Vector2Int coord);

    // A block that does not exist is ignored.
    void SetBlockLocked(int index, bool isLocked);
    // Takes a block that can be changed, as the non-const GetBlock returns it. The elements seen
    // through Blocks() are const and cannot be passed here.
    void SetBlockLocked(SandboxBlock* block, bool isLocked);
    void SetBlockLocked(int x, int y, bool isLocked);
    void SetBlockLocked(Engine::Vector2Int coord, bool isLocked);
    // Marks the border for rebuilding; both arguments are ignored.
    void NotifyBlockLockedChanged(int index, bool isLoaded);

    // Rebuilds the border when it is marked. Does nothing once disposed.
    void Update();

protected:
    // Once this has run, the graphs, views and root object are gone but the element vectors must
    // still be intact, because pointers to elements that callers already hold stay valid until the
    // map is destroyed.
    void OnDispose() override;

private:
    // Gives the element classes access to everything private here, including the disposal check
    // and the membership lists. Renaming a private member or changing its meaning can therefore
    // affect those classes too.
    friend class SandboxTile;
    friend class SandboxBlock;
    friend class SandboxSection;

    // Raises when the map is disposed.
    void ThrowIfDisposed() const;

    // Members are initialised in the order declared, whatever order a constructor lists them in,
    // so a value computed from other members must stay below them: blockNums_ follows tileNums_
    // and tileNumsInBlock_. As tileNumsInSection_ stands above blockNumsInSection_, an initialiser
    // for it cannot read that member and has to use the constructor argument.
    int layerNum_;
    Engine::Vector2Int tileNums_;
    int tileNum_;
    Engine::Vector2 tileSize_;
    Engine::Vector2 tileHalfSize_;
    Engine::Vector2Int tileNumsInBlock_;
    int tileNumInBlock_;
    Engine::Vector2Int blockNums_;
    int blockNum_;
    Engine::Vector2 blockSize_;
    Engine::Vector2 blockHalfSize_;
    Engine::Vector2Int tileNumsInSection_;
    int tileNumInSection_;
    Engine::Vector2Int blockNumsInSection_;
    int blockNumInSection_;
    Engine::Vector2Int sectionNums_;
    int sectionNum_;
    Engine::Vector2 sectionSize_;
    Engine::Vector2 sectionHalfSize_;

    std::unique_ptr<Graph> tileGraph_;
    std::unique_ptr<Graph> blockGraph_;
    std::unique_ptr<Graph> sectionGraph_;
    // Declared above the renderers, so if they are all still set at destruction, the renderers are
    // destroyed first and the map's hold on the root object is released after them.
    std::shared_ptr<Engine::GameObject> rootGo_;
    std::unique_ptr<Orrin::TerrainRenderer> terrainRenderer_;
    // The constructor takes the border's mesh target as a unique_ptr by value, so the caller gives
    // up ownership even when construction fails.
    std::unique_ptr<Orrin::BorderRenderer> borderRenderer_;

    // Elements are stored by value and pointed at from the lists below and by callers. Once those
    // pointers exist, nothing may be added, removed or reordered in these vectors, since a
    // reallocation would leave every such pointer dangling.
    std::vector<SandboxTile> tiles_;
    std::vector<SandboxBlock> blocks_;
    std::vector<SandboxSection> sections_;
    // Each block's and each section's members, one after the other; elements view their part.
    std::vector<SandboxTile*> blockTiles_;
    // The lists themselves must not be resized either, because elements view parts of them.
    // Leftover children appear in neither list: 10 by 10 tiles in blocks of 4 by 4 give 4 blocks
    // and 64 entries in blockTiles_, so 36 tiles have no entry. Standing last, both lists are
    // destroyed before the elements they point to.
    std::vector<SandboxBlock*> sectionBlocks_;
};

} // namespace Orrin
