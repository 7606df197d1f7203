/*
 * Holds vertex channels, sub-meshes of indices and blend shapes, and derives bounds, normals,
 * tangents and vertex layout from them. Two rules hold the class together: an optional channel is
 * either empty or as long as vertices_, and an index plus its sub-mesh's base vertex lies inside
 * vertices_. The setters check these before storing, so the calculations index without checking
 * again. Vertices therefore have to be set before the other channels and the indices. Changes to
 * vertex or index data raise version_.
 */
#include "Engine/Rendering/Mesh.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

[[noreturn]] void Refuse(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::Argument);
}

[[noreturn]] void OutOfRange(const std::string& message) {
    throw Runtime::Exception(message, Runtime::ExceptionKind::ArgumentOutOfRange);
}

// `length` items from `start` of the given ones, refused when the range leaves them.
template <class T> std::vector<T> Range(std::span<const T> items, int start, int length) {
    // Negative values are tested before the casts, which would make them huge. Start 4 and length
    // 3 of 6 items add up to 7 and are refused, while length 0 at the very end is allowed.
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > items.size())
        OutOfRange(Runtime::Format("The start {0} and length {1} do not lie inside the {2} items given.",
                                   start, length, items.size()));
    return {items.begin() + start, items.begin() + start + length};
}

int IndicesPerPrimitive(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Triangles:
        return 3;
    case MeshTopology::Quads:
        return 4;
    case MeshTopology::Lines:
        return 2;
    // Topologies without a fixed group size accept any number of indices.
    default:
        return 1;
    }
}

} // namespace

// A new mesh has one empty sub-mesh, so indices can be set on sub-mesh 0 straight away.
Mesh::Mesh() : subMeshes_(1) {}

std::shared_ptr<Object> Mesh::CloneAsset() const {
    return std::make_shared<Mesh>(*this);
}

// The highest vertex referenced, base vertex included. It is -1 when there are no indices, so that
// even a vertex count of 0 is larger.
int Mesh::MaxIndex() const {
    int max = -1;
    for (const auto& sub : subMeshes_) {
        for (int index : sub.indices)
            max = std::max(max, index + sub.baseVertex);
    }
    return max;
}

// Works on a copy; the stored indices stay relative to the base vertex.
std::vector<int> Mesh::Applied(const SubMesh& sub, bool applyBaseVertex) const {
    std::vector<int> indices = sub.indices;
    if (applyBaseVertex && sub.baseVertex != 0) {
        for (int& index : indices)
            index += sub.baseVertex;
    }
    return indices;
}

// Replaces the positions after checking them against the existing triangles and the index format.
// To shrink a mesh below its highest index, clear it or replace its triangles first.
void Mesh::set_vertices(std::vector<Vector3> vertices) {
    // Compared as signed 64-bit numbers, because an unsigned comparison would turn a MaxIndex of
    // -1 into the largest value.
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
    for (auto& uv : uvs_)
        fit(uv);
    fit(colors_);
    fit(boneWeights_);
    ++version_;
}

// An empty channel means that the mesh does not have it and is accepted at any vertex count.
template <class T> void Mesh::CheckChannel(const std::vector<T>& channel, const char* name) const {
    if (!channel.empty() && channel.size() != vertices_.size())
        Refuse(
            Runtime::Format("Mesh.{0} is out of bounds. The supplied array needs to be the same size as the "
                            "Mesh.vertices array.",
                            name));
}

void Mesh::CheckChannelIndex(int channel) {
    if (channel < 0 || channel >= UV_CHANNELS)
        OutOfRange(Runtime::Format("The uv channel {0} is invalid. Must be in the range 0 to 7.", channel));
}

// As in the other channel setters, the check comes before the move, so a refused array leaves the
// old channel and the version unchanged.
void Mesh::set_normals(std::vector<Vector3> normals) {
    CheckChannel(normals, "normals");
    normals_ = std::move(normals);
    ++version_;
}
void Mesh::set_tangents(std::vector<Vector4> tangents) {
    CheckChannel(tangents, "tangents");
    tangents_ = std::move(tangents);
    ++version_;
}
void Mesh::set_colors(std::vector<Color> colors) {
    CheckChannel(colors, "colors");
    colors_ = std::move(colors);
    ++version_;
}

// Colours are kept as Color alone, and the Color32 form is converted on each call.
std::vector<Color32> Mesh::get_colors32() const {
    return {colors_.begin(), colors_.end()};
}

