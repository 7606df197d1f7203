#include "Engine/Mesh.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>

namespace Engine {

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

int IndicesPerPrimitive(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Triangles:
        return 3;
    case MeshTopology::Quads:
        return 4;
    case MeshTopology::Lines:
        return 2;
    default:
        return 1;
    }
}

} // namespace

Mesh::Mesh() : subMeshes_(1) {}

std::shared_ptr<Object> Mesh::CloneAsset() const {
    return std::make_shared<Mesh>(*this);
}

int Mesh::MaxIndex() const {
    int max = -1;
    for (const auto& sub : subMeshes_) {
        for (int index : sub.indices)
            max = std::max(max, index);
    }
    return max;
}

void Mesh::set_vertices(std::vector<Vector3> vertices) {
    if (static_cast<int64_t>(vertices.size()) <= MaxIndex())
        Refuse(
            "Mesh.vertices is too small. The supplied vertex array has less vertices than are referenced by "
            "the triangles array.");
    if (indexFormat_ == IndexFormat::UInt16 && vertices.size() > static_cast<size_t>(MAX_16BIT_VERTICES))
        Refuse(
            Runtime::Format("Mesh.vertices is too large. A mesh with 16-bit indices may not have more than "
                            "{0} vertices; set indexFormat to UInt32 first.",
                            MAX_16BIT_VERTICES));
    vertices_ = std::move(vertices);
    // Channels that no longer match the positions are dropped rather than left misaligned.
    auto fit = [&](auto& channel) {
        if (!channel.empty() && channel.size() != vertices_.size())
            channel.clear();
    };
    fit(normals_);
    fit(tangents_);
    fit(uv_);
    fit(colors_);
    ++version_;
}

template <class T> void Mesh::CheckChannel(const std::vector<T>& channel, const char* name) const {
    if (!channel.empty() && channel.size() != vertices_.size())
        Refuse(
            Runtime::Format("Mesh.{0} is out of bounds. The supplied array needs to be the same size as the "
                            "Mesh.vertices array.",
                            name));
}

void Mesh::set_normals(std::vector<Vector3> normals) {
    CheckChannel(normals, "normals");
    normals_ = std::move(normals);
}
void Mesh::set_tangents(std::vector<Vector4> tangents) {
    CheckChannel(tangents, "tangents");
    tangents_ = std::move(tangents);
}
void Mesh::set_uv(std::vector<Vector2> uv) {
    CheckChannel(uv, "uv");
    uv_ = std::move(uv);
}
void Mesh::set_colors(std::vector<Color> colors) {
    CheckChannel(colors, "colors");
    colors_ = std::move(colors);
}

void Mesh::CheckIndices(std::span<const int> indices, MeshTopology topology, int vertexCount) const {
    int per = IndicesPerPrimitive(topology);
    if (indices.size() % static_cast<size_t>(per) != 0)
        Refuse(
            topology == MeshTopology::Triangles
                ? std::string("Failed setting triangles. The number of supplied triangle indices must be a "
                              "multiple of 3.")
                : Runtime::Format("Failed setting indices. The number of supplied indices must be a multiple "
                                  "of {0}.",
                                  per));
    for (int index : indices) {
        if (index < 0 || index >= vertexCount)
            Refuse(Runtime::Format("Failed setting triangles. Some indices are referencing out of bounds "
                                   "vertices. IndexCount: {0}, VertexCount: {1}",
                                   indices.size(), vertexCount));
    }
}

void Mesh::CheckSubmesh(int submesh) const {
    if (submesh < 0 || submesh >= get_subMeshCount())
        throw Runtime::Exception(
            Runtime::Format("Failed setting triangles. Submesh index is out of bounds: {0} "
                            "(subMeshCount {1}).",
                            submesh, get_subMeshCount()),
            Runtime::ExceptionKind::IndexOutOfRange);
}

std::vector<int> Mesh::get_triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) {
        if (sub.topology == MeshTopology::Triangles)
            all.insert(all.end(), sub.indices.begin(), sub.indices.end());
    }
    return all;
}

void Mesh::set_triangles(std::span<const int> triangles) {
    CheckIndices(triangles, MeshTopology::Triangles, get_vertexCount());
    subMeshes_.assign(1, SubMesh{{triangles.begin(), triangles.end()}, MeshTopology::Triangles});
    ++version_;
    RecalculateBounds();
}

void Mesh::SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds) {
    SetIndices(triangles, MeshTopology::Triangles, submesh, calculateBounds);
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
    CheckSubmesh(submesh);
    const auto& sub = subMeshes_[static_cast<size_t>(submesh)];
    return sub.topology == MeshTopology::Triangles ? sub.indices : std::vector<int>{};
}

void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int submesh,
                      bool calculateBounds) {
    CheckSubmesh(submesh);
    CheckIndices(indices, topology, get_vertexCount());
    subMeshes_[static_cast<size_t>(submesh)] = SubMesh{{indices.begin(), indices.end()}, topology};
    ++version_;
    if (calculateBounds)
        RecalculateBounds();
}

std::vector<int> Mesh::GetIndices(int submesh) const {
    CheckSubmesh(submesh);
    return subMeshes_[static_cast<size_t>(submesh)].indices;
}

MeshTopology Mesh::GetTopology(int submesh) const {
    CheckSubmesh(submesh);
    return subMeshes_[static_cast<size_t>(submesh)].topology;
}

uint32_t Mesh::GetIndexCount(int submesh) const {
    CheckSubmesh(submesh);
    return static_cast<uint32_t>(subMeshes_[static_cast<size_t>(submesh)].indices.size());
}

void Mesh::set_subMeshCount(int count) {
    if (count < 0)
        Refuse("Mesh.subMeshCount may not be negative.");
    subMeshes_.resize(static_cast<size_t>(count));
    ++version_;
}

void Mesh::set_indexFormat(IndexFormat format) {
    if (format == IndexFormat::UInt16 && vertices_.size() > static_cast<size_t>(MAX_16BIT_VERTICES))
        Refuse(
            Runtime::Format("Mesh.indexFormat cannot be UInt16: the mesh has {0} vertices, more than 16-bit "
                            "indices address.",
                            vertices_.size()));
    indexFormat_ = format;
}

void Mesh::RecalculateBounds() {
    bool any = false;
    Vector3 min, max;
    for (const auto& sub : subMeshes_) {
        for (int index : sub.indices) {
            const Vector3& v = vertices_[static_cast<size_t>(index)];
            min = any ? Vector3::Min(min, v) : v;
            max = any ? Vector3::Max(max, v) : v;
            any = true;
        }
    }
    if (!any) {
        bounds_ = Bounds();
        return;
    }
    bounds_.SetMinMax(min, max);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    for (const auto& sub : subMeshes_) {
        if (sub.topology != MeshTopology::Triangles)
            continue;
        for (size_t i = 0; i + 2 < sub.indices.size(); i += 3) {
            auto a = static_cast<size_t>(sub.indices[i]);
            auto b = static_cast<size_t>(sub.indices[i + 1]);
            auto c = static_cast<size_t>(sub.indices[i + 2]);
            Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (auto& n : normals)
        n = n.get_normalized();
    normals_ = std::move(normals);
}

void Mesh::Clear(bool) {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    colors_.clear();
    subMeshes_.assign(1, SubMesh{});
    bounds_ = Bounds();
    ++version_;
}

} // namespace Engine
