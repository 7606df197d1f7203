/*
 * Builds a map as three nested grids, tiles in blocks in sections, and is the entry point for
 * looking them up and changing them. The constructor checks and derives the counts, fills the
 * element vectors, links each child to its parent and last makes the two renderers, which read the
 * finished map. Tile changes go straight to the terrain renderer, while lock changes mark the
 * border dirty until Update redraws it. Disposal releases graphs, renderers and the root object
 * but keeps the elements, so the lookups check for it explicitly.
 */
#include "Sandbox/Sandbox.h"

#include "Foundation/OrrinObject.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <cstdint>
#include <limits>

namespace Orrin {

using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;

namespace {

// Multiplies in int64 so that the overflow can be seen: 50000 by 50000 gives 2500000000, above the
// int32 limit of 2147483647, and raises. Only the upper limit is tested, so the factors must not
// be negative.
int CheckedProduct(int64_t a, int64_t b, const char* what) {
    const int64_t product = a * b;
    if (product > std::numeric_limits<int32_t>::max())
        throw Runtime::Exception(
            Runtime::Format("The world map's {0} ({1} by {2}) overflows int32", what, a, b),
            Runtime::ExceptionKind::Overflow);
    return static_cast<int>(product);
}

// Zero passes and leads to an empty grid.
void CheckCounts(Vector2Int counts, const char* what) {
    if (counts.x < 0 || counts.y < 0)
        throw Runtime::Exception(
            Runtime::Format("The world map's {0} cannot be negative: ({1}, {2})", what, counts.x, counts.y),
            Runtime::ExceptionKind::ArgumentOutOfRange);
}

// Integer division per axis that gives zero cells for a zero divisor.
Vector2Int DivideCounts(Vector2Int counts, Vector2Int divisor) {
    return {divisor.x == 0 ? 0 : counts.x / divisor.x, divisor.y == 0 ? 0 : counts.y / divisor.y};
}

// Gives the extent per axis: 10 tiles of width 0.5 make a block 5 wide.
Vector2 SizeOf(Vector2 unit, Vector2Int counts) {
    return {unit.x * static_cast<float>(counts.x), unit.y * static_cast<float>(counts.y)};
}

// The range is checked before the cast, since -1 as size_t would become a huge index. The count
// must not exceed the vector's size.
template <class T> T* ElementAt(std::vector<T>& elements, int index, int count) {
    if (index < 0 || index >= count)
        return nullptr;
    return &elements[static_cast<size_t>(index)];
}

// The element's own graph unit, which raises for an element without a map or once the map is disposed.
template <class E> bool ReadNeighbours(const E* element, bool oblique, int& t0, int& t1, int& t2, int& t3) {
    // Preset before anything can return or raise, so a caller never reads stale neighbours after a
    // failure.
    t0 = t1 = t2 = t3 = -1;
    if (element == nullptr)
        return false;
    const Graph::Unit& unit = element->GraphUnit();
    const std::array<int32_t, 4>& indices = oblique ? unit.ObliqueAdjacentIndices() : unit.AdjacentIndices();
    t0 = indices[0];
    t1 = indices[1];
    t2 = indices[2];
    t3 = indices[3];
    return true;
}

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Sandbox, "Sandbox", Disposable)

Sandbox::Sandbox(int layerNum, Vector2Int tileNums, Vector2 tileSize, Vector2Int tileNumsInBlock,
                 Vector2Int blockNumsInSection, std::unique_ptr<IBorderMeshTarget> borderTarget)
    : layerNum_(layerNum), tileNums_(tileNums), tileSize_(tileSize), tileNumsInBlock_(tileNumsInBlock),
      blockNumsInSection_(blockNumsInSection) {
    // Past the depth band of the terrain, a layer would be drawn at the invalid depth.
    if (layerNum < 0 || layerNum > MAX_LAYER_NUM)
        throw Runtime::Exception(
            Runtime::Format("The world map's layer count must lie between 0 and {0}: {1}", MAX_LAYER_NUM,
                            layerNum),
            Runtime::ExceptionKind::ArgumentOutOfRange);
    // The signs are checked before any product, because two negative counts would multiply to a
    // positive one: -3 by -4 gives 12.
    CheckCounts(tileNums, "tile counts");
    CheckCounts(tileNumsInBlock, "tile counts per block");
    CheckCounts(blockNumsInSection, "block counts per section");

    tileNum_ = CheckedProduct(tileNums.x, tileNums.y, "tile count");
    tileHalfSize_ = tileSize * 0.5f;
    tileNumInBlock_ = CheckedProduct(tileNumsInBlock.x, tileNumsInBlock.y, "tile count per block");
    // Only whole blocks count: 25 tile columns with 10 per block give 2 blocks, and the last 5
    // columns belong to no block.
    blockNums_ = DivideCounts(tileNums, tileNumsInBlock);
    // Needs no overflow check: neither axis has more blocks than tiles, so the product cannot
    // exceed tileNum_, which was checked above.
    blockNum_ = blockNums_.x * blockNums_.y;
    blockSize_ = SizeOf(tileSize, tileNumsInBlock);
    blockHalfSize_ = blockSize_ * 0.5f;
    // Each axis is checked by itself first, so that the total per section below is again a product
    // of two int32 values.
    tileNumsInSection_ = {CheckedProduct(tileNumsInBlock.x, blockNumsInSection.x, "tile columns per section"),
                          CheckedProduct(tileNumsInBlock.y, blockNumsInSection.y, "tile rows per section")};
    tileNumInSection_ = CheckedProduct(tileNumsInSection_.x, tileNumsInSection_.y, "tile count per section");
    blockNumInSection_ =
        CheckedProduct(blockNumsInSection.x, blockNumsInSection.y, "block count per section");
    // Sections are whole too. With 100 tile columns, 10 per block and 3 blocks per section, a
    // section spans 30 columns; 3 sections fit and the tenth block column belongs to none.
    sectionNums_ = DivideCounts(tileNums, tileNumsInSection_);
    sectionNum_ = sectionNums_.x * sectionNums_.y;
    sectionSize_ = SizeOf(tileSize, tileNumsInSection_);
    sectionHalfSize_ = sectionSize_ * 0.5f;

    tileGraph_ = std::make_unique<Graph>(tileNums_, tileSize_);
    blockGraph_ = std::make_unique<Graph>(blockNums_, blockSize_);
    sectionGraph_ = std::make_unique<Graph>(sectionNums_, sectionSize_);

    // Tiles are stored row by row, so tile (x, y) sits at x + y * tileNums_.x and its index equals
    // its position.
    tiles_.reserve(static_cast<size_t>(tileNum_));
    for (int i = 0; i < tileNum_; ++i)
        tiles_.emplace_back(i);

    // Whole blocks never reach past the tile grid, so every block has all its tiles; the element
    // vectors are reserved in full, so the addresses taken here stay put.
    blockTiles_.reserve(static_cast<size_t>(blockNum_) * static_cast<size_t>(tileNumInBlock_));
    blocks_.reserve(static_cast<size_t>(blockNum_));
    for (int i = 0; i < blockNum_; ++i) {
        RectInt range;
        SandboxHelper::GetChildRangeIn(i, blockNums_, tileNumsInBlock_, range);
        // Each block's tile pointers form one run in blockTiles_, starting where the previous
        // block's run ended.
        const size_t first = blockTiles_.size();
        // Goes row by row through the block. On a map 20 tiles wide, a range starting at (10, 10)
        // begins with tile 10 + 10 * 20 = 210.
        for (int y = range.y; y < range.y + range.height; ++y)
            for (int x = range.x; x < range.x + range.width; ++x)
                blockTiles_.push_back(&tiles_[static_cast<size_t>(x + y * tileNums_.x)]);
        // The span points into blockTiles_, so that vector must not reallocate while blocks are
        // added; the full reserve above ensures it.
        SandboxBlock& block = blocks_.emplace_back(
            i, std::span<SandboxTile* const>(blockTiles_.data() + first, blockTiles_.size() - first));
        for (SandboxTile* tile : block.Tiles())
            tile->SetOwner(&block);
    }

    // Same scheme one level up: the sections hold spans into sectionBlocks_, which must not move
    // either. The blocks are all in place by now, so their addresses can be taken.
    sectionBlocks_.reserve(static_cast<size_t>(sectionNum_) * static_cast<size_t>(blockNumInSection_));
    sections_.reserve(static_cast<size_t>(sectionNum_));
    for (int i = 0; i < sectionNum_; ++i) {
        RectInt range;
        SandboxHelper::GetChildRangeIn(i, sectionNums_, blockNumsInSection_, range);
        const size_t first = sectionBlocks_.size();
        // A section made of whole blocks never reaches past the block grid, so each position here
        // names an existing block.
        for (int y = range.y; y < range.y + range.height; ++y)
            for (int x = range.x; x < range.x + range.width; ++x)
                sectionBlocks_.push_back(&blocks_[static_cast<size_t>(x + y * blockNums_.x)]);
        SandboxSection& section = sections_.emplace_back(
            *this, i,
            std::span<SandboxBlock* const>(sectionBlocks_.data() + first, sectionBlocks_.size() - first));
        for (SandboxBlock* block : section.Blocks())
            block->SetOwner(&section);
    }

    // Made before the renderers, since both parent their objects under it in their constructors.
    rootGo_ = Engine::GameObject::Create("Sandbox");
    try {
        terrainRenderer_ = std::make_unique<Orrin::TerrainRenderer>(*this);
        borderRenderer_ = std::make_unique<Orrin::BorderRenderer>(*this, std::move(borderTarget));
    } catch (...) {
        // A map that fails to be made leaves nothing in the scene.
        OrrinObject::Destroy(rootGo_);
        // Passed on after the cleanup, so the caller sees the original failure.
        throw;
    }
}

Sandbox::~Sandbox() = default;

// Guards the members that OnDispose resets; without it a call after disposal would dereference a
// null renderer or root.
void Sandbox::ThrowIfDisposed() const {
    if (IsDisposed())
        throw Runtime::Exception("Sandbox is disposed", Runtime::ExceptionKind::ObjectDisposed);
}

// The range is tested first, so a bad index gives null even after disposal, while a valid one
// raises then.
SandboxTile* Sandbox::GetTile(int index) {
    SandboxTile* tile = ElementAt(tiles_, index, tileNum_);
    if (tile != nullptr)
        ThrowIfDisposed();
    return tile;
}

// A coordinate that does not convert gives null without reaching the index lookup.
SandboxTile* Sandbox::GetTile(Vector2Int coord) {
    int index = -1;
    return TileCoordToIndex(coord, index) ? GetTile(index) : nullptr;
}

// Shares the lookup of the non-const overload, which changes nothing in the map; the result is
// const again for the caller.
const SandboxTile* Sandbox::GetTile(int index) const {
    return const_cast<Sandbox*>(this)->GetTile(index);
}

const SandboxTile* Sandbox::GetTile(Vector2Int coord) const {
    return const_cast<Sandbox*>(this)->GetTile(coord);
}

// Follows the tile lookup: null for a bad index, a raise for a valid one once disposed.
SandboxBlock* Sandbox::GetBlock(int index) {
    SandboxBlock* block = ElementAt(blocks_, index, blockNum_);
    if (block != nullptr)
        ThrowIfDisposed();
    return block;
}

SandboxBlock* Sandbox::GetBlock(Vector2Int coord) {
    int index = -1;
    return BlockCoordToIndex(coord, index) ? GetBlock(index) : nullptr;
}

const SandboxBlock* Sandbox::GetBlock(int index) const {
    return const_cast<Sandbox*>(this)->GetBlock(index);
}

const SandboxBlock* Sandbox::GetBlock(Vector2Int coord) const {
    return const_cast<Sandbox*>(this)->GetBlock(coord);
}

// Follows the same order of checks as tiles and blocks.
SandboxSection* Sandbox::GetSection(int index) {
    SandboxSection* section = ElementAt(sections_, index, sectionNum_);
    if (section != nullptr)
        ThrowIfDisposed();
    return section;
}

SandboxSection* Sandbox::GetSection(Vector2Int coord) {
    int index = -1;
    return SectionCoordToIndex(coord, index) ? GetSection(index) : nullptr;
}

const SandboxSection* Sandbox::GetSection(int index) const {
    return const_cast<Sandbox*>(this)->GetSection(index);
}

const SandboxSection* Sandbox::GetSection(Vector2Int coord) const {
    return const_cast<Sandbox*>(this)->GetSection(coord);
}

// A bad index becomes a null tile, which gives false and -1 in all four outputs.
bool Sandbox::GetAdjacentTiles(int index, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetTile(index), false, t0, t1, t2, t3);
}