void Mesh::set_colors32(std::span<const Color32> colors) {
    std::vector<Color> converted;
    converted.reserve(colors.size());
    for (const Color32& c : colors)
        converted.push_back(c);
    CheckChannel(converted, "colors32");
    colors_ = std::move(converted);
    ++version_;
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    CheckChannelIndex(channel);
    return uvs_[static_cast<size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    CheckChannelIndex(channel);
    // Channels are named from 1 in messages, with the first one bare: channel 0 is uv and channel
    // 1 is uv2. The formatted string lives until the call ends, so passing its c_str is valid.
    CheckChannel(uvs, channel == 0 ? "uv" : Runtime::Format("uv{0}", channel + 1).c_str());
    uvs_[static_cast<size_t>(channel)] = std::move(uvs);
    ++version_;
}

void Mesh::SetVertices(std::span<const Vector3> vertices, int start, int length) {
    set_vertices(Range(vertices, start, length));
}
void Mesh::SetNormals(std::span<const Vector3> normals, int start, int length) {
    set_normals(Range(normals, start, length));
}
void Mesh::SetTangents(std::span<const Vector4> tangents, int start, int length) {
    set_tangents(Range(tangents, start, length));
}
void Mesh::SetColors(std::span<const Color> colors, int start, int length) {
    set_colors(Range(colors, start, length));
}
void Mesh::SetUVs(int channel, std::span<const Vector2> uvs, int start, int length) {
    // Checked before the range, so that a bad channel is the error reported when both are wrong.
    CheckChannelIndex(channel);
    SetUVs(channel, Range(uvs, start, length));
}

void Mesh::set_boneWeights(std::vector<BoneWeight> weights) {
    CheckChannel(weights, "boneWeights");
    boneWeights_ = std::move(weights);
    ++version_;
}

// Checks both indices; the shape index is covered by the frame count call, so callers need no
// checks of their own.
const Mesh::BlendShapeFrame& Mesh::Frame(int shapeIndex, int frameIndex) const {
    int frames = GetBlendShapeFrameCount(shapeIndex);
    if (frameIndex < 0 || frameIndex >= frames)
        OutOfRange(Runtime::Format("The blend shape frame index {0} is out of bounds (frame count {1}).",
                                   frameIndex, frames));
    return blendShapes_[static_cast<size_t>(shapeIndex)].frames[static_cast<size_t>(frameIndex)];
}

const std::string& Mesh::GetBlendShapeName(int shapeIndex) const {
    if (shapeIndex < 0 || shapeIndex >= get_blendShapeCount())
        OutOfRange(Runtime::Format("The blend shape index {0} is out of bounds (blend shape count {1}).",
                                   shapeIndex, get_blendShapeCount()));
    return blendShapes_[static_cast<size_t>(shapeIndex)].name;
}

int Mesh::GetBlendShapeIndex(const std::string& blendShapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i) {
        if (blendShapes_[i].name == blendShapeName)
            return static_cast<int>(i);
    }
    return -1;
}

int Mesh::GetBlendShapeFrameCount(int shapeIndex) const {
    // Called only for its bounds check, which throws before the indexing below.
    GetBlendShapeName(shapeIndex);
    return static_cast<int>(blendShapes_[static_cast<size_t>(shapeIndex)].frames.size());
}

float Mesh::GetBlendShapeFrameWeight(int shapeIndex, int frameIndex) const {
    return Frame(shapeIndex, frameIndex).weight;
}

void Mesh::GetBlendShapeFrameVertices(int shapeIndex, int frameIndex, std::vector<Vector3>* deltaVertices,
                                      std::vector<Vector3>* deltaNormals,
                                      std::vector<Vector3>* deltaTangents) const {
    const BlendShapeFrame& frame = Frame(shapeIndex, frameIndex);
    const size_t count = vertices_.size();
    // Null buffers are skipped, so a caller can ask for just the deltas it needs. All sizes are
    // checked before the first write, so a refusal leaves each buffer untouched.
    for (auto* buffer : {deltaVertices, deltaNormals, deltaTangents}) {
        if (buffer && buffer->size() != count)
            Refuse(
                Runtime::Format("The blend shape delta buffers must have the vertex count {0}, one has {1}.",
                                count, buffer->size()));
    }
    auto copy = [&](std::vector<Vector3>* buffer, const std::vector<Vector3>& deltas) {
        if (!buffer)
            return;
        for (size_t i = 0; i < count; ++i)
            (*buffer)[i] = i < deltas.size() ? deltas[i] : Vector3();
    };
    copy(deltaVertices, frame.deltaVertices);
    copy(deltaNormals, frame.deltaNormals);
    copy(deltaTangents, frame.deltaTangents);
}

