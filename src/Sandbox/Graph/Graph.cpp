/*
 * Answers which corners, sides and cells of a rectangular grid touch each other by arithmetic on
 * array indices instead of stored links. The constructor checks the counts and fills three arrays;
 * an element's index then follows from its address within its array. A slot query turns that index
 * into a small array of neighbour indices, SlotOf picks one entry, and the graph's lookup turns
 * the entry into a pointer, or into null for -1. Membership tests search the same index arrays.
 * Conversions between indices, coordinates and positions go to SandboxHelper with the stored grid
 * numbers, so they need none of the arrays.
 */
#include "Sandbox/Graph/Graph.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Sandbox/Foundation/SandboxHelper.h"

#include <algorithm>
#include <limits>

namespace Orrin {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

namespace {

// Null for -1 is how an empty slot becomes a null pointer. The result must be the address inside
// the array and not a copy, because Index() subtracts the array's start from the element's own
// address.
template <class T, class A> const T* At(const std::vector<T, A>& elements, int index) {
    if (index < 0 || static_cast<size_t>(index) >= elements.size())
        return nullptr;
    return &elements[static_cast<size_t>(index)];
}

// A slot number out of range raises, while a valid but empty slot returns -1, so a wrong call
// stays distinct from a neighbour outside the grid.
template <size_t N> int32_t SlotOf(const std::array<int32_t, N>& slots, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= N)
        throw Runtime::Exception("Index was outside the bounds of the array.",
                                 Runtime::ExceptionKind::IndexOutOfRange);
    return slots[static_cast<size_t>(slot)];
}

// Empty slots hold -1 and an element in its array has an index of 0 or more, so an empty slot
// cannot match.
template <size_t N> bool HasIndex(const std::array<int32_t, N>& slots, int index) {
    return std::find(slots.begin(), slots.end(), index) != slots.end();
}

// The count arrives as int64 so that it is exact when compared. A 32768 by 32768 grid has
// 1073807361 vertices, which fit, but 2147549184 edges, which raise.
int CheckedCount(int64_t count, Vector2Int unitNums) {
    if (count > std::numeric_limits<int32_t>::max())
        throw Runtime::Exception(
            Runtime::Format("A grid of {0} by {1} units has too many elements for int32 indices", unitNums.x,
                            unitNums.y),
            Runtime::ExceptionKind::Overflow);
    return static_cast<int>(count);
}

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Graph, "Graph", Disposable)

