#pragma once

#include "Engine/Bounds.h"
#include "Engine/Color.h"
#include "Engine/IndexFormat.h"
#include "Engine/Object.h"
#include "Engine/Vector2.h"
#include "Engine/Vector3.h"
#include "Engine/Vector4.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

// Vertex channels and sub-meshes of indices into them. Every change is checked before anything is
// replaced: indices must lie inside the vertices and fit the index format, triangle lists come in
// threes, channels other than positions are empty or one per vertex; a bad change raises an argument
// failure and leaves the mesh as it was. Setting indices recalculates the bounds, as the engine does.
class Mesh : public Object {
    ORRIN_OBJECT_TYPE(Mesh)

public:
    Mesh();
    Mesh(const Mesh& other) = default;

    int get_vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& get_vertices() const { return vertices_; }
    // Fewer vertices than the indices reference, or more than a 16-bit mesh addresses, is refused.
    void set_vertices(std::vector<Vector3> vertices);
    void SetVertices(std::vector<Vector3> vertices) { set_vertices(std::move(vertices)); }
    const std::vector<Vector3>& get_normals() const { return normals_; }
    void set_normals(std::vector<Vector3> normals);
    const std::vector<Vector4>& get_tangents() const { return tangents_; }
    void set_tangents(std::vector<Vector4> tangents);
    const std::vector<Vector2>& get_uv() const { return uv_; }
    void set_uv(std::vector<Vector2> uv);
    const std::vector<Color>& get_colors() const { return colors_; }
    void set_colors(std::vector<Color> colors);

    // All sub-meshes' triangles, one after the other.
    std::vector<int> get_triangles() const;
    // Replaces every sub-mesh with one triangle list.
    void set_triangles(std::span<const int> triangles);
    void SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds = true);
    std::vector<int> GetTriangles(int submesh) const;
    void SetIndices(std::span<const int> indices, MeshTopology topology, int submesh,
                    bool calculateBounds = true);
    std::vector<int> GetIndices(int submesh) const;
    MeshTopology GetTopology(int submesh) const;
    uint32_t GetIndexCount(int submesh) const;
    int get_subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Growing adds empty sub-meshes, shrinking drops the last ones; below 0 is refused.
    void set_subMeshCount(int count);

    IndexFormat get_indexFormat() const { return indexFormat_; }
    // 16-bit is refused while the mesh has more vertices than it can address.
    void set_indexFormat(IndexFormat format);

    const Bounds& get_bounds() const { return bounds_; }
    void set_bounds(const Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    // Empties the vertices and indices; the index format stays (`keepVertexLayout` is kept for callers).
    void Clear(bool keepVertexLayout = true);
    void MarkDynamic() { dynamic_ = true; }
    bool IsDynamic() const { return dynamic_; }
    void UploadMeshData(bool markNoLongerReadable) { isReadable_ = isReadable_ && !markNoLongerReadable; }
    bool get_isReadable() const { return isReadable_; }

    // Counts changes, so that colliders built from the mesh know when to rebuild.
    uint64_t Version() const noexcept { return version_; }

    static constexpr int MAX_16BIT_VERTICES = 65536;

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };

    void CheckIndices(std::span<const int> indices, MeshTopology topology, int vertexCount) const;
    void CheckSubmesh(int submesh) const;
    template <class T> void CheckChannel(const std::vector<T>& channel, const char* name) const;
    int MaxIndex() const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<SubMesh> subMeshes_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
    uint64_t version_ = 0;
    bool dynamic_ = false;
    bool isReadable_ = true;
};

} // namespace Engine