// Appends a frame to the named shape, creating the shape when the name is new. Vertex deltas are
// required, while normal and tangent deltas may be empty. Set the vertices first, as the lengths
// are checked against them.
void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                              std::vector<Vector3> deltaVertices, std::vector<Vector3> deltaNormals,
                              std::vector<Vector3> deltaTangents) {
    const size_t count = vertices_.size();
    if (deltaVertices.size() != count)
        Refuse(Runtime::Format("The blend shape vertex deltas must have the vertex count {0}, not {1}.",
                               count, deltaVertices.size()));
    for (const auto* deltas : {&deltaNormals, &deltaTangents}) {
        if (!deltas->empty() && deltas->size() != count)
            Refuse(Runtime::Format("The blend shape deltas must have the vertex count {0}, not {1}.", count,
                                   deltas->size()));
    }
    int index = GetBlendShapeIndex(shapeName);
    if (index >= 0) {
        const auto& frames = blendShapes_[static_cast<size_t>(index)].frames;
        // Keeps the frames of a shape in strictly rising order of weight: after a frame at 50,
        // another 50 is refused and 100 is accepted.
        if (!frames.empty() && frameWeight <= frames.back().weight)
            Refuse(
                Runtime::Format("The frame weight {0} of blend shape '{1}' must be greater than the weight "
                                "{2} of its last frame.",
                                frameWeight, shapeName, frames.back().weight));
    } else {
        blendShapes_.push_back(BlendShape{shapeName, {}});
        index = get_blendShapeCount() - 1;
    }
    blendShapes_[static_cast<size_t>(index)].frames.push_back(BlendShapeFrame{
        frameWeight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
    ++version_;
}

namespace {

// The format assumed for a channel when the layout does not describe it, placed in stream 0. The
// default case covers the texture coordinates, with two floats each.
VertexAttributeDescriptor DefaultAttribute(VertexAttribute attribute) {
    switch (attribute) {
    case VertexAttribute::Position:
    case VertexAttribute::Normal:
        return {attribute, VertexAttributeFormat::Float32, 3, 0};
    case VertexAttribute::Tangent:
    case VertexAttribute::Color:
    case VertexAttribute::BlendWeight:
        return {attribute, VertexAttributeFormat::Float32, 4, 0};
    case VertexAttribute::BlendIndices:
        return {attribute, VertexAttributeFormat::UInt32, 4, 0};
    default:
        return {attribute, VertexAttributeFormat::Float32, 2, 0};
    }
}

} // namespace

// Size in bytes of one vertex's value: three Float32 take 12 and two Float16 take 4. The remaining
// formats are counted as one byte per component.
int VertexAttributeDescriptor::Size() const {
    switch (format) {
    case VertexAttributeFormat::Float32:
    case VertexAttributeFormat::UInt32:
    case VertexAttributeFormat::SInt32:
        return 4 * dimension;
    case VertexAttributeFormat::Float16:
    case VertexAttributeFormat::UNorm16:
    case VertexAttributeFormat::SNorm16:
    case VertexAttributeFormat::UInt16:
    case VertexAttributeFormat::SInt16:
        return 2 * dimension;
    default:
        return dimension;
    }
}

// Whether an attribute is listed depends on the data the mesh holds; the stored layout only
// supplies its format, dimension and stream. A described channel that is empty is therefore left
// out.
std::vector<VertexAttributeDescriptor> Mesh::GetVertexAttributes() const {
    std::vector<VertexAttributeDescriptor> attributes;
    auto add = [&](VertexAttribute attribute, bool present) {
        if (!present)
            return;
        auto described = std::find_if(layout_.begin(), layout_.end(),
                                      [&](const auto& d) { return d.attribute == attribute; });
        attributes.push_back(described != layout_.end() ? *described : DefaultAttribute(attribute));
    };
    add(VertexAttribute::Position, !vertices_.empty());
    add(VertexAttribute::Normal, !normals_.empty());
    add(VertexAttribute::Tangent, !tangents_.empty());
    add(VertexAttribute::Color, !colors_.empty());
    for (int i = 0; i < UV_CHANNELS; ++i)
        add(static_cast<VertexAttribute>(static_cast<int>(VertexAttribute::TexCoord0) + i),
            !uvs_[static_cast<size_t>(i)].empty());
    add(VertexAttribute::BlendWeight, !boneWeights_.empty());
    add(VertexAttribute::BlendIndices, !boneWeights_.empty());
    return attributes;
}

// One more than the highest stream in use, so a skipped stream still counts: attributes in streams
// 0 and 2 give 3. A mesh without data gives 0.
int Mesh::get_vertexBufferCount() const {
    int count = 0;
    for (const auto& attribute : GetVertexAttributes())
        count = std::max(count, attribute.stream + 1);
    return count;
}

// Adds up the attributes present in that stream. Default position, normal and one texture
// coordinate give 12 + 12 + 8 = 32 bytes, and a valid stream that holds nothing gives 0.
int Mesh::GetVertexBufferStride(int stream) const {
    if (stream < 0 || stream >= MAX_STREAMS)
        OutOfRange(Runtime::Format("The vertex stream {0} is out of range 0 to 3.", stream));
    int stride = 0;
    for (const auto& attribute : GetVertexAttributes()) {
        if (attribute.stream == stream)
            stride += attribute.Size();
    }
    return stride;
}

// Sets the vertex count and the layout in one step and resizes the channels to match. All checks
// run before the first resize, so a refused layout changes nothing.
void Mesh::SetVertexBufferParams(int vertexCount, std::span<const VertexAttributeDescriptor> attributes) {
    if (vertexCount < 0)
        OutOfRange(Runtime::Format("The vertex count {0} may not be negative.", vertexCount));
    if (vertexCount <= MaxIndex())
        Refuse("The vertex count is smaller than the vertices the index buffer references.");
    if (indexFormat_ == IndexFormat::UInt16 && vertexCount > MAX_16BIT_VERTICES)
        Refuse(Runtime::Format("A mesh with 16-bit indices may not have more than {0} vertices.",
                               MAX_16BIT_VERTICES));
    // One flag per attribute, with BlendIndices taken as the last enumerator. A value beyond it is
    // refused below before it can index the list.
    std::vector<bool> seen(static_cast<size_t>(VertexAttribute::BlendIndices) + 1);
    for (const auto& a : attributes) {
        auto slot = static_cast<size_t>(a.attribute);
        if (slot >= seen.size())
            Refuse(Runtime::Format("Unknown vertex attribute {0}.", static_cast<int>(a.attribute)));
        if (seen[slot])
            Refuse(Runtime::Format("The vertex attribute {0} is described twice.",
                                   static_cast<int>(a.attribute)));
        if (a.dimension < 1 || a.dimension > 4)
            Refuse(Runtime::Format("The vertex attribute dimension {0} is outside 1 to 4.", a.dimension));
        if (a.stream < 0 || a.stream >= MAX_STREAMS)
            Refuse(Runtime::Format("The vertex stream {0} is out of range 0 to 3.", a.stream));
        seen[slot] = true;
    }
    // Described channels keep their leading values and are padded with defaults; channels left out
    // of the layout are emptied.
    auto size = [&](auto& channel, VertexAttribute attribute) {
        channel.resize(seen[static_cast<size_t>(attribute)] ? static_cast<size_t>(vertexCount) : 0);
    };
    // Positions are sized even if the layout does not describe them, because vertices_ defines the
    // vertex count.
    vertices_.resize(static_cast<size_t>(vertexCount));
    size(normals_, VertexAttribute::Normal);
    size(tangents_, VertexAttribute::Tangent);
    size(colors_, VertexAttribute::Color);
    for (int i = 0; i < UV_CHANNELS; ++i)
        size(uvs_[static_cast<size_t>(i)],
             static_cast<VertexAttribute>(static_cast<int>(VertexAttribute::TexCoord0) + i));
    // Weights and bone indices live together in boneWeights_, so describing either one is enough
    // to size it.
    const bool skinned = seen[static_cast<size_t>(VertexAttribute::BlendWeight)] ||
                         seen[static_cast<size_t>(VertexAttribute::BlendIndices)];
    boneWeights_.resize(skinned ? static_cast<size_t>(vertexCount) : 0);
    layout_.assign(attributes.begin(), attributes.end());
    ++version_;
}

// Keeps the rule that other methods index by. The count must make whole primitives, and each index
// must be non-negative and inside the vertices once the base is added: index 3 with base 10 needs
// at least 14 vertices.
void Mesh::CheckIndices(std::span<const int> indices, MeshTopology topology, int vertexCount,
                        int baseVertex) const {
    int per = IndicesPerPrimitive(topology);
    if (indices.size() % static_cast<size_t>(per) != 0)
        Refuse(
            topology == MeshTopology::Triangles
                ? std::string("Failed setting triangles. The number of supplied triangle indices must be a "
                              "multiple of 3.")
                : Runtime::Format("Failed setting indices. The number of supplied indices must be a multiple "
                                  "of {0}.",
                                  per));
    if (baseVertex < 0)
        OutOfRange(Runtime::Format("The base vertex {0} may not be negative.", baseVertex));
    for (int index : indices) {
        // The sum is made in 64 bits, since a large index plus a large base could overflow an int.
        if (index < 0 || static_cast<int64_t>(index) + baseVertex >= vertexCount)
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

// Joins the triangle sub-meshes in order, with base vertices applied so the indices share one
// numbering. Sub-meshes of other topologies are skipped.
std::vector<int> Mesh::get_triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) {
        if (sub.topology == MeshTopology::Triangles) {
            std::vector<int> indices = Applied(sub, true);
            all.insert(all.end(), indices.begin(), indices.end());
        }
    }
    return all;
}

// Replaces all sub-meshes with a single one, unlike SetTriangles, which changes just the one
// named.
void Mesh::set_triangles(std::span<const int> triangles) {
    CheckIndices(triangles, MeshTopology::Triangles, get_vertexCount());
    subMeshes_.assign(1, SubMesh{{triangles.begin(), triangles.end()}, MeshTopology::Triangles, 0});
    ++version_;
    RecalculateBounds();
}

void Mesh::SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds, int baseVertex) {
    SetIndices(triangles, MeshTopology::Triangles, submesh, calculateBounds, baseVertex);
}

void Mesh::SetTriangles(std::span<const int> triangles, int start, int length, int submesh,
                        bool calculateBounds, int baseVertex) {
    std::vector<int> range = Range(triangles, start, length);
    SetIndices(range, MeshTopology::Triangles, submesh, calculateBounds, baseVertex);
}

// A sub-mesh of another topology gives an empty list rather than an error; GetIndices returns its
// indices whatever the topology.
std::vector<int> Mesh::GetTriangles(int submesh, bool applyBaseVertex) const {
    CheckSubmesh(submesh);
    const auto& sub = subMeshes_[static_cast<size_t>(submesh)];
    return sub.topology == MeshTopology::Triangles ? Applied(sub, applyBaseVertex) : std::vector<int>{};
}

void Mesh::CopySubMeshesFrom(const Mesh& source, bool calculateBounds) {
    // The source's indices lie inside its own vertices, so only a smaller mesh needs them looked at.
    if (source.get_vertexCount() > get_vertexCount() && source.MaxIndex() >= get_vertexCount())
        Refuse("The sub-meshes refer to vertices this mesh does not have.");
    subMeshes_ = source.subMeshes_;
    ++version_;
    // Without this step the old bounds stay, which suits a caller that sets them itself.
    if (calculateBounds)
        RecalculateBounds();
}

// Marks each referenced vertex and counts it the first time it is met, so repeats do not inflate
// the count: indices 0, 1, 2, 2, 1, 3 count four vertices. An empty mesh gives true.
bool Mesh::UsesEveryVertex() const {
    std::vector<uint8_t> used(vertices_.size());
    size_t count = 0;
    for (const auto& sub : subMeshes_) {
        for (int index : sub.indices) {
            uint8_t& mark = used[static_cast<size_t>(index + sub.baseVertex)];
            count += mark == 0;
            mark = 1;
        }
    }
    return count == vertices_.size();
}

// Stores the indices as given, relative to baseVertex, after both checks have passed. The sub-mesh
// must already exist, so raise subMeshCount before filling further ones.
void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int submesh, bool calculateBounds,
                      int baseVertex) {
    CheckSubmesh(submesh);
    CheckIndices(indices, topology, get_vertexCount(), baseVertex);
    subMeshes_[static_cast<size_t>(submesh)] =
        SubMesh{{indices.begin(), indices.end()}, topology, baseVertex};
    ++version_;
    if (calculateBounds)
        RecalculateBounds();
}