Graph::Graph(Vector2Int unitNums, Vector2 unitSize) : unitNums_(unitNums), unitSize_(unitSize) {
    // Must precede the counts: (-2, -3) would yield 2 vertices, 7 edges and 6 units, which all
    // look valid. Zero passes and gives a grid without units.
    if (unitNums.x < 0 || unitNums.y < 0)
        throw Runtime::Exception(Runtime::Format("A grid cannot have a negative number of units: ({0}, {1})",
                                                 unitNums.x, unitNums.y),
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    Initialize();
}

void Graph::Initialize() {
    // Widened before multiplying; even for the largest int32 counts, the edge formula stays below
    // 2^63.
    const int64_t nx = unitNums_.x;
    const int64_t ny = unitNums_.y;
    const int vertexNum = CheckedCount((nx + 1) * (ny + 1), unitNums_);
    // Each of the ny lower rows has nx horizontal and nx + 1 vertical edges, and the top row adds
    // nx horizontal ones: (3, 2) gives 2 * 7 + 3 = 17.
    const int edgeNum = CheckedCount(2 * nx * ny + nx + ny, unitNums_);
    const int unitNum = CheckedCount(nx * ny, unitNums_);

    // Copies of one prototype suffice because an element stores nothing but its graph's address.
    // An element copied out of the array would compute a wrong index.
    vertices_.assign(static_cast<size_t>(vertexNum), Vertex(*this));
    edges_.assign(static_cast<size_t>(edgeNum), Edge(*this));
    units_.assign(static_cast<size_t>(unitNum), Unit(*this));
}

// Without the range test, (3, 0) on a grid 3 wide would give index 3, which belongs to unit (0,
// 1).
int Graph::UnitAt(int x, int y) const {
    return SandboxHelper::IsInsideGrid(x, y, unitNums_) ? x + y * unitNums_.x : -1;
}

// Slots south, east, north, west.
std::array<int32_t, 4> Graph::VertexEdges(int index) const {
    // In a (3, 2) grid vertex 5 is (1, 1), and its slots hold edges 4, 8, 11 and 7.
    const int w = unitNums_.x, h = unitNums_.y;
    const int i = index % (w + 1), j = index / (w + 1);
    // A (3, 0) grid still holds 4 vertices and 3 horizontal edges; this test keeps them unlinked.
    if (!Linked())
        return {-1, -1, -1, -1};
    return {j >= 1 ? VerticalAt(i, j - 1) : -1, i < w ? HorizontalAt(i, j) : -1,
            j < h ? VerticalAt(i, j) : -1, i >= 1 ? HorizontalAt(i - 1, j) : -1};
}

// Slots south-west, south-east, north-east, north-west.
std::array<int32_t, 4> Graph::VertexUnits(int index) const {
    // Needs no Linked test, since UnitAt gives -1 for every coordinate of a grid without units. In
    // a (3, 2) grid vertex 5 gets units 0, 1, 4 and 3, and corner vertex 0 gets -1, -1, 0 and -1.
    const int i = index % (unitNums_.x + 1), j = index / (unitNums_.x + 1);
    return {UnitAt(i - 1, j - 1), UnitAt(i, j - 1), UnitAt(i, j), UnitAt(i - 1, j)};
}

std::array<int32_t, 2> Graph::EdgeVertices(int index) const {
    const int w = unitNums_.x;
    // j is the edge row and r the place within it: below w the edge is horizontal, from w on it is
    // vertical in column r - w. The divisor is at least 1 even when w is 0.
    const int j = index / (2 * w + 1), r = index % (2 * w + 1);
    if (!Linked())
        return {-1, -1};
    if (r < w)
        return {VertexAt(r, j), VertexAt(r + 1, j)};
    // Edge 11 of a (3, 2) grid has j = 1 and r = 4, so it is vertical in column 1 and joins
    // vertices 5 and 9.
    return {VertexAt(r - w, j), VertexAt(r - w, j + 1)};
}

// Slot 0 below or left, slot 1 above or right.
std::array<int32_t, 2> Graph::EdgeUnits(int index) const {
    const int w = unitNums_.x;
    const int j = index / (2 * w + 1), r = index % (2 * w + 1);
    if (r < w)
        return {UnitAt(r, j - 1), UnitAt(r, j)};
    // Vertical edge column c lies between unit columns c - 1 and c, so edge 11 of a (3, 2) grid
    // gets units 3 and 4. On the outer border one of the two is -1.
    return {UnitAt(r - w - 1, j), UnitAt(r - w, j)};
}

// Corners lower-left, lower-right, upper-right, upper-left.
std::array<int32_t, 4> Graph::UnitVertices(int index) const {
    // The index must be that of an existing unit, which also guarantees a non-zero divisor. Unit 4
    // of a (3, 2) grid has corners 5, 6, 10 and 9.
    const int x = index % unitNums_.x, y = index / unitNums_.x;
    return {VertexAt(x, y), VertexAt(x + 1, y), VertexAt(x + 1, y + 1), VertexAt(x, y + 1)};
}

// Sides bottom, right, top, left.
std::array<int32_t, 4> Graph::UnitEdges(int index) const {
    const int x = index % unitNums_.x, y = index / unitNums_.x;
    // Neighbours share their common side: in a (3, 2) grid edge 11 is both the right side of unit
    // 3 and the left side of unit 4.
    return {HorizontalAt(x, y), VerticalAt(x + 1, y), HorizontalAt(x, y + 1), VerticalAt(x, y)};
}

// Unit 4 of a (3, 2) grid gets 1, 5, -1 and 3 across its sides, and 0, 2, -1 and -1 across its
// corners.
std::array<int32_t, 4> Graph::UnitAdjacents(int index, bool oblique) const {
    const int x = index % unitNums_.x, y = index / unitNums_.x;
    if (oblique)
        return {UnitAt(x - 1, y - 1), UnitAt(x + 1, y - 1), UnitAt(x + 1, y + 1), UnitAt(x - 1, y + 1)};
    return {UnitAt(x, y - 1), UnitAt(x + 1, y), UnitAt(x, y + 1), UnitAt(x - 1, y)};
}

void Graph::OnDispose() {
    // Swapping with an empty temporary gives up the storage itself, whereas clear() would keep the
    // capacity. The grid numbers stay, which is what the conversions work from.
    decltype(vertices_)().swap(vertices_);
    decltype(edges_)().swap(edges_);
    decltype(units_)().swap(units_);
}

const Graph::Vertex* Graph::GetVertex(int index) const {
    return At(vertices_, index);
}

const Graph::Edge* Graph::GetEdge(int index) const {
    return At(edges_, index);
}

const Graph::Unit* Graph::GetUnit(int index) const {
    return At(units_, index);
}

const Graph::Unit* Graph::GetUnit(Vector2Int coord) const {
    return GetUnit(coord.x, coord.y);
}

// Here z is the row, the second grid coordinate.
const Graph::Unit* Graph::GetUnit(int x, int z) const {
    int index = -1;
    return SandboxHelper::CoordToIndex(x, z, unitNums_, index) ? GetUnit(index) : nullptr;
}

const Graph::Unit* Graph::GetUnit(Vector2 position) const {
    int index = -1;
    // Positions are floored: with units of size (10, 10) in a (3, 2) grid, (25, 10) finds unit 5,
    // while x = 30 or x = -0.5 finds none.
    return SandboxHelper::PositionToIndex(position, unitNums_, unitSize_, index) ? GetUnit(index) : nullptr;
}

const Graph::Unit* Graph::GetUnit(Vector3 position) const {
    // The grid lies in the x-y plane, so the third component is ignored.
    return GetUnit(Vector2(position.x, position.y));
}

// The walk follows v0's own links and compares addresses, so vertices of two different graphs give
// null, as does the same vertex passed twice.
const Graph::Edge* Graph::GetEdge(const Vertex* v0, const Vertex* v1) const {
    if (v0 == nullptr || v1 == nullptr)
        return nullptr;
    for (int slot = 0; slot < 4; ++slot) {
        const Edge* edge = v0->GetEdge(slot);
        if (edge != nullptr && edge->GetOppositeVertex(v0) == v1)
            return edge;
    }
    return nullptr;
}

const Graph::Edge* Graph::GetEdge(int vk0, int vk1) const {
    return GetEdge(GetVertex(vk0), GetVertex(vk1));
}

bool Graph::GetVerticesInUnit(Vector2Int coord, const Vertex*& v0, const Vertex*& v1, const Vertex*& v2,
                              const Vertex*& v3) const {
    const Unit* unit = GetUnit(coord);
    // All four outputs are written even on failure, so callers keep no stale pointers.
    v0 = unit ? unit->GetVertex(0) : nullptr;
    v1 = unit ? unit->GetVertex(1) : nullptr;
    v2 = unit ? unit->GetVertex(2) : nullptr;
    v3 = unit ? unit->GetVertex(3) : nullptr;
    return unit != nullptr;
}

bool Graph::GetEdgesInUnit(Vector2Int coord, const Edge*& e0, const Edge*& e1, const Edge*& e2,
                           const Edge*& e3) const {
    const Unit* unit = GetUnit(coord);
    e0 = unit ? unit->GetEdge(0) : nullptr;
    e1 = unit ? unit->GetEdge(1) : nullptr;
    e2 = unit ? unit->GetEdge(2) : nullptr;
    e3 = unit ? unit->GetEdge(3) : nullptr;
    return unit != nullptr;
}

void Graph::GetAdjacentUnits(Vector2Int coord, const Unit*& u0, const Unit*& u1, const Unit*& u2,
                             const Unit*& u3) const {
    // The coordinate itself may lie off the grid, because each neighbour is tested separately:
    // (-1, 0) still finds unit (0, 0) as u1.
    u0 = GetUnit(coord.x, coord.y - 1);
    u1 = GetUnit(coord.x + 1, coord.y);
    u2 = GetUnit(coord.x, coord.y + 1);
    u3 = GetUnit(coord.x - 1, coord.y);
}

void Graph::GetObliqueAdjacentUnits(Vector2Int coord, const Unit*& u0, const Unit*& u1, const Unit*& u2,
                                    const Unit*& u3) const {
    u0 = GetUnit(coord.x - 1, coord.y - 1);
    u1 = GetUnit(coord.x + 1, coord.y - 1);
    u2 = GetUnit(coord.x + 1, coord.y + 1);
    u3 = GetUnit(coord.x - 1, coord.y + 1);
}

bool Graph::IndexToCoord(int index, int& x, int& y) const {
    return SandboxHelper::IndexToCoord(index, unitNums_, x, y);
}

bool Graph::IndexToCoord(int index, Vector2Int& coord) const {
    return SandboxHelper::IndexToCoord(index, unitNums_, coord);
}

bool Graph::CoordToIndex(int x, int y, int& index) const {
    return SandboxHelper::CoordToIndex(x, y, unitNums_, index);
}

bool Graph::CoordToIndex(Vector2Int coord, int& index) const {
    return SandboxHelper::CoordToIndex(coord, unitNums_, index);
}

bool Graph::IndexToPosition(int index, Vector2& position) const {
    return SandboxHelper::IndexToPosition(index, unitNums_, unitSize_, position);
}

bool Graph::IndexToPosition(int index, Vector3& position) const {
    return SandboxHelper::IndexToPosition(index, unitNums_, unitSize_, position);
}

bool Graph::CoordToPosition(int x, int y, Vector2& position) const {
    return SandboxHelper::CoordToPosition(x, y, unitNums_, unitSize_, position);
}

bool Graph::CoordToPosition(int x, int y, Vector3& position) const {
    return SandboxHelper::CoordToPosition(x, y, unitNums_, unitSize_, position);
}

bool Graph::CoordToPosition(Vector2Int coord, Vector2& position) const {
    return SandboxHelper::CoordToPosition(coord, unitNums_, unitSize_, position);
}

bool Graph::CoordToPosition(Vector2Int coord, Vector3& position) const {
    return SandboxHelper::CoordToPosition(coord, unitNums_, unitSize_, position);
}

bool Graph::PositionToIndex(Vector2 position, int& index) const {
    return SandboxHelper::PositionToIndex(position, unitNums_, unitSize_, index);
}

bool Graph::PositionToIndex(Vector3 position, int& index) const {
    return SandboxHelper::PositionToIndex(position, unitNums_, unitSize_, index);
}

// A failure can leave usable-looking numbers: with units of size (10, 10) in a (3, 2) grid, (35,
// 5) writes 3 and 0 but returns false. Test the result before using them.
bool Graph::PositionToCoord(Vector2 position, int& x, int& y) const {
    return SandboxHelper::PositionToCoord(position, unitNums_, unitSize_, x, y);
}

bool Graph::PositionToCoord(Vector3 position, int& x, int& y) const {
    return SandboxHelper::PositionToCoord(position, unitNums_, unitSize_, x, y);
}

bool Graph::PositionToCoord(Vector2 position, Vector2Int& coord) const {
    return SandboxHelper::PositionToCoord(position, unitNums_, unitSize_, coord);
}

bool Graph::PositionToCoord(Vector3 position, Vector2Int& coord) const {
    return SandboxHelper::PositionToCoord(position, unitNums_, unitSize_, coord);
}

Vector2 Graph::Vertex::Position() const {
    if (!owner_->Linked())
        return {0.0f, 0.0f};
    const int index = Index();
    // One more column than units, because vertices are corners. With units of size (10, 20) in a
    // (3, 2) grid, vertex 5 lies at (10, 20).
    const int columns = owner_->unitNums_.x + 1;
    return {static_cast<float>(index % columns) * owner_->unitSize_.x,
            static_cast<float>(index / columns) * owner_->unitSize_.y};
}

const Graph::Edge* Graph::Vertex::GetEdge(int slot) const {
    return owner_->GetEdge(SlotOf(owner_->VertexEdges(Index()), slot));
}

const Graph::Unit* Graph::Vertex::GetUnit(int slot) const {
    return owner_->GetUnit(SlotOf(owner_->VertexUnits(Index()), slot));
}

// The owner comparison comes before the index search because equal indices in two graphs name
// different elements.
bool Graph::Vertex::ContainsAdjacent(const Edge* edge) const {
    return edge != nullptr && edge->owner_ == owner_ && HasIndex(owner_->VertexEdges(Index()), edge->Index());
}

bool Graph::Vertex::ContainsAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(owner_->VertexUnits(Index()), unit->Index());
}

