#pragma once

#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector2Int.h"
#include "Engine/Math/Vector3.h"
#include "Foundation/Disposable.h"
#include "Sandbox/Foundation/LargeArrayAllocator.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Orrin {

// The graph of one rectangular grid: its vertices (unit corners), edges (unit sides) and units (cells).
//
// Layouts for (nx, ny) units: vertex (i, j) has index i + j * (nx + 1); edge row j starts at
// j * (2 * nx + 1) with its nx horizontal edges, followed, below the top row, by its nx + 1 vertical
// edges; unit (x, y) has index x + y * nx. An empty slot (a neighbour outside the grid) holds none.
// A grid without units links nothing: every slot of its vertices and edges is empty and every vertex
// lies at the origin.
//
// The grid implies every link, so an element holds only its graph and computes its index from its place
// in the graph's array and its neighbours from the index; a large map's graph is then a few contiguous
// pointer arrays rather than tables of links that cost more to fault in than to compute. Elements point
// back at their graph, so a graph never moves. Element pointers are valid until Dispose, which drops all
// three arrays; afterwards every lookup gives none and the conversions still answer.
class Graph : public Disposable {
    ORRIN_OBJECT_TYPE(Graph)
public:
    class Vertex;
    class Edge;
    class Unit;

    // Negative counts, and grids whose element count does not fit an int32 index, raise.
    Graph(Engine::Vector2Int unitNums, Engine::Vector2 unitSize);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Engine::Vector2Int UnitNums() const { return unitNums_; }
    Engine::Vector2 UnitSize() const { return unitSize_; }
    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const Edge> Edges() const { return edges_; }
    std::span<const Unit> Units() const { return units_; }

    const Vertex* GetVertex(int index) const;
    const Edge* GetEdge(int index) const;
    const Unit* GetUnit(int index) const;
    const Unit* GetUnit(Engine::Vector2Int coord) const;
    const Unit* GetUnit(int x, int z) const;
    const Unit* GetUnit(Engine::Vector2 position) const;
    const Unit* GetUnit(Engine::Vector3 position) const;
    // The first of v0's edges, south, east, north, west, whose other end is v1.
    const Edge* GetEdge(const Vertex* v0, const Vertex* v1) const;
    const Edge* GetEdge(int vk0, int vk1) const;

    // Corners lower-left, lower-right, upper-right, upper-left. Off the grid: false and all none.
    bool GetVerticesInUnit(Engine::Vector2Int coord, const Vertex*& v0, const Vertex*& v1, const Vertex*& v2,
                           const Vertex*& v3) const;
    // Sides bottom, right, top, left. Off the grid: false and all none.
    bool GetEdgesInUnit(Engine::Vector2Int coord, const Edge*& e0, const Edge*& e1, const Edge*& e2,
                        const Edge*& e3) const;
    // South, east, north, west.
    void GetAdjacentUnits(Engine::Vector2Int coord, const Unit*& u0, const Unit*& u1, const Unit*& u2,
                          const Unit*& u3) const;
    // South-west, south-east, north-east, north-west.
    void GetObliqueAdjacentUnits(Engine::Vector2Int coord, const Unit*& u0, const Unit*& u1, const Unit*& u2,
                                 const Unit*& u3) const;

    bool IndexToCoord(int index, int& x, int& y) const;
    bool IndexToCoord(int index, Engine::Vector2Int& coord) const;
    bool CoordToIndex(int x, int y, int& index) const;
    bool CoordToIndex(Engine::Vector2Int coord, int& index) const;
    bool IndexToPosition(int index, Engine::Vector2& position) const;
    bool IndexToPosition(int index, Engine::Vector3& position) const;
    bool CoordToPosition(int x, int y, Engine::Vector2& position) const;
    bool CoordToPosition(int x, int y, Engine::Vector3& position) const;
    bool CoordToPosition(Engine::Vector2Int coord, Engine::Vector2& position) const;
    bool CoordToPosition(Engine::Vector2Int coord, Engine::Vector3& position) const;
    bool PositionToIndex(Engine::Vector2 position, int& index) const;
    bool PositionToIndex(Engine::Vector3 position, int& index) const;
    bool PositionToCoord(Engine::Vector2 position, int& x, int& y) const;
    bool PositionToCoord(Engine::Vector3 position, int& x, int& y) const;
    bool PositionToCoord(Engine::Vector2 position, Engine::Vector2Int& coord) const;
    bool PositionToCoord(Engine::Vector3 position, Engine::Vector2Int& coord) const;

protected:
    void OnDispose() override;

private:
    void Initialize();
    bool Linked() const { return !units_.empty(); }
    int VertexAt(int i, int j) const { return i + j * (unitNums_.x + 1); }
    int HorizontalAt(int i, int j) const { return j * (2 * unitNums_.x + 1) + i; }
    int VerticalAt(int i, int j) const { return j * (2 * unitNums_.x + 1) + unitNums_.x + i; }
    // -1 off the grid.
    int UnitAt(int x, int y) const;