// Uses the given tile directly, with no lookup by index; null gives false.
bool Sandbox::GetAdjacentTiles(const SandboxTile* tile, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(tile, false, t0, t1, t2, t3);
}

bool Sandbox::GetAdjacentTiles(Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetTile(coord), false, t0, t1, t2, t3);
}

// The true flag selects the oblique neighbours in place of the adjacent ones; failures behave the
// same.
bool Sandbox::GetObliqueAdjacentTiles(int index, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetTile(index), true, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentTiles(const SandboxTile* tile, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(tile, true, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentTiles(Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetTile(coord), true, t0, t1, t2, t3);
}

// The results are block indices, read from the block's graph unit, and can be passed to GetBlock.
bool Sandbox::GetAdjacentBlocks(int index, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetBlock(index), false, t0, t1, t2, t3);
}

bool Sandbox::GetAdjacentBlocks(const SandboxBlock* block, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(block, false, t0, t1, t2, t3);
}

bool Sandbox::GetAdjacentBlocks(Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetBlock(coord), false, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentBlocks(int index, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetBlock(index), true, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentBlocks(const SandboxBlock* block, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(block, true, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentBlocks(Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetBlock(coord), true, t0, t1, t2, t3);
}

// The results are section indices, with the same handling of a bad index as for tiles and blocks.
bool Sandbox::GetAdjacentSections(int index, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetSection(index), false, t0, t1, t2, t3);
}

bool Sandbox::GetAdjacentSections(const SandboxSection* section, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(section, false, t0, t1, t2, t3);
}

bool Sandbox::GetAdjacentSections(Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetSection(coord), false, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentSections(int index, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetSection(index), true, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentSections(const SandboxSection* section, int& t0, int& t1, int& t2,
                                         int& t3) const {
    return ReadNeighbours(section, true, t0, t1, t2, t3);
}

bool Sandbox::GetObliqueAdjacentSections(Vector2Int coord, int& t0, int& t1, int& t2, int& t3) const {
    return ReadNeighbours(GetSection(coord), true, t0, t1, t2, t3);
}

// Checked here because disposal resets terrainRenderer_, so the renderer's own check could not be
// reached.
bool Sandbox::SetTile(int layer, int index, const std::shared_ptr<Engine::Sprite>& sprite) {
    ThrowIfDisposed();
    return terrainRenderer_->SetTile(layer, index, sprite);
}

// Leaves the disposal check to the coordinate overload.
bool Sandbox::SetTile(int layer, int x, int y, const std::shared_ptr<Engine::Sprite>& sprite) {
    return SetTile(layer, Vector2Int(x, y), sprite);
}

bool Sandbox::SetTile(int layer, Vector2Int coord, const std::shared_ptr<Engine::Sprite>& sprite) {
    ThrowIfDisposed();
    return terrainRenderer_->SetTile(layer, coord, sprite);
}

bool Sandbox::ClearTile(int layer, int index) {
    ThrowIfDisposed();
    return terrainRenderer_->ClearTile(layer, index);
}

bool Sandbox::ClearTile(int layer, int x, int y) {
    return ClearTile(layer, Vector2Int(x, y));
}

bool Sandbox::ClearTile(int layer, Vector2Int coord) {
    ThrowIfDisposed();
    return terrainRenderer_->ClearTile(layer, coord);
}

// An index off the map is ignored by the renderer, and no result tells the caller.
void Sandbox::ClearTiles(int index) {
    ThrowIfDisposed();
    terrainRenderer_->ClearTiles(index);
}

void Sandbox::ClearTiles(int x, int y) {
    ClearTiles(Vector2Int(x, y));
}

void Sandbox::ClearTiles(Vector2Int coord) {
    ThrowIfDisposed();
    terrainRenderer_->ClearTiles(coord);
}

// GetBlock gives null for a bad index, which the pointer overload ignores, so a wrong index
// changes nothing.
void Sandbox::SetBlockLocked(int index, bool isLocked) {
    SetBlockLocked(GetBlock(index), isLocked);
}

// The overloads by index and by coordinate all end here, so this is the one place where null is
// filtered out.
void Sandbox::SetBlockLocked(SandboxBlock* block, bool isLocked) {
    if (block != nullptr)
        block->SetIsLocked(isLocked);
}

void Sandbox::SetBlockLocked(int x, int y, bool isLocked) {
    SetBlockLocked(GetBlock(Vector2Int(x, y)), isLocked);
}

void Sandbox::SetBlockLocked(Vector2Int coord, bool isLocked) {
    SetBlockLocked(GetBlock(coord), isLocked);
}

// The arguments are unused because a rebuild covers every unlocked block, whichever one changed.
void Sandbox::NotifyBlockLockedChanged(int, bool) {
    ThrowIfDisposed();
    borderRenderer_->MarkDirty();
}

// Returns quietly once disposed instead of raising, so a frame loop may go on calling it. A border
// marked dirty is rebuilt here.
void Sandbox::Update() {
    if (IsDisposed())
        return;
    terrainRenderer_->Update();
    borderRenderer_->Update();
}

// Raises after disposal rather than giving null, unlike the Transform of the terrain renderer.
std::shared_ptr<Engine::Transform> Sandbox::Transform() const {
    ThrowIfDisposed();
    return rootGo_->get_transform();
}

// The renderers are disposed before the root, so each destroys its own objects while the hierarchy
// is still held. The pointers are reset only after every Dispose call has run. Tiles, blocks and
// sections stay in their vectors, so pointers to them held elsewhere do not dangle until the map
// itself is destroyed.
void Sandbox::OnDispose() {
    tileGraph_->Dispose();
    blockGraph_->Dispose();
    sectionGraph_->Dispose();
    terrainRenderer_->Dispose();
    borderRenderer_->Dispose();
    OrrinObject::Destroy(rootGo_);
    rootGo_.reset();
    tileGraph_.reset();
    blockGraph_.reset();
    sectionGraph_.reset();
    terrainRenderer_.reset();
    borderRenderer_.reset();
}

} // namespace Orrin