const Graph::Vertex* Graph::Edge::GetVertex(int slot) const {
    return owner_->GetVertex(SlotOf(owner_->EdgeVertices(Index()), slot));
}

const Graph::Unit* Graph::Edge::GetUnit(int slot) const {
    return owner_->GetUnit(SlotOf(owner_->EdgeUnits(Index()), slot));
}

const Graph::Vertex* Graph::Edge::GetOppositeVertex(const Vertex* vertex) const {
    if (vertex == nullptr || vertex->owner_ != owner_)
        return nullptr;
    // The ends are compared as indices, which is valid only after the owner check above.
    const std::array<int32_t, 2> ends = owner_->EdgeVertices(Index());
    if (vertex->Index() == ends[0])
        return owner_->GetVertex(ends[1]);
    if (vertex->Index() == ends[1])
        return owner_->GetVertex(ends[0]);
    return nullptr;
}

bool Graph::Edge::ContainsAdjacent(const Vertex* vertex) const {
    return vertex != nullptr && vertex->owner_ == owner_ &&
           HasIndex(owner_->EdgeVertices(Index()), vertex->Index());
}

bool Graph::Edge::ContainsAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(owner_->EdgeUnits(Index()), unit->Index());
}

const Graph::Vertex* Graph::Unit::GetVertex(int slot) const {
    return owner_->GetVertex(SlotOf(owner_->UnitVertices(Index()), slot));
}