    std::array<int32_t, 4> VertexEdges(int index) const;
    std::array<int32_t, 4> VertexUnits(int index) const;
    std::array<int32_t, 2> EdgeVertices(int index) const;
    std::array<int32_t, 2> EdgeUnits(int index) const;
    std::array<int32_t, 4> UnitVertices(int index) const;
    std::array<int32_t, 4> UnitEdges(int index) const;
    std::array<int32_t, 4> UnitAdjacents(int index, bool oblique) const;

    Engine::Vector2Int unitNums_;
    Engine::Vector2 unitSize_;
    std::vector<Vertex, LargeArrayAllocator<Vertex>> vertices_;
    std::vector<Edge, LargeArrayAllocator<Edge>> edges_;
    std::vector<Unit, LargeArrayAllocator<Unit>> units_;
};

class Graph::Vertex {
public:
    int Index() const { return static_cast<int>(this - owner_->vertices_.data()); }
    Engine::Vector2 Position() const;
    Engine::Vector3 GetPosition3D() const {
        const Engine::Vector2 position = Position();
        return {position.x, position.y, 0.0f};
    }
    // Slots 0..3: the edges leaving towards south, east, north, west.
    const Edge* GetEdge(int slot) const;
    // Slots 0..3: the units at south-west, south-east, north-east, north-west.
    const Unit* GetUnit(int slot) const;
    bool ContainsAdjacent(const Edge* edge) const;
    bool ContainsAdjacent(const Unit* unit) const;

private:
    friend class Graph;
    explicit Vertex(const Graph& owner) : owner_(&owner) {}

    const Graph* owner_;
};

class Graph::Edge {
public:
    int Index() const { return static_cast<int>(this - owner_->edges_.data()); }
    // Slot 0 is the end with the smaller coordinate (left or bottom), slot 1 the other.
    const Vertex* GetVertex(int slot) const;
    // Slot 0 is the unit below or left of the edge, slot 1 the unit above or right.
    const Unit* GetUnit(int slot) const;
    // The other end, or none when the vertex is not an end of this edge.
    const Vertex* GetOppositeVertex(const Vertex* vertex) const;
    bool ContainsAdjacent(const Vertex* vertex) const;
    bool ContainsAdjacent(const Unit* unit) const;

private:
    friend class Graph;
    explicit Edge(const Graph& owner) : owner_(&owner) {}

    const Graph* owner_;
};

class Graph::Unit {
public:
    int Index() const { return static_cast<int>(this - owner_->units_.data()); }
    const Graph& Owner() const { return *owner_; }
    // Slots 0..3: lower-left, lower-right, upper-right, upper-left.
    const Vertex* GetVertex(int slot) const;
    // Slots 0..3: bottom, right, top, left.
    const Edge* GetEdge(int slot) const;
    // Slots 0..3: south, east, north, west.
    const Unit* GetAdjacent(int slot) const;
    // Slots 0..3: south-west, south-east, north-east, north-west.
    const Unit* GetObliqueAdjacent(int slot) const;
    // The neighbours' indices in slot order, -1 for an empty slot.
    std::array<int32_t, 4> AdjacentIndices() const { return owner_->UnitAdjacents(Index(), false); }
    std::array<int32_t, 4> ObliqueAdjacentIndices() const { return owner_->UnitAdjacents(Index(), true); }

    bool Contains(const Vertex* vertex) const;
    bool Contains(const Edge* edge) const;
    bool ContainsAdjacent(const Unit* unit) const;
    bool ContainsObliqueAdjacent(const Unit* unit) const;

    Engine::Vector2Int GetCoord() const;
    Engine::Vector2 GetCenter() const;
    Engine::Vector3 GetCenter3D() const;
    Engine::Rect GetRect() const;
    bool IsInside(Engine::Vector2 position) const;
    bool IsInside(Engine::Vector3 position) const;

private:
    friend class Graph;
    explicit Unit(const Graph& owner) : owner_(&owner) {}

    const Graph* owner_;
};

} // namespace Orrin