std::vector<int> Mesh::GetIndices(int submesh, bool applyBaseVertex) const {
    CheckSubmesh(submesh);
    return Applied(subMeshes_[static_cast<size_t>(submesh)], applyBaseVertex);
}

MeshTopology Mesh::GetTopology(int submesh) const {
    CheckSubmesh(submesh);
    return subMeshes_[static_cast<size_t>(submesh)].topology;
}

// The start is computed as if the sub-meshes lay one after another in a single index buffer: with
// 6 and 3 indices before it, sub-mesh 2 starts at 9.
uint32_t Mesh::GetIndexStart(int submesh) const {
    CheckSubmesh(submesh);
    size_t start = 0;
    for (int i = 0; i < submesh; ++i)
        start += subMeshes_[static_cast<size_t>(i)].indices.size();
    return static_cast<uint32_t>(start);
}

uint32_t Mesh::GetIndexCount(int submesh) const {
    CheckSubmesh(submesh);
    return static_cast<uint32_t>(subMeshes_[static_cast<size_t>(submesh)].indices.size());
}

uint32_t Mesh::GetBaseVertex(int submesh) const {
    CheckSubmesh(submesh);
    return static_cast<uint32_t>(subMeshes_[static_cast<size_t>(submesh)].baseVertex);
}