const Graph::Edge* Graph::Unit::GetEdge(int slot) const {
    return owner_->GetEdge(SlotOf(owner_->UnitEdges(Index()), slot));
}

const Graph::Unit* Graph::Unit::GetAdjacent(int slot) const {
    return owner_->GetUnit(SlotOf(AdjacentIndices(), slot));
}

const Graph::Unit* Graph::Unit::GetObliqueAdjacent(int slot) const {
    return owner_->GetUnit(SlotOf(ObliqueAdjacentIndices(), slot));
}

bool Graph::Unit::Contains(const Vertex* vertex) const {
    return vertex != nullptr && vertex->owner_ == owner_ &&
           HasIndex(owner_->UnitVertices(Index()), vertex->Index());
}

bool Graph::Unit::Contains(const Edge* edge) const {
    return edge != nullptr && edge->owner_ == owner_ && HasIndex(owner_->UnitEdges(Index()), edge->Index());
}

bool Graph::Unit::ContainsAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(AdjacentIndices(), unit->Index());
}

bool Graph::Unit::ContainsObliqueAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(ObliqueAdjacentIndices(), unit->Index());
}

Vector2Int Graph::Unit::GetCoord() const {
    Vector2Int coord;
    // The result can be ignored, since a unit in the array has an index on the grid.
    owner_->IndexToCoord(Index(), coord);
    return coord;
}

Vector2 Graph::Unit::GetCenter() const {
    Vector2 center;
    // Unlike the index, the unit size is not checked by the constructor; a size that is not
    // positive leaves the zero vector here.
    owner_->IndexToPosition(Index(), center);
    return center;
}

Vector3 Graph::Unit::GetCenter3D() const {
    Vector3 center;
    owner_->IndexToPosition(Index(), center);
    return center;
}

Rect Graph::Unit::GetRect() const {
    Rect rect;
    SandboxHelper::GetRect(Index(), owner_->unitNums_, owner_->unitSize_, rect);
    return rect;
}

// A position on a shared side belongs to the unit above or to the right of it, in agreement with
// the flooring in GetUnit.
bool Graph::Unit::IsInside(Vector2 position) const {
    return SandboxHelper::IsInside(position, Index(), owner_->unitNums_, owner_->unitSize_);
}

bool Graph::Unit::IsInside(Vector3 position) const {
    return SandboxHelper::IsInside(position, Index(), owner_->unitNums_, owner_->unitSize_);
}

} // namespace Orrin
