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

template <class T> const T* At(const std::vector<T>& elements, int index) {
    if (index < 0 || static_cast<size_t>(index) >= elements.size())
        return nullptr;
    return &elements[static_cast<size_t>(index)];
}

template <size_t N> int32_t SlotOf(const std::array<int32_t, N>& slots, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= N)
        throw Runtime::Exception("Index was outside the bounds of the array.",
                                 Runtime::ExceptionKind::IndexOutOfRange);
    return slots[static_cast<size_t>(slot)];
}

template <size_t N> bool HasIndex(const std::array<int32_t, N>& slots, int index) {
    return std::find(slots.begin(), slots.end(), index) != slots.end();
}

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
    if (unitNums.x < 0 || unitNums.y < 0)
        throw Runtime::Exception(Runtime::Format("A grid cannot have a negative number of units: ({0}, {1})",
                                                 unitNums.x, unitNums.y),
                                 Runtime::ExceptionKind::ArgumentOutOfRange);
    Initialize();
}

void Graph::Initialize() {
    const int64_t nx = unitNums_.x;
    const int64_t ny = unitNums_.y;
    const int vertexNum = CheckedCount((nx + 1) * (ny + 1), unitNums_);
    const int edgeNum = CheckedCount(2 * nx * ny + nx + ny, unitNums_);
    const int unitNum = CheckedCount(nx * ny, unitNums_);

    vertices_.reserve(static_cast<size_t>(vertexNum));
    for (int i = 0; i < vertexNum; ++i)
        vertices_.emplace_back(*this, i);
    edges_.reserve(static_cast<size_t>(edgeNum));
    for (int i = 0; i < edgeNum; ++i)
        edges_.emplace_back(*this, i);
    units_.reserve(static_cast<size_t>(unitNum));
    for (int i = 0; i < unitNum; ++i)
        units_.emplace_back(*this, i);

    const int w = unitNums_.x;
    const int h = unitNums_.y;
    const int rowStride = 2 * w + 1;
    auto vertexAt = [w](int i, int j) { return i + j * (w + 1); };
    auto horizontalAt = [w, rowStride](int i, int j) { return j * rowStride + i; };
    auto verticalAt = [w, rowStride](int i, int j) { return j * rowStride + w + i; };
    auto unitAt = [w, h](int x, int y) { return SandboxHelper::IsInsideGrid(x, y, {w, h}) ? x + y * w : -1; };

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Unit& unit = units_[static_cast<size_t>(x + y * w)];
            const int ll = vertexAt(x, y), lr = vertexAt(x + 1, y), ur = vertexAt(x + 1, y + 1),
                      ul = vertexAt(x, y + 1);
            const int b = horizontalAt(x, y), r = verticalAt(x + 1, y), t = horizontalAt(x, y + 1),
                      l = verticalAt(x, y);
            unit.vertices_ = {ll, lr, ur, ul};
            unit.edges_ = {b, r, t, l};
            unit.units_ = {unitAt(x, y - 1), unitAt(x + 1, y), unitAt(x, y + 1), unitAt(x - 1, y)};
            unit.obliqueUnits_ = {unitAt(x - 1, y - 1), unitAt(x + 1, y - 1), unitAt(x + 1, y + 1),
                                  unitAt(x - 1, y + 1)};

            Vertex& vll = vertices_[static_cast<size_t>(ll)];
            Vertex& vlr = vertices_[static_cast<size_t>(lr)];
            Vertex& vur = vertices_[static_cast<size_t>(ur)];
            Vertex& vul = vertices_[static_cast<size_t>(ul)];
            const float x0 = static_cast<float>(x) * unitSize_.x,
                        x1 = static_cast<float>(x + 1) * unitSize_.x;
            const float y0 = static_cast<float>(y) * unitSize_.y,
                        y1 = static_cast<float>(y + 1) * unitSize_.y;
            vll.position_ = {x0, y0};
            vlr.position_ = {x1, y0};
            vur.position_ = {x1, y1};
            vul.position_ = {x0, y1};

            // Vertex edge slots are south, east, north, west; unit slots south-west .. north-west.
            vll.edges_[2] = l;
            vll.edges_[1] = b;
            vlr.edges_[3] = b;
            vlr.edges_[2] = r;
            vur.edges_[0] = r;
            vur.edges_[3] = t;
            vul.edges_[1] = t;
            vul.edges_[0] = l;
            vll.units_[2] = unit.index_;
            vlr.units_[3] = unit.index_;
            vur.units_[0] = unit.index_;
            vul.units_[1] = unit.index_;

            Edge& eb = edges_[static_cast<size_t>(b)];
            Edge& er = edges_[static_cast<size_t>(r)];
            Edge& et = edges_[static_cast<size_t>(t)];
            Edge& el = edges_[static_cast<size_t>(l)];
            eb.vertices_ = {ll, lr};
            er.vertices_ = {lr, ur};
            et.vertices_ = {ul, ur};
            el.vertices_ = {ll, ul};
            eb.units_[1] = unit.index_;
            el.units_[1] = unit.index_;
            er.units_[0] = unit.index_;
            et.units_[0] = unit.index_;
        }
    }
}