// Shrinking discards the last sub-meshes and growing adds empty ones. The bounds are not
// recalculated.
void Mesh::set_subMeshCount(int count) {
    if (count < 0)
        Refuse("Mesh.subMeshCount may not be negative.");
    subMeshes_.resize(static_cast<size_t>(count));
    ++version_;
}

void Mesh::set_indexFormat(IndexFormat format) {
    // Checked only when narrowing; going to 32 bits is accepted at any size.
    if (format == IndexFormat::UInt16 && vertices_.size() > static_cast<size_t>(MAX_16BIT_VERTICES))
        Refuse(
            Runtime::Format("Mesh.indexFormat cannot be UInt16: the mesh has {0} vertices, more than 16-bit "
                            "indices address.",
                            vertices_.size()));
    indexFormat_ = format;
}

// Encloses the vertices that indices refer to, over sub-meshes of any topology, so unused vertices
// do not enlarge the box. Without indices the bounds are reset to their default.
void Mesh::RecalculateBounds() {
    bool any = false;
    Vector3 min, max;
    for (const auto& sub : subMeshes_) {
        for (int index : sub.indices) {
            const Vector3& v = vertices_[static_cast<size_t>(index + sub.baseVertex)];
            // The first vertex seeds both corners. Starting from zero would pull the origin into
            // the box of a mesh that lies away from it.
            if (!any) {
                min = max = v;
                any = true;
            }
            // Plain comparisons, which compile to single instructions: a mesh rebuilt every frame (a baked
            // skin) pays for this each time.
            min = {v.x < min.x ? v.x : min.x, v.y < min.y ? v.y : min.y, v.z < min.z ? v.z : min.z};
            max = {v.x > max.x ? v.x : max.x, v.y > max.y ? v.y : max.y, v.z > max.z ? v.z : max.z};
        }
    }
    if (!any) {
        bounds_ = Bounds();
        return;
    }
    bounds_.SetMinMax(min, max);
}

