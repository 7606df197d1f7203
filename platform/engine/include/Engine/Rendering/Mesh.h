#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/BoneWeight.h"
#include "Engine/Rendering/CombineInstance.h"
#include "Engine/Rendering/IndexFormat.h"
#include "Engine/Rendering/VertexAttributeDescriptor.h"
#include "Engine/Scene/Object.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Vertex channels and sub-meshes of indices into them. Every change is checked before anything is
// replaced: indices must lie inside the vertices and fit the index format, triangle lists come in
// threes, channels other than positions are empty or one per vertex; a bad change raises an argument
// failure and leaves the mesh as it was. Setting indices recalculates the bounds, as the engine does.
// Each sub-mesh's indices count from its base vertex; the sub-meshes lie one after the other in the
// index buffer, so a sub-mesh's first index is the number of indices before it. The vertex layout is
// the channels that hold data, each described as the layout last set describes it (32-bit floats on
// stream 0 otherwise).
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
    const std::vector<Vector2>& get_uv() const { return uvs_[0]; }
    void set_uv(std::vector<Vector2> uv) { SetUVs(0, std::move(uv)); }
    const std::vector<Color>& get_colors() const { return colors_; }
    void set_colors(std::vector<Color> colors);
    std::vector<Color32> get_colors32() const;
    void set_colors32(std::span<const Color32> colors);

    // The eight texture-coordinate channels, 0 to 7; another channel is refused.
    static constexpr int UV_CHANNELS = 8;
    const std::vector<Vector2>& GetUVs(int channel) const;
    void SetUVs(int channel, std::vector<Vector2> uvs);

    // The list forms: a read replaces what the list held; a write takes `length` items from `start`.
    void GetVertices(std::vector<Vector3>& vertices) const { vertices = vertices_; }
    void SetVertices(std::span<const Vector3> vertices, int start, int length);
    void GetNormals(std::vector<Vector3>& normals) const { normals = normals_; }
    void SetNormals(std::span<const Vector3> normals, int start, int length);
    void GetTangents(std::vector<Vector4>& tangents) const { tangents = tangents_; }
    void SetTangents(std::span<const Vector4> tangents, int start, int length);
    void GetColors(std::vector<Color>& colors) const { colors = colors_; }
    void SetColors(std::span<const Color> colors, int start, int length);
    void GetUVs(int channel, std::vector<Vector2>& uvs) const { uvs = GetUVs(channel); }
    void SetUVs(int channel, std::span<const Vector2> uvs, int start, int length);

    const std::vector<Matrix4x4>& get_bindposes() const { return bindposes_; }
    void set_bindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }
    int get_bindposeCount() const { return static_cast<int>(bindposes_.size()); }
    void GetBindposes(std::vector<Matrix4x4>& bindposes) const { bindposes = bindposes_; }
    const std::vector<BoneWeight>& get_boneWeights() const { return boneWeights_; }
    void set_boneWeights(std::vector<BoneWeight> weights);
    void GetBoneWeights(std::vector<BoneWeight>& weights) const { weights = boneWeights_; }

    // Blend shapes: named targets, each a rising list of weighted frames of per-vertex deltas.
    int get_blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    void ClearBlendShapes() { blendShapes_.clear(); }
    const std::string& GetBlendShapeName(int shapeIndex) const;
    // -1 when no shape has that name.
    int GetBlendShapeIndex(const std::string& blendShapeName) const;
    int GetBlendShapeFrameCount(int shapeIndex) const;
    float GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const;
    // Writes the frame's deltas into the given buffers, each of the vertex count; null skips one.
    void GetBlendShapeFrameVertices(int shapeIndex, int frameIndex, std::vector<Vector3>* deltaVertices,
                                    std::vector<Vector3>* deltaNormals,
                                    std::vector<Vector3>* deltaTangents) const;
    // A frame's weight and deltas as the mesh holds them, without a copy (normal and tangent deltas may be
    // empty); valid until the blend shapes change.
    struct BlendShapeFrameView {
        float weight;
        const std::vector<Vector3>& deltaVertices;
        const std::vector<Vector3>& deltaNormals;
        const std::vector<Vector3>& deltaTangents;
    };
    BlendShapeFrameView GetBlendShapeFrame(int shapeIndex, int frameIndex) const {
        const BlendShapeFrame& f = Frame(shapeIndex, frameIndex);
        return {f.weight, f.deltaVertices, f.deltaNormals, f.deltaTangents};
    }
    // Adds a frame to the shape of that name, or a new shape; frame weights must rise. The vertex deltas
    // are required; normal and tangent deltas may be missing (empty). Each has the vertex count.
    void AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                            std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals,
                            std::vector<Vector3> deltaTangents);

    // The vertex layout.
    int get_vertexAttributeCount() const { return static_cast<int>(GetVertexAttributes().size()); }
    std::vector<VertexAttributeDescriptor> GetVertexAttributes() const;
    // 1 past the highest stream in use; 0 for a mesh without vertex data.
    int get_vertexBufferCount() const;
    // The bytes per vertex of a stream (0 to 3); 0 for a stream nothing uses.
    int GetVertexBufferStride(int stream) const;
    // Sizes the described channels to `vertexCount` (new values zero) and empties the others. Refused:
    // a negative count, a count that the index buffer or the index format does not allow, an attribute
    // twice, a dimension outside 1 to 4, a stream outside 0 to 3.
    void SetVertexBufferParams(int vertexCount, std::span<const VertexAttributeDescriptor> attributes);
    static constexpr int MAX_STREAMS = 4;

    // All sub-meshes' triangles, one after the other, with their base vertices added.
    std::vector<int> get_triangles() const;
    // Replaces every sub-mesh with one triangle list.
    void set_triangles(std::span<const int> triangles);
    void SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds = true,
                      int baseVertex = 0);
    // `length` indices from `start` of the given ones.
    void SetTriangles(std::span<const int> triangles, int start, int length, int submesh,
                      bool calculateBounds, int baseVertex);
    // The sub-mesh's triangles (none for another topology), with its base vertex added unless asked not to.
    std::vector<int> GetTriangles(int submesh, bool applyBaseVertex = true) const;
    void SetIndices(std::span<const int> indices, MeshTopology topology, int submesh,
                    bool calculateBounds = true, int baseVertex = 0);
    std::vector<int> GetIndices(int submesh, bool applyBaseVertex = true) const;
    // Every sub-mesh of `source` as it is (indices, topologies, base vertices), and the bounds recalculated
    // when asked; refused when they refer past this mesh's vertices.
    void CopySubMeshesFrom(const Mesh& source, bool calculateBounds = true);
    // Whether the indices use every vertex, so that the bounds are those of all the vertices.
    bool UsesEveryVertex() const;
    MeshTopology GetTopology(int submesh) const;
    uint32_t GetIndexStart(int submesh) const;
    uint32_t GetIndexCount(int submesh) const;
    uint32_t GetBaseVertex(int submesh) const;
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
    // Tangents from the normals and the first texture coordinates, which both must be there; w is the
    // handedness of the texture space.
    void RecalculateTangents();
    // The ratio of a channel's surface area to its texture area over the triangles whose texture area
    // exceeds the threshold (0 when none does); 1 until it is first calculated.
    float GetUVDistributionMetric(int channel) const;
    void RecalculateUVDistributionMetric(int channel, float uvAreaThreshold = 1e-9f);
    void RecalculateUVDistributionMetrics(float uvAreaThreshold = 1e-9f);
    // Empties the vertices, indices, bind poses, bone weights and blend shapes; the index format stays,
    // and the vertex layout stays when asked to.
    void Clear(bool keepVertexLayout = true);
    // Records a change made outside the setters.
    void MarkModified() { ++version_; }
    // Vertices in the order the indices first use them (unused ones last), indices remapped to match;
    // the index buffers need no reordering without a vertex cache.
    void OptimizeReorderVertexBuffer();
    void OptimizeIndexBuffers() {}
    void Optimize() {
        OptimizeIndexBuffers();
        OptimizeReorderVertexBuffer();
    }
    // Replaces this mesh by the given meshes' vertices and sub-meshes: one sub-mesh per instance, or all
    // merged into one; placed by each instance's matrix when asked; the second texture channel carried
    // into each instance's lightmap rectangle when the instances have lightmap data. Every instance is
    // checked before anything changes; an instance may name this mesh itself.
    void CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes = true,
                       bool useMatrices = true, bool hasLightmapData = false);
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
        int baseVertex = 0;
    };
    struct BlendShapeFrame {
        float weight = 0.0f;
        std::vector<Vector3> deltaVertices;
        std::vector<Vector3> deltaNormals;
        std::vector<Vector3> deltaTangents;
    };
    struct BlendShape {
        std::string name;
        std::vector<BlendShapeFrame> frames;
    };

    void CheckIndices(std::span<const int> indices, MeshTopology topology, int vertexCount,
                      int baseVertex = 0) const;
    void CheckSubmesh(int submesh) const;
    static void CheckChannelIndex(int channel);
    template <class T> void CheckChannel(const std::vector<T>& channel, const char* name) const;
    const BlendShapeFrame& Frame(int shapeIndex, int frameIndex) const;
    int MaxIndex() const;
    std::vector<int> Applied(const SubMesh& sub, bool applyBaseVertex) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::array<std::vector<Vector2>, UV_CHANNELS> uvs_;
    std::array<float, UV_CHANNELS> uvMetrics_{1, 1, 1, 1, 1, 1, 1, 1};
    std::vector<Color> colors_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<BlendShape> blendShapes_;
    std::vector<VertexAttributeDescriptor> layout_;
    std::vector<SubMesh> subMeshes_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    Bounds bounds_;
    uint64_t version_ = 0;
    bool dynamic_ = false;
    bool isReadable_ = true;
};

} // namespace Engine