void Graph::OnDispose() {
    std::vector<Vertex>().swap(vertices_);
    std::vector<Edge>().swap(edges_);
    std::vector<Unit>().swap(units_);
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

const Graph::Unit* Graph::GetUnit(int x, int z) const {
    int index = -1;
    return SandboxHelper::CoordToIndex(x, z, unitNums_, index) ? GetUnit(index) : nullptr;
}

const Graph::Unit* Graph::GetUnit(Vector2 position) const {
    int index = -1;
    return SandboxHelper::PositionToIndex(position, unitNums_, unitSize_, index) ? GetUnit(index) : nullptr;
}

const Graph::Unit* Graph::GetUnit(Vector3 position) const {
    return GetUnit(Vector2(position.x, position.y));
}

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

const Graph::Edge* Graph::Vertex::GetEdge(int slot) const {
    return owner_->GetEdge(SlotOf(edges_, slot));
}

const Graph::Unit* Graph::Vertex::GetUnit(int slot) const {
    return owner_->GetUnit(SlotOf(units_, slot));
}

bool Graph::Vertex::ContainsAdjacent(const Edge* edge) const {
    return edge != nullptr && edge->owner_ == owner_ && HasIndex(edges_, edge->index_);
}

bool Graph::Vertex::ContainsAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(units_, unit->index_);
}

const Graph::Vertex* Graph::Edge::GetVertex(int slot) const {
    return owner_->GetVertex(SlotOf(vertices_, slot));
}

const Graph::Unit* Graph::Edge::GetUnit(int slot) const {
    return owner_->GetUnit(SlotOf(units_, slot));
}

const Graph::Vertex* Graph::Edge::GetOppositeVertex(const Vertex* vertex) const {
    if (vertex == nullptr || vertex->owner_ != owner_)
        return nullptr;
    if (vertex->index_ == vertices_[0])
        return owner_->GetVertex(vertices_[1]);
    if (vertex->index_ == vertices_[1])
        return owner_->GetVertex(vertices_[0]);
    return nullptr;
}

bool Graph::Edge::ContainsAdjacent(const Vertex* vertex) const {
    return vertex != nullptr && vertex->owner_ == owner_ && HasIndex(vertices_, vertex->index_);
}

bool Graph::Edge::ContainsAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(units_, unit->index_);
}

const Graph::Vertex* Graph::Unit::GetVertex(int slot) const {
    return owner_->GetVertex(SlotOf(vertices_, slot));
}

const Graph::Edge* Graph::Unit::GetEdge(int slot) const {
    return owner_->GetEdge(SlotOf(edges_, slot));
}

const Graph::Unit* Graph::Unit::GetAdjacent(int slot) const {
    return owner_->GetUnit(SlotOf(units_, slot));
}

const Graph::Unit* Graph::Unit::GetObliqueAdjacent(int slot) const {
    return owner_->GetUnit(SlotOf(obliqueUnits_, slot));
}

bool Graph::Unit::Contains(const Vertex* vertex) const {
    return vertex != nullptr && vertex->owner_ == owner_ && HasIndex(vertices_, vertex->index_);
}

bool Graph::Unit::Contains(const Edge* edge) const {
    return edge != nullptr && edge->owner_ == owner_ && HasIndex(edges_, edge->index_);
}

bool Graph::Unit::ContainsAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(units_, unit->index_);
}

bool Graph::Unit::ContainsObliqueAdjacent(const Unit* unit) const {
    return unit != nullptr && unit->owner_ == owner_ && HasIndex(obliqueUnits_, unit->index_);
}

Vector2Int Graph::Unit::GetCoord() const {
    Vector2Int coord;
    owner_->IndexToCoord(index_, coord);
    return coord;
}

Vector2 Graph::Unit::GetCenter() const {
    Vector2 center;
    owner_->IndexToPosition(index_, center);
    return center;
}

Vector3 Graph::Unit::GetCenter3D() const {
    Vector3 center;
    owner_->IndexToPosition(index_, center);
    return center;
}

Rect Graph::Unit::GetRect() const {
    Rect rect;
    SandboxHelper::GetRect(index_, owner_->unitNums_, owner_->unitSize_, rect);
    return rect;
}

bool Graph::Unit::IsInside(Vector2 position) const {
    return SandboxHelper::IsInside(position, index_, owner_->unitNums_, owner_->unitSize_);
}

bool Graph::Unit::IsInside(Vector3 position) const {
    return SandboxHelper::IsInside(position, index_, owner_->unitNums_, owner_->unitSize_);
}

} // namespace Orrin