namespace {

// Calls `f(a, b, c)` with the vertex indices of every triangle of the triangle sub-meshes.
template <class Sub, class F> void EachTriangle(const std::vector<Sub>& subMeshes, F f) {
    for (const auto& sub : subMeshes) {
        if (sub.topology != MeshTopology::Triangles)
            continue;
        // The bound leaves out an incomplete group at the end instead of reading past the indices.
        for (size_t i = 0; i + 2 < sub.indices.size(); i += 3)
            f(static_cast<size_t>(sub.indices[i] + sub.baseVertex),
              static_cast<size_t>(sub.indices[i + 1] + sub.baseVertex),
              static_cast<size_t>(sub.indices[i + 2] + sub.baseVertex));
    }
}

} // namespace

// Each vertex gets the normalized sum of the normals of the triangles that share it, which smooths
// across shared vertices. Vertices duplicated along an edge keep separate normals, so the edge
// stays hard.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(vertices_.size());
    EachTriangle(subMeshes_, [&](size_t a, size_t b, size_t c) {
        // Left unnormalized on purpose: the length of the cross product is twice the triangle's
        // area, so large triangles weigh more in the sum.
        Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    });
    for (auto& n : normals)
        n = n.get_normalized();
    normals_ = std::move(normals);
    ++version_;
}

// Finds for each vertex the direction in which the first texture coordinate's x grows, made
// perpendicular to the normal, plus a sign for the other axis. Normals and coordinates must exist
// beforehand, except on a mesh without vertices. Recalculate the normals first if the shape has
// changed.
void Mesh::RecalculateTangents() {
    const auto& uv = uvs_[0];
    if (!vertices_.empty() && (normals_.empty() || uv.empty()))
        throw Runtime::Exception(
            "RecalculateTangents needs the mesh's normals and first texture coordinates.",
            Runtime::ExceptionKind::InvalidOperation);
    std::vector<Vector3> sdir(vertices_.size());
    std::vector<Vector3> tdir(vertices_.size());
    EachTriangle(subMeshes_, [&](size_t a, size_t b, size_t c) {
        Vector3 e1 = vertices_[b] - vertices_[a];
        Vector3 e2 = vertices_[c] - vertices_[a];
        float s1 = uv[b].x - uv[a].x, s2 = uv[c].x - uv[a].x;
        float t1 = uv[b].y - uv[a].y, t2 = uv[c].y - uv[a].y;
        float det = s1 * t2 - s2 * t1;
        // A triangle with no area in texture space has no defined direction and would divide by
        // almost zero, so it adds nothing.
        if (std::fabs(det) < 1e-12f)
            return;
        float r = 1.0f / det;
        // Solves the two edges for the change in position per unit of each texture axis. With
        // coordinates (0,0), (1,0) and (0,1) the determinant is 1, so s is simply e1 and t is e2.
        Vector3 s = (e1 * t2 - e2 * t1) * r;
        Vector3 t = (e2 * s1 - e1 * s2) * r;
        for (size_t v : {a, b, c}) {
            sdir[v] += s;
            tdir[v] += t;
        }
    });
    std::vector<Vector4> tangents(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const Vector3& n = normals_[i];
        // Removes the part lying along the normal (Gram-Schmidt), since summing over triangles can
        // tilt the direction out of the surface.
        Vector3 t = (sdir[i] - n * Vector3::Dot(n, sdir[i])).get_normalized();
        // w records handedness: -1 when the texture is mirrored, so that the cross product of
        // normal and tangent times w points along the second texture axis.
        float w = Vector3::Dot(Vector3::Cross(n, t), tdir[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = Vector4(t.x, t.y, t.z, w);
    }
    tangents_ = std::move(tangents);
    ++version_;
}

// Returns the value stored by the last recalculation; changing vertices or coordinates does not
// update it.
float Mesh::GetUVDistributionMetric(int channel) const {
    CheckChannelIndex(channel);
    return uvMetrics_[static_cast<size_t>(channel)];
}

// Stores the ratio of surface area to texture area for one channel. A triangle of area 2 that
// covers 0.5 in texture space gives 4. With no coordinates, or nothing above the threshold, the
// result is 0.
void Mesh::RecalculateUVDistributionMetric(int channel, float uvAreaThreshold) {
    CheckChannelIndex(channel);
    const auto& uv = uvs_[static_cast<size_t>(channel)];
    double area = 0.0, uvArea = 0.0;
    if (!uv.empty()) {
        EachTriangle(subMeshes_, [&](size_t a, size_t b, size_t c) {
            float t = std::fabs((uv[b].x - uv[a].x) * (uv[c].y - uv[a].y) -
                                (uv[c].x - uv[a].x) * (uv[b].y - uv[a].y)) *
                      0.5f;
            // Skipped triangles are left out of both sums, so slivers in texture space do not
            // distort the ratio.
            if (t <= uvAreaThreshold)
                return;
            uvArea += t;
            area += Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]).get_magnitude() *
                    0.5f;
        });
    }
    uvMetrics_[static_cast<size_t>(channel)] = uvArea > 0.0 ? static_cast<float>(area / uvArea) : 0.0f;
}

