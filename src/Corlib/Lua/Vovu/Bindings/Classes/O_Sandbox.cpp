/*
 * Exposes the map of tiles, blocks and sections to scripts. A cell can be named by index, by x and
 * y, or by coordinate, and the small adapter templates below turn each way into the matching
 * Sandbox overload, so Bind is mainly a table of names and adapters. Queries answer with a flag
 * and, where there is more to say, Out values. The cell lists are snapshots that CellList builds,
 * and their entries share ownership of the map, which therefore has to live under a shared
 * pointer.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Sandbox.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Disposable.h"

#include "Engine/Math/Rect.h"
#include "Engine/Math/RectInt.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "Runtime/List.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"
#include "Sandbox/Data/SandboxBlock.h"
#include "Sandbox/Data/SandboxSection.h"
#include "Sandbox/Data/SandboxTile.h"
#include "Sandbox/Sandbox.h"

#include <memory>
#include <vector>

namespace Core {
namespace {

// A cell as the map's lists hold it. The cells have no script class, so a script can only count them;
// each entry keeps its map alive, so no entry outlives the storage it names.
template <class C> struct SandboxCell {
    // Points to a const map, so holding a cell gives no way to change the map through it. A list
    // of 100 cells holds 100 such references, and the map can go only when the last is dropped.
    std::shared_ptr<const Orrin::Sandbox> Map;
    // Addresses an element inside the map's own vector and does not own it. It must belong to the
    // map held above, and it is good only while that vector keeps its storage.
    const C* Cell = nullptr;
    // Compares the two pointers, not the contents of the cells. Entry 5 of one list therefore
    // equals entry 5 of a list read later from the same map, although the lists are separate
    // objects, while two cells with equal contents still differ.
    bool operator==(const SandboxCell&) const = default;
};

} // namespace
} // namespace Core

// These macros stand at global scope with full names, outside Core, and ahead of CellList, whose
// TypeOf needs the types described. The struct can be named here although it sits in an unnamed
// namespace, because such names are visible to the rest of the same source file.
ORRIN_DECLARE_TYPE(Core::SandboxCell<Orrin::SandboxTile>);
ORRIN_DECLARE_TYPE(Core::SandboxCell<Orrin::SandboxBlock>);
ORRIN_DECLARE_TYPE(Core::SandboxCell<Orrin::SandboxSection>);
// Each grid gets its own element type, described as a struct, so a list of tiles and a list of
// blocks are of different types to the runtime.
ORRIN_DEFINE_TYPE(Core::SandboxCell<Orrin::SandboxTile>, "SandboxTile", Runtime::TypeKind::Struct)
ORRIN_DEFINE_TYPE(Core::SandboxCell<Orrin::SandboxBlock>, "SandboxBlock", Runtime::TypeKind::Struct)
ORRIN_DEFINE_TYPE(Core::SandboxCell<Orrin::SandboxSection>, "SandboxSection", Runtime::TypeKind::Struct)

namespace Core {

// Ids like this one choose the script class when an object is pushed, as G_Tween does with that of
// O_TweenAgent. The value is -1 until Bind runs.
int32_t O_Sandbox::ID = -1;

namespace {

using Binder::Out;
using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Orrin::Sandbox;
using SpritePtr = std::shared_ptr<Engine::Sprite>;

// The map's lists, made afresh for each read; none once the map is disposed.
template <class C> Runtime::ListPtr CellList(const Sandbox& map, const std::vector<C>* cells) {
    // No vector and an empty vector are different answers: the first gives a null list, the second
    // a real list with no entries.
    if (cells == nullptr)
        return nullptr;
    // Asks the map for a share in its own ownership, which works only if a shared pointer already
    // owns it; otherwise shared_from_this throws. The cast leads from the base class that provides
    // it back to Sandbox.
    auto owner = std::static_pointer_cast<const Sandbox>(map.shared_from_this());
    // The element type follows C, and the vector's size is narrowed to the signed 32-bit count
    // that Create takes.
    Runtime::ListPtr list =
        Runtime::List::Create(Runtime::TypeOf<SandboxCell<C>>(), static_cast<int32_t>(cells->size()));
    // The loop variable must stay a reference: its address is stored, and with a copy each entry
    // would point at a local that is gone after the pass. Entries follow the order of the vector,
    // so the first entry names its first cell.
    for (const C& cell : *cells)
        list->Add(Runtime::Value::From(SandboxCell<C>{owner, &cell}));
    // Adding or removing entries here leaves the map's vector alone. A vector of 10,000 cells
    // costs 10,000 Add calls on every read of the property, so a script that loops should read it
    // once and keep the list.
    return list;
}

// The forms in which the map answers a cell: each takes the cell as the script names it and gives the
// map's flag, followed by the map's out values as the script's further results.
template <class R, bool (Sandbox::*M)(int, R&) const>
constexpr auto ByIndex =
    [](const Sandbox& self, int32_t index, Out<R>& out) { return (self.*M)(index, out.Value); };
// The exact signature in M picks the overload: of the several functions called TileToPosition,
// ByXY<Vector2, ...> can only mean the one taking two ints and a Vector2 to fill. An adapter whose
// signature has no match fails to compile.
template <class R, bool (Sandbox::*M)(int, int, R&) const>
constexpr auto ByXY =
    [](const Sandbox& self, int32_t x, int32_t y, Out<R>& out) { return (self.*M)(x, y, out.Value); };
// Takes one argument, as ByIndex does, so the two are told apart by type: the number 7 is an
// index, a Vector2Int of (3, 2) a coordinate.
template <class R, bool (Sandbox::*M)(Vector2Int, R&) const>
constexpr auto ByCoord =
    [](const Sandbox& self, Vector2Int coord, Out<R>& out) { return (self.*M)(coord, out.Value); };
// P is Vector2 or Vector3 and R the kind of answer, an index or a coordinate. Both must come
// before M in the parameter list, because the type of M is built from them.
template <class P, class R, bool (Sandbox::*M)(P, R&) const>
constexpr auto ByPosition =
    [](const Sandbox& self, P position, Out<R>& out) { return (self.*M)(position, out.Value); };
// There is no Out value here: the flag is the whole answer, so the script gets a single result.
template <class P, bool (Sandbox::*M)(P, int) const>
constexpr auto InsideByIndex =
    [](const Sandbox& self, P position, int32_t index) { return (self.*M)(position, index); };
// With a position and two numbers it takes three arguments after the map, where the index and
// coordinate forms take two.
template <class P, bool (Sandbox::*M)(P, int, int) const>
constexpr auto InsideByXY =
    [](const Sandbox& self, P position, int32_t x, int32_t y) { return (self.*M)(position, x, y); };
// Has the same count as InsideByIndex, so the type of the second argument decides between them,
// just as the first decides between Vector2 and Vector3.
template <class P, bool (Sandbox::*M)(P, Vector2Int) const>
constexpr auto InsideByCoord =
    [](const Sandbox& self, P position, Vector2Int coord) { return (self.*M)(position, coord); };
// K is the way the cell is named, an int or a Vector2Int; there is no form with separate x and y,
// so a script holding two numbers has to make a coordinate first. The script gets five results,
// the flag and then four ints.
template <class K, bool (Sandbox::*M)(K, int&, int&, int&, int&) const>
constexpr auto Neighbours =
    [](const Sandbox& self, K cell, Out<int32_t>& t0, Out<int32_t>& t1, Out<int32_t>& t2, Out<int32_t>& t3) {
        // The map writes straight into the four Out values by reference, so nothing is copied back
        // afterwards. Their order is the map's own and the script sees it unchanged.
        return (self.*M)(cell, t0.Value, t1.Value, t2.Value, t3.Value);
    };

} // namespace

// The tile, block and section parts of the table are parallel: the same ten methods in the same
// order, with only the grid's name changed. As an example, TileToPosition called with one number
// runs ByIndex, with two numbers ByXY, and with a Vector2Int ByCoord; each returns the flag
// followed by a Vector2. A method added to one grid should get its counterparts in the others.
void O_Sandbox::Bind() {
    using namespace Binder;
    using S = Sandbox;

    // Binding under Disposable gives the map its Dispose and IsDisposed, and disposal is what
    // turns the three list properties to null.
    ObjectClass<Sandbox>(NAME, O_Disposable::NAME, ID)
        .Factory([](int32_t layerNum, Vector2Int tileNums, Vector2 tileSize, Vector2Int tileNumsInBlock,
                    Vector2Int blockNumsInSection) {
            // make_shared is required and not just convenient, since CellList later asks the map
            // for shared ownership of itself. Of the five arguments tileSize alone is a Vector2;
            // the others are whole numbers.
            return std::make_shared<Sandbox>(layerNum, tileNums, tileSize, tileNumsInBlock,
                                             blockNumsInSection);
        })
        .Property("LayerNum", Fn<&S::LayerNum>{})
        .Property("TileNum", Fn<&S::TileNum>{})
        .Property("TileNumInBlock", Fn<&S::TileNumInBlock>{})
        .Property("BlockNum", Fn<&S::BlockNum>{})
        .Property("TileNumInSection", Fn<&S::TileNumInSection>{})
        .Property("BlockNumInSection", Fn<&S::BlockNumInSection>{})
        .Property("SectionNum", Fn<&S::SectionNum>{})
        .Property("TileNums", Fn<&S::TileNums>{})
        .Property("TileNumsInBlock", Fn<&S::TileNumsInBlock>{})
        .Property("BlockNums", Fn<&S::BlockNums>{})
        .Property("TileNumsInSection", Fn<&S::TileNumsInSection>{})
        .Property("BlockNumsInSection", Fn<&S::BlockNumsInSection>{})
        .Property("SectionNums", Fn<&S::SectionNums>{})
        .Property("TileSize", Fn<&S::TileSize>{})
        .Property("TileHalfSize", Fn<&S::TileHalfSize>{})
        .Property("BlockSize", Fn<&S::BlockSize>{})
        .Property("BlockHalfSize", Fn<&S::BlockHalfSize>{})
        .Property("SectionSize", Fn<&S::SectionSize>{})
        .Property("SectionHalfSize", Fn<&S::SectionHalfSize>{})
        .Property("GameObject", Fn<&S::GameObject>{})
        .Property("Transform", Fn<&S::Transform>{})
        .Property("Tiles", [](const S& self) { return CellList(self, self.Tiles()); })
        .Property("Blocks", [](const S& self) { return CellList(self, self.Blocks()); })
        .Property("Sections", [](const S& self) { return CellList(self, self.Sections()); })
        // Tile grid.
        .Method("TileIndexToCoord", ByIndex<Vector2Int, &S::TileIndexToCoord>)
        .Method("TileCoordToIndex", ByXY<int, &S::TileCoordToIndex>, ByCoord<int, &S::TileCoordToIndex>)
        .Method("TileToPosition", ByIndex<Vector2, &S::TileToPosition>, ByXY<Vector2, &S::TileToPosition>,
                ByCoord<Vector2, &S::TileToPosition>)
        .Method("TileToPosition3D", ByIndex<Vector3, &S::TileToPosition3D>,
                ByXY<Vector3, &S::TileToPosition3D>, ByCoord<Vector3, &S::TileToPosition3D>)
        .Method("PositionToTileIndex", ByPosition<Vector2, int, &S::PositionToTileIndex>,
                ByPosition<Vector3, int, &S::PositionToTileIndex>)
        .Method("PositionToTileCoord", ByPosition<Vector2, Vector2Int, &S::PositionToTileCoord>,
                ByPosition<Vector3, Vector2Int, &S::PositionToTileCoord>)
        .Method("GetTileRect", ByIndex<Rect, &S::GetTileRect>, ByXY<Rect, &S::GetTileRect>,
                ByCoord<Rect, &S::GetTileRect>)
        .Method("IsInsideTile", InsideByIndex<Vector2, &S::IsInsideTile>,
                InsideByIndex<Vector3, &S::IsInsideTile>, InsideByXY<Vector2, &S::IsInsideTile>,
                InsideByCoord<Vector2, &S::IsInsideTile>, InsideByXY<Vector3, &S::IsInsideTile>,
                InsideByCoord<Vector3, &S::IsInsideTile>)
        .Method("GetAdjacentTiles", Neighbours<int, &S::GetAdjacentTiles>,
                Neighbours<Vector2Int, &S::GetAdjacentTiles>)
        .Method("GetObliqueAdjacentTiles", Neighbours<int, &S::GetObliqueAdjacentTiles>,
                Neighbours<Vector2Int, &S::GetObliqueAdjacentTiles>)
        // Block grid.
        .Method("BlockIndexToCoord", ByIndex<Vector2Int, &S::BlockIndexToCoord>)
        .Method("BlockCoordToIndex", ByXY<int, &S::BlockCoordToIndex>, ByCoord<int, &S::BlockCoordToIndex>)
        .Method("BlockToPosition", ByIndex<Vector2, &S::BlockToPosition>, ByXY<Vector2, &S::BlockToPosition>,
                ByCoord<Vector2, &S::BlockToPosition>)
        .Method("BlockToPosition3D", ByIndex<Vector3, &S::BlockToPosition3D>,
                ByXY<Vector3, &S::BlockToPosition3D>, ByCoord<Vector3, &S::BlockToPosition3D>)
        .Method("PositionToBlockIndex", ByPosition<Vector2, int, &S::PositionToBlockIndex>,
                ByPosition<Vector3, int, &S::PositionToBlockIndex>)
        .Method("PositionToBlockCoord", ByPosition<Vector2, Vector2Int, &S::PositionToBlockCoord>,
                ByPosition<Vector3, Vector2Int, &S::PositionToBlockCoord>)
        .Method("GetBlockRect", ByIndex<Rect, &S::GetBlockRect>, ByXY<Rect, &S::GetBlockRect>,
                ByCoord<Rect, &S::GetBlockRect>)
        .Method("IsInsideBlock", InsideByIndex<Vector2, &S::IsInsideBlock>,
                InsideByIndex<Vector3, &S::IsInsideBlock>, InsideByXY<Vector2, &S::IsInsideBlock>,
                InsideByCoord<Vector2, &S::IsInsideBlock>, InsideByXY<Vector3, &S::IsInsideBlock>,
                InsideByCoord<Vector3, &S::IsInsideBlock>)
        .Method("GetAdjacentBlocks", Neighbours<int, &S::GetAdjacentBlocks>,
                Neighbours<Vector2Int, &S::GetAdjacentBlocks>)
        .Method("GetObliqueAdjacentBlocks", Neighbours<int, &S::GetObliqueAdjacentBlocks>,
                Neighbours<Vector2Int, &S::GetObliqueAdjacentBlocks>)
        // Section grid.
        .Method("SectionIndexToCoord", ByIndex<Vector2Int, &S::SectionIndexToCoord>)
        .Method("SectionCoordToIndex", ByXY<int, &S::SectionCoordToIndex>,
                ByCoord<int, &S::SectionCoordToIndex>)
        .Method("SectionToPosition", ByIndex<Vector2, &S::SectionToPosition>,
                ByXY<Vector2, &S::SectionToPosition>, ByCoord<Vector2, &S::SectionToPosition>)
        .Method("SectionToPosition3D", ByIndex<Vector3, &S::SectionToPosition3D>,
                ByXY<Vector3, &S::SectionToPosition3D>, ByCoord<Vector3, &S::SectionToPosition3D>)
        .Method("PositionToSectionIndex", ByPosition<Vector2, int, &S::PositionToSectionIndex>,
                ByPosition<Vector3, int, &S::PositionToSectionIndex>)
        .Method("PositionToSectionCoord", ByPosition<Vector2, Vector2Int, &S::PositionToSectionCoord>,
                ByPosition<Vector3, Vector2Int, &S::PositionToSectionCoord>)
        .Method("GetSectionRect", ByIndex<Rect, &S::GetSectionRect>, ByXY<Rect, &S::GetSectionRect>,
                ByCoord<Rect, &S::GetSectionRect>)
        .Method("IsInsideSection", InsideByIndex<Vector2, &S::IsInsideSection>,
                InsideByIndex<Vector3, &S::IsInsideSection>, InsideByXY<Vector2, &S::IsInsideSection>,
                InsideByCoord<Vector2, &S::IsInsideSection>, InsideByXY<Vector3, &S::IsInsideSection>,
                InsideByCoord<Vector3, &S::IsInsideSection>)
        .Method("GetAdjacentSections", Neighbours<int, &S::GetAdjacentSections>,
                Neighbours<Vector2Int, &S::GetAdjacentSections>)
        .Method("GetObliqueAdjacentSections", Neighbours<int, &S::GetObliqueAdjacentSections>,
                Neighbours<Vector2Int, &S::GetObliqueAdjacentSections>)
        // Across grids: the containing parent of a cell, and the children a parent covers.
        .Method("TileToBlockIndex", ByIndex<int, &S::TileToBlockIndex>, ByXY<int, &S::TileToBlockIndex>,
                ByCoord<int, &S::TileToBlockIndex>)
        .Method("TileToBlockCoord", ByIndex<Vector2Int, &S::TileToBlockCoord>,
                ByXY<Vector2Int, &S::TileToBlockCoord>, ByCoord<Vector2Int, &S::TileToBlockCoord>)
        .Method("TileToSectionIndex", ByIndex<int, &S::TileToSectionIndex>, ByXY<int, &S::TileToSectionIndex>,
                ByCoord<int, &S::TileToSectionIndex>)
        .Method("TileToSectionCoord", ByIndex<Vector2Int, &S::TileToSectionCoord>,
                ByXY<Vector2Int, &S::TileToSectionCoord>, ByCoord<Vector2Int, &S::TileToSectionCoord>)
        .Method("BlockToSectionIndex", ByIndex<int, &S::BlockToSectionIndex>,
                ByXY<int, &S::BlockToSectionIndex>, ByCoord<int, &S::BlockToSectionIndex>)
        .Method("BlockToSectionCoord", ByIndex<Vector2Int, &S::BlockToSectionCoord>,
                ByXY<Vector2Int, &S::BlockToSectionCoord>, ByCoord<Vector2Int, &S::BlockToSectionCoord>)
        .Method("GetTileRangeInBlock", ByIndex<RectInt, &S::GetTileRangeInBlock>,
                ByXY<RectInt, &S::GetTileRangeInBlock>, ByCoord<RectInt, &S::GetTileRangeInBlock>)
        .Method("GetTileRangeInSection", ByIndex<RectInt, &S::GetTileRangeInSection>,
                ByXY<RectInt, &S::GetTileRangeInSection>, ByCoord<RectInt, &S::GetTileRangeInSection>)
        .Method("GetBlockRangeInSection", ByIndex<RectInt, &S::GetBlockRangeInSection>,
                ByXY<RectInt, &S::GetBlockRangeInSection>, ByCoord<RectInt, &S::GetBlockRangeInSection>)
        // The terrain's tiles, the blocks' locks and the border view.
        .Method(
            "SetTile",
            [](S& self, int32_t layer, int32_t index, SpritePtr sprite) {
                // Shares its count with the coordinate form below, so the second argument decides:
                // a number is an index, a Vector2Int a coordinate. The result of SetTile goes back
                // to the script, as that of ClearTile does, whereas ClearTiles and SetBlockLocked
                // return nothing.
                return self.SetTile(layer, index, sprite);
            },
            [](S& self, int32_t layer, int32_t x, int32_t y, SpritePtr sprite) {
                // The layer always comes first, so x and y are the second and third arguments, and
                // the sprite is the fourth.
                return self.SetTile(layer, x, y, sprite);
            },
            [](S& self, int32_t layer, Vector2Int coord, SpritePtr sprite) {
                // The coordinate goes to the map whole, so choosing the overload is left to C++
                // and not to this lambda.
                return self.SetTile(layer, coord, sprite);
            })
        .Method(
            "ClearTile", [](S& self, int32_t layer, int32_t index) { return self.ClearTile(layer, index); },
            [](S& self, int32_t layer, int32_t x, int32_t y) { return self.ClearTile(layer, x, y); },
            [](S& self, int32_t layer, Vector2Int coord) { return self.ClearTile(layer, coord); })
        .Method(
            "ClearTiles", [](S& self, int32_t index) { self.ClearTiles(index); },
            [](S& self, int32_t x, int32_t y) { self.ClearTiles(x, y); },
            [](S& self, Vector2Int coord) { self.ClearTiles(coord); })
        .Method(
            "SetBlockLocked",
            [](S& self, int32_t index, bool isLocked) { self.SetBlockLocked(index, isLocked); },
            [](S& self, int32_t x, int32_t y, bool isLocked) { self.SetBlockLocked(x, y, isLocked); },
            [](S& self, Vector2Int coord, bool isLocked) { self.SetBlockLocked(coord, isLocked); })
        .Method("NotifyBlockLockedChanged", Fn<&S::NotifyBlockLockedChanged>{})
        .Method("Update", Fn<&S::Update>{})
        .End();
}

} // namespace Core