void Mesh::RecalculateUVDistributionMetrics(float uvAreaThreshold) {
    for (int channel = 0; channel < UV_CHANNELS; ++channel)
        RecalculateUVDistributionMetric(channel, uvAreaThreshold);
}

// Empties the data and returns to the single empty sub-mesh a new mesh starts with. The index
// format is kept, and the vertex layout too if asked, so a mesh can be refilled in the same shape.
void Mesh::Clear(bool keepVertexLayout) {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    for (auto& uv : uvs_)
        uv.clear();
    colors_.clear();
    bindposes_.clear();
    boneWeights_.clear();
    blendShapes_.clear();
    if (!keepVertexLayout)
        layout_.clear();
    subMeshes_.assign(1, SubMesh{});
    bounds_ = Bounds();
    ++version_;
}

// Renumbers the vertices in the order the indices first use them, then moves the per-vertex data
// to match. The drawn shape does not change.
void Mesh::OptimizeReorderVertexBuffer() {
    const size_t count = vertices_.size();
    // newIndex maps old to new, with -1 for not yet placed, and order maps new to old. Indices 5,
    // 2, 5, 0 give vertex 5 the number 0, vertex 2 the number 1 and vertex 0 the number 2.
    std::vector<int> newIndex(count, -1);
    std::vector<size_t> order;
    order.reserve(count);
    for (const auto& sub : subMeshes_) {
        for (int index : sub.indices) {
            auto v = static_cast<size_t>(index + sub.baseVertex);
            if (newIndex[v] < 0) {
                newIndex[v] = static_cast<int>(order.size());
                order.push_back(v);
            }
        }
    }
    // Vertices that no index uses follow at the end, so none are lost and the count stays the
    // same.
    for (size_t v = 0; v < count; ++v) {
        if (newIndex[v] < 0) {
            newIndex[v] = static_cast<int>(order.size());
            order.push_back(v);
        }
    }
    auto reorder = [&](auto& channel) {
        if (channel.empty())
            return;
        // Reads from a copy, because writing in place would overwrite entries that are still
        // needed.
        auto copy = channel;
        for (size_t i = 0; i < count; ++i)
            channel[i] = copy[order[i]];
    };
    reorder(vertices_);
    reorder(normals_);
    reorder(tangents_);
    for (auto& uv : uvs_)
        reorder(uv);
    reorder(colors_);
    reorder(boneWeights_);
    // Deltas are stored per vertex, so they must move with the vertices or the shapes would deform
    // the wrong ones.
    for (auto& shape : blendShapes_) {
        for (auto& frame : shape.frames) {
            reorder(frame.deltaVertices);
            reorder(frame.deltaNormals);
            reorder(frame.deltaTangents);
        }
    }
    // The remapped indices are absolute, so every sub-mesh now starts at vertex 0.
    for (auto& sub : subMeshes_) {
        for (int& index : sub.indices)
            index = newIndex[static_cast<size_t>(index + sub.baseVertex)];
        sub.baseVertex = 0;
    }
    ++version_;
}

// Replaces this mesh with the chosen sub-mesh of each instance, either joined into one sub-mesh or
// kept as one per instance. All instances are checked before anything is built, so a refusal
// leaves this mesh as it was.
void Mesh::CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes, bool useMatrices,
                         bool hasLightmapData) {
    size_t total = 0;
    for (size_t i = 0; i < combine.size(); ++i) {
        const CombineInstance& instance = combine[i];
        if (!Object::IsAlive(instance.mesh))
            throw Runtime::Exception(Runtime::Format("Combine instance {0} has no mesh.", i),
                                     Runtime::ExceptionKind::ArgumentNull);
        if (instance.subMeshIndex < 0 || instance.subMeshIndex >= instance.mesh->get_subMeshCount())
            OutOfRange(Runtime::Format("Combine instance {0} names sub-mesh {1} of a mesh with {2}.", i,
                                       instance.subMeshIndex, instance.mesh->get_subMeshCount()));
        if (mergeSubMeshes && instance.mesh->GetTopology(instance.subMeshIndex) !=
                                  combine[0].mesh->GetTopology(combine[0].subMeshIndex))
            Refuse("Merged sub-meshes must share one topology.");
        // Counts an instance's full vertex list even though one sub-mesh is taken, because the
        // loop below copies all its vertices; a mesh named twice counts twice.
        total += static_cast<size_t>(instance.mesh->get_vertexCount());
    }
    if (indexFormat_ == IndexFormat::UInt16 && total > static_cast<size_t>(MAX_16BIT_VERTICES))
        Refuse(Runtime::Format("The combined mesh has {0} vertices, more than 16-bit indices address; set "
                               "indexFormat to UInt32 first.",
                               total));

    // Built apart and moved in at the end, so this mesh can itself be among the sources.
    Mesh result;
    result.indexFormat_ = indexFormat_;
    result.layout_ = layout_;
    result.subMeshes_.clear();
    // A channel is produced if at least one source has it. Sources without it are padded below,
    // which keeps the channel as long as the vertices.
    auto any = [&](auto channelOf) {
        return std::any_of(combine.begin(), combine.end(),
                           [&](const CombineInstance& c) { return !channelOf(*c.mesh).empty(); });
    };
    const bool hasNormals = any([](const Mesh& m) -> const auto& { return m.normals_; });
    const bool hasTangents = any([](const Mesh& m) -> const auto& { return m.tangents_; });
    const bool hasColors = any([](const Mesh& m) -> const auto& { return m.colors_; });
    std::array<bool, UV_CHANNELS> hasUV{};
    for (size_t c = 0; c < hasUV.size(); ++c)
        hasUV[c] = any([c](const Mesh& m) -> const auto& { return m.uvs_[c]; });

    for (const CombineInstance& instance : combine) {
        const Mesh& source = *instance.mesh;
        // Taken before this instance's vertices are appended, so it is the number of its first
        // vertex in the result.
        const int offset = result.get_vertexCount();
        // Normals need the inverse transpose to stay perpendicular under uneven scaling:
        // stretching x by 2 scales a normal's x by 0.5 before it is normalized.
        const Matrix4x4 normalMatrix = instance.transform.get_inverse().get_transpose();
        for (int v = 0; v < source.get_vertexCount(); ++v) {
            auto i = static_cast<size_t>(v);
            Vector3 p = source.vertices_[i];
            result.vertices_.push_back(useMatrices ? instance.transform.MultiplyPoint3x4(p) : p);
            if (hasNormals) {
                Vector3 n = i < source.normals_.size() ? source.normals_[i] : Vector3();
                result.normals_.push_back(useMatrices ? normalMatrix.MultiplyVector(n).get_normalized() : n);
            }
            if (hasTangents) {
                Vector4 t = i < source.tangents_.size() ? source.tangents_[i] : Vector4();
                // Tangents lie in the surface and so use the plain transform, unlike normals; w is
                // carried over unchanged.
                Vector3 d = useMatrices
                                ? instance.transform.MultiplyVector(Vector3(t.x, t.y, t.z)).get_normalized()
                                : Vector3(t.x, t.y, t.z);
                result.tangents_.push_back(Vector4(d.x, d.y, d.z, t.w));
            }
            // White is the padding colour, as it leaves a multiplied colour unaltered.
            if (hasColors)
                result.colors_.push_back(i < source.colors_.size() ? source.colors_[i] : Color(1, 1, 1, 1));
            for (size_t c = 0; c < hasUV.size(); ++c) {
                if (!hasUV[c])
                    continue;
                Vector2 uv = i < source.uvs_[c].size() ? source.uvs_[c][i] : Vector2();
                // The second channel is moved into the instance's part of the lightmap, scaled by
                // x, y and shifted by z, w: (0.5, 0.5) with (0.5, 0.5, 0.25, 0) becomes (0.5,
                // 0.25).
                if (c == 1 && hasLightmapData) {
                    const Vector4& so = instance.lightmapScaleOffset;
                    uv = Vector2(uv.x * so.x + so.z, uv.y * so.y + so.w);
                }
                result.uvs_[c].push_back(uv);
            }
        }
        // The base vertex is folded in here and the instance's offset next, so the new sub-mesh
        // can use base 0. After a first mesh of 24 vertices, index 0 of the second becomes 24.
        std::vector<int> indices = source.GetIndices(instance.subMeshIndex, true);
        for (int& index : indices)
            index += offset;
        const MeshTopology topology = source.GetTopology(instance.subMeshIndex);
        if (mergeSubMeshes && !result.subMeshes_.empty()) {
            auto& merged = result.subMeshes_.front().indices;
            merged.insert(merged.end(), indices.begin(), indices.end());
        } else {
            result.subMeshes_.push_back(SubMesh{std::move(indices), topology, 0});
        }
    }
    // With no instances the result still has the one empty sub-mesh a new mesh has.
    if (result.subMeshes_.empty())
        result.subMeshes_.emplace_back();
    // Must run before the moves below, which take away the vertices and indices it reads.
    result.RecalculateBounds();

    vertices_ = std::move(result.vertices_);
    normals_ = std::move(result.normals_);
    tangents_ = std::move(result.tangents_);
    uvs_ = std::move(result.uvs_);
    colors_ = std::move(result.colors_);
    subMeshes_ = std::move(result.subMeshes_);
    bounds_ = result.bounds_;
    // Skinning data and blend shapes are not combined, and the old ones no longer match the new
    // vertices.
    bindposes_.clear();
    boneWeights_.clear();
    blendShapes_.clear();
    ++version_;
}

} // namespace Engine
