/*
 * Registers the script class "Mesh" and converts between script containers and the vectors that
 * Engine::Mesh works with. Data going in becomes a std::vector, through CC::Items for an array or
 * ListItems for a list, and is then given to a mesh setter. Data coming out becomes an array
 * through CC::Values, or goes into a container the script supplied, through FillList for lists and
 * WriteArray for arrays. Members that need no conversion are mostly bound straight to the mesh's
 * member functions with Fn. Nothing about a particular mesh is kept here between calls; the one
 * variable shared is the class ID.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Mesh.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"

#include "Engine/Math/Color.h"
#include "Engine/Math/Color32.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/BoneWeight.h"
#include "Engine/Rendering/CombineInstance.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/VertexAttributeDescriptor.h"
#include "Runtime/Array.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Core {
namespace {

using CC = CoreContainers;
using Engine::Mesh;
using Runtime::ArrayPtr;
using Runtime::ListPtr;

// What a script's list holds, checked to be of the element type the mesh takes.
template <class T> std::vector<T> ListItems(const ListPtr& list) {
    // The check comes before any element is read, because the loop below unpacks each value as T
    // without testing it again.
    Runtime::List& checked = CC::ListOf(list, Runtime::TypeOf<T>());
    std::vector<T> items;
    items.reserve(static_cast<size_t>(checked.Count()));
    // Order and duplicates are kept, so item i of the vector is item i of the list. The forms that
    // take a start and a length rely on this, as they pass the script's positions on unchanged.
    for (const Runtime::Value& value : checked.Items())
        items.push_back(value.As<T>());
    return items;
}

// The list-filling entries: the script's own list, checked before the mesh is asked, then given what
// the mesh holds in place of what it held.
template <class T, class Read> void FillList(const ListPtr& list, Read read) {
    // T has to be named by the caller, since it appears in no parameter type; Read is deduced from
    // the lambda.
    Runtime::List& checked = CC::ListOf(list, Runtime::TypeOf<T>());
    // The mesh is read in full before the list is touched. If read throws, for instance over a bad
    // sub-mesh or channel, the script's list still has its old contents.
    std::vector<T> items = read();
    // Emptying the list first makes its final length equal to the item count: a list of 10 filled
    // from 4 items ends with 4, and one filled from no items ends empty.
    checked.Clear();
    for (const T& item : items)
        checked.Add(Runtime::Value::From(item));
}

// The script's array takes the items from its start, as many as both hold.
template <class T> void WriteArray(Runtime::Array& array, const std::vector<T>& items) {
    // The smaller length bounds the loop, so neither side is overrun. With an array of 3 and 5
    // items, slots 0 to 2 are written and two items are dropped; with an array of 5 and 3 items,
    // slots 3 and 4 keep their old values.
    const auto count = std::min(static_cast<size_t>(array.Length()), items.size());
    for (size_t i = 0; i < count; ++i)
        array.Set(static_cast<int32_t>(i), Runtime::Value::From(items[i]));
}

// The texture-coordinate channels as variables: "uv" is channel 0, "uv2" to "uv8" the others.
template <int CHANNEL> struct UVChannel {
    // CHANNEL counts from zero while the script names count from one, so "uv2" is bound with
    // CHANNEL 1 and "uv8" with CHANNEL 7.
    static ArrayPtr Get(const Mesh& mesh) { return CC::Values(mesh.GetUVs(CHANNEL)); }
    static void Set(Mesh& mesh, ArrayPtr uvs) { mesh.SetUVs(CHANNEL, CC::Items<Engine::Vector2>(uvs)); }
};

// The four forms of the triangle-indices and indices entries: an array of the sub-mesh, or the script's
// list filled with it.
template <auto GET> struct IndexQuery {
    // GET is a pointer to a const Mesh member taking a sub-mesh and a flag. The forms without the
    // flag pass true, so a script that leaves it out gets the indices with the base vertex
    // applied.
    static ArrayPtr Of(const Mesh& mesh, int32_t submesh) { return CC::Values((mesh.*GET)(submesh, true)); }
    static ArrayPtr Applied(const Mesh& mesh, int32_t submesh, bool applyBaseVertex) {
        return CC::Values((mesh.*GET)(submesh, applyBaseVertex));
    }
    // The lambda captures by reference, which is sound because FillList runs it before returning.
    // The sub-mesh number is not checked here but goes to the mesh as given.
    static void Into(const Mesh& mesh, ListPtr indices, int32_t submesh) {
        FillList<int32_t>(indices, [&] { return (mesh.*GET)(submesh, true); });
    }
    // The list comes before the sub-mesh here, as in Into, so the script's argument order differs
    // from the array-returning forms, where the sub-mesh is first.
    static void AppliedInto(const Mesh& mesh, ListPtr indices, int32_t submesh, bool applyBaseVertex) {
        FillList<int32_t>(indices, [&] { return (mesh.*GET)(submesh, applyBaseVertex); });
    }
};

using Triangles = IndexQuery<&Mesh::GetTriangles>;
using Indices = IndexQuery<&Mesh::GetIndices>;

} // namespace

// Handed to ObjectClass in Bind together with the class name and the parent's name.
int32_t O_Mesh::ID = -1;

// Builds the class in one chained expression that runs from ObjectClass to End. A Property given
// one callable has a getter and no setter, such as "vertexCount"; one given two can be assigned as
// well. A Method given several callables has one overload for each, and these differ in argument
// count or in taking an array or a list, so a new overload must stay distinct in one of those
// ways.
void O_Mesh::Bind() {
    using namespace Binder;
    using Engine::BoneWeight;
    using Engine::Color;
    using Engine::Color32;
    using Engine::CombineInstance;
    using Engine::Matrix4x4;
    using Engine::Vector2;
    using Engine::Vector3;
    using Engine::Vector4;
    using Engine::VertexAttributeDescriptor;

    ObjectClass<Mesh>(NAME, O_UObject::NAME, ID)
        .Factory([] { return std::make_shared<Mesh>(); })
        .Property("vertexBufferCount", Fn<&Mesh::get_vertexBufferCount>{})
        .Property("blendShapeCount", Fn<&Mesh::get_blendShapeCount>{})
        .Property("bindposeCount", Fn<&Mesh::get_bindposeCount>{})
        .Property(
            "bindposes", [](const Mesh& self) { return CC::Values(self.get_bindposes()); },
            [](Mesh& self, ArrayPtr value) { self.set_bindposes(CC::Items<Matrix4x4>(value)); })
        .Property("isReadable", Fn<&Mesh::get_isReadable>{})
        .Property("vertexCount", Fn<&Mesh::get_vertexCount>{})
        .Property("subMeshCount", Fn<&Mesh::get_subMeshCount>{}, Fn<&Mesh::set_subMeshCount>{})
        .Property("bounds", Fn<&Mesh::get_bounds>{}, Fn<&Mesh::set_bounds>{})
        .Property(
            "vertices", [](const Mesh& self) { return CC::Values(self.get_vertices()); },
            [](Mesh& self, ArrayPtr value) { self.set_vertices(CC::Items<Vector3>(value)); })
        .Property(
            "normals", [](const Mesh& self) { return CC::Values(self.get_normals()); },
            [](Mesh& self, ArrayPtr value) { self.set_normals(CC::Items<Vector3>(value)); })
        .Property(
            "tangents", [](const Mesh& self) { return CC::Values(self.get_tangents()); },
            [](Mesh& self, ArrayPtr value) { self.set_tangents(CC::Items<Vector4>(value)); })
        .Property("uv", Fn<&UVChannel<0>::Get>{}, Fn<&UVChannel<0>::Set>{})
        .Property("uv2", Fn<&UVChannel<1>::Get>{}, Fn<&UVChannel<1>::Set>{})
        .Property("uv3", Fn<&UVChannel<2>::Get>{}, Fn<&UVChannel<2>::Set>{})
        .Property("uv4", Fn<&UVChannel<3>::Get>{}, Fn<&UVChannel<3>::Set>{})
        .Property("uv5", Fn<&UVChannel<4>::Get>{}, Fn<&UVChannel<4>::Set>{})
        .Property("uv6", Fn<&UVChannel<5>::Get>{}, Fn<&UVChannel<5>::Set>{})
        .Property("uv7", Fn<&UVChannel<6>::Get>{}, Fn<&UVChannel<6>::Set>{})
        .Property("uv8", Fn<&UVChannel<7>::Get>{}, Fn<&UVChannel<7>::Set>{})
        .Property(
            "colors", [](const Mesh& self) { return CC::Values(self.get_colors()); },
            [](Mesh& self, ArrayPtr value) { self.set_colors(CC::Items<Color>(value)); })
        .Property(
            "colors32", [](const Mesh& self) { return CC::Values(self.get_colors32()); },
            [](Mesh& self, ArrayPtr value) { self.set_colors32(CC::Items<Color32>(value)); })
        .Property("vertexAttributeCount", Fn<&Mesh::get_vertexAttributeCount>{})
        .Property(
            "triangles", [](const Mesh& self) { return CC::Values(self.get_triangles()); },
            [](Mesh& self, ArrayPtr value) { self.set_triangles(CC::Items<int32_t>(value)); })
        .Property(
            "boneWeights", [](const Mesh& self) { return CC::Values(self.get_boneWeights()); },
            [](Mesh& self, ArrayPtr value) { self.set_boneWeights(CC::Items<BoneWeight>(value)); })

        .Method("GetVertexBufferStride", Fn<&Mesh::GetVertexBufferStride>{})
        .Method("ClearBlendShapes", Fn<&Mesh::ClearBlendShapes>{})
        .Method("GetBlendShapeName", Fn<&Mesh::GetBlendShapeName>{})
        .Method("GetBlendShapeIndex", Fn<&Mesh::GetBlendShapeIndex>{})
        .Method("GetBlendShapeFrameCount", Fn<&Mesh::GetBlendShapeFrameCount>{})
        .Method("GetBlendShapeFrameWeight", Fn<&Mesh::GetBlendShapeFrameWeight>{})
        .Method("GetBlendShapeFrameVertices",
                [](const Mesh& self, int32_t shapeIndex, int32_t frameIndex, ArrayPtr deltaVertices,
                   ArrayPtr deltaNormals, ArrayPtr deltaTangents) {
                    // Each given array receives its deltas in place; a missing one is skipped.
                    auto read = [](const ArrayPtr& array) -> std::optional<std::vector<Vector3>> {
                        // A missing array becomes nullopt, which is kept apart from an empty
                        // array: the first gives the mesh a null pointer below, the second a
                        // pointer to an empty vector.
                        if (!array)
                            return std::nullopt;
                        // The vector starts with the array's own length and values, so entries the
                        // mesh leaves alone are written back as they were.
                        return CC::Items<Vector3>(array);
                    };
                    // These locals own the storage the mesh writes into, so they must live until
                    // the write-back below has finished.
                    auto vertices = read(deltaVertices);
                    auto normals = read(deltaNormals);
                    auto tangents = read(deltaTangents);
                    // The mesh fills the vectors, not the script's arrays, so if this call throws,
                    // the arrays are unchanged.
                    self.GetBlendShapeFrameVertices(shapeIndex, frameIndex, vertices ? &*vertices : nullptr,
                                                    normals ? &*normals : nullptr,
                                                    tangents ? &*tangents : nullptr);
                    // The write-back runs vertices, normals, tangents. If a script passes the same
                    // array for two of them, the later one's values are what remain.
                    if (vertices)
                        WriteArray(*deltaVertices, *vertices);
                    if (normals)
                        WriteArray(*deltaNormals, *normals);
                    if (tangents)
                        WriteArray(*deltaTangents, *tangents);
                })
        .Method("AddBlendShapeFrame",
                [](Mesh& self, std::string shapeName, float frameWeight, ArrayPtr deltaVertices,
                   ArrayPtr deltaNormals, ArrayPtr deltaTangents) {
                    // The normal and tangent deltas may be missing; the vertex deltas may not.
                    auto optional = [](const ArrayPtr& array) {
                        // A missing array turns into an empty vector, so the mesh is always given
                        // three vectors and no null.
                        return array ? CC::Items<Vector3>(array) : std::vector<Vector3>{};
                    };
                    // The vertex deltas skip the helper and go straight to CC::Items, so a missing
                    // array there is not replaced by an empty one.
                    self.AddBlendShapeFrame(shapeName, frameWeight, CC::Items<Vector3>(deltaVertices),
                                            optional(deltaNormals), optional(deltaTangents));
                })
        .Method("MarkModified", Fn<&Mesh::MarkModified>{})
        .Method("GetUVDistributionMetric", Fn<&Mesh::GetUVDistributionMetric>{})
        .Method("GetVertices",
                [](const Mesh& self, ListPtr vertices) {
                    // The lambda defers the read, so FillList can check the list's type before the
                    // mesh is asked for anything.
                    FillList<Vector3>(vertices, [&] { return self.get_vertices(); });
                })
        .Method(
            "SetVertices",
            [](Mesh& self, ListPtr inVertices) { self.set_vertices(ListItems<Vector3>(inVertices)); },
            [](Mesh& self, ArrayPtr inVertices) { self.set_vertices(CC::Items<Vector3>(inVertices)); },
            [](Mesh& self, ListPtr inVertices, int32_t start, int32_t length) {
                // The whole list is converted, not just the range, so start and length still count
                // from the list's first item. With a start of 2 and a length of 3, the mesh is
                // given all the items and told to use items 2 to 4.
                self.SetVertices(ListItems<Vector3>(inVertices), start, length);
            },
            [](Mesh& self, ArrayPtr inVertices, int32_t start, int32_t length) {
                self.SetVertices(CC::Items<Vector3>(inVertices), start, length);
            })
        .Method("GetNormals",
                [](const Mesh& self, ListPtr normals) {
                    FillList<Vector3>(normals, [&] { return self.get_normals(); });
                })
        .Method(
            "SetNormals",
            [](Mesh& self, ListPtr inNormals) { self.set_normals(ListItems<Vector3>(inNormals)); },
            [](Mesh& self, ArrayPtr inNormals) { self.set_normals(CC::Items<Vector3>(inNormals)); },
            [](Mesh& self, ListPtr inNormals, int32_t start, int32_t length) {
                // The range is passed on without a check here; whether it fits the items is for
                // the mesh to decide.
                self.SetNormals(ListItems<Vector3>(inNormals), start, length);
            },
            [](Mesh& self, ArrayPtr inNormals, int32_t start, int32_t length) {
                self.SetNormals(CC::Items<Vector3>(inNormals), start, length);
            })
        .Method("GetTangents",
                [](const Mesh& self, ListPtr tangents) {
                    FillList<Vector4>(tangents, [&] { return self.get_tangents(); });
                })
        .Method(
            "SetTangents",
            [](Mesh& self, ListPtr inTangents) { self.set_tangents(ListItems<Vector4>(inTangents)); },
            [](Mesh& self, ArrayPtr inTangents) { self.set_tangents(CC::Items<Vector4>(inTangents)); },
            [](Mesh& self, ListPtr inTangents, int32_t start, int32_t length) {
                // Tangents are read as Vector4, unlike vertices and normals, so a list made of
                // Vector3 does not pass the element check.
                self.SetTangents(ListItems<Vector4>(inTangents), start, length);
            },
            [](Mesh& self, ArrayPtr inTangents, int32_t start, int32_t length) {
                self.SetTangents(CC::Items<Vector4>(inTangents), start, length);
            })
        .Method("GetColors",
                [](const Mesh& self, ListPtr colors) {
                    FillList<Color>(colors, [&] { return self.get_colors(); });
                })
        .Method(
            "SetColors", [](Mesh& self, ListPtr inColors) { self.set_colors(ListItems<Color>(inColors)); },
            [](Mesh& self, ArrayPtr inColors) { self.set_colors(CC::Items<Color>(inColors)); },
            [](Mesh& self, ListPtr inColors, int32_t start, int32_t length) {
                // Both the list and the array forms take Color here; Color32 values go through the
                // "colors32" property.
                self.SetColors(ListItems<Color>(inColors), start, length);
            },
            [](Mesh& self, ArrayPtr inColors, int32_t start, int32_t length) {
                self.SetColors(CC::Items<Color>(inColors), start, length);
            })
        .Method(
            "SetUVs",
            [](Mesh& self, int32_t channel, ListPtr uvs) { self.SetUVs(channel, ListItems<Vector2>(uvs)); },
            [](Mesh& self, int32_t channel, ArrayPtr uvs) { self.SetUVs(channel, CC::Items<Vector2>(uvs)); },
            [](Mesh& self, int32_t channel, ListPtr uvs, int32_t start, int32_t length) {
                // The items need a named vector because the span below only points into it and
                // owns nothing; the vector has to outlive the call.
                std::vector<Vector2> items = ListItems<Vector2>(uvs);
                self.SetUVs(channel, std::span<const Vector2>(items), start, length);
            },
            [](Mesh& self, int32_t channel, ArrayPtr uvs, int32_t start, int32_t length) {
                // Same as the list form above, with the array's items; the channel counts from
                // zero here, so 1 is the channel that the "uv2" property uses.
                std::vector<Vector2> items = CC::Items<Vector2>(uvs);
                self.SetUVs(channel, std::span<const Vector2>(items), start, length);
            })
        .Method("GetUVs", [](const Mesh& self, int32_t channel,
                             ListPtr uvs) { FillList<Vector2>(uvs, [&] { return self.GetUVs(channel); }); })
        .Method(
            "GetVertexAttributes", [](const Mesh& self) { return CC::Values(self.GetVertexAttributes()); },
            [](const Mesh& self, ArrayPtr attributes) {
                // Filled from its start as far as it reaches; the count is of all the mesh's attributes.
                Runtime::Array& array = CC::ArrayOf(attributes, Runtime::TypeOf<VertexAttributeDescriptor>());
                // Read once and used for both the copy and the count, so the two describe the same
                // layout.
                std::vector<VertexAttributeDescriptor> layout = self.GetVertexAttributes();
                WriteArray(array, layout);
                // Returns the full count even when the array was too short: with 5 attributes and
                // an array of 3, three are written and 5 is returned, which tells the script how
                // large an array it needs.
                return static_cast<int32_t>(layout.size());
            },
            [](const Mesh& self, ListPtr attributes) {
                // FillList returns nothing and keeps the items to itself, so the count is carried
                // out through this captured variable.
                int32_t count = 0;
                FillList<VertexAttributeDescriptor>(attributes, [&] {
                    auto layout = self.GetVertexAttributes();
                    // Taken before the layout is returned to FillList, which runs the lambda once.
                    count = static_cast<int32_t>(layout.size());
                    return layout;
                });
                // Equals the list's new length, as a list grows to fit, unlike the array form.
                return count;
            })
        .Method("SetVertexBufferParams",
                [](Mesh& self, int32_t vertexCount, ArrayPtr attributes) {
                    // The vertex count is a separate argument and has no tie to the array's
                    // length, which is the number of attributes.
                    self.SetVertexBufferParams(vertexCount, CC::Items<VertexAttributeDescriptor>(attributes));
                })
        .Method("GetTriangles", Fn<&Triangles::Of>{}, Fn<&Triangles::Applied>{}, Fn<&Triangles::Into>{},
                Fn<&Triangles::AppliedInto>{})
        .Method("GetIndices", Fn<&Indices::Of>{}, Fn<&Indices::Applied>{}, Fn<&Indices::Into>{},
                Fn<&Indices::AppliedInto>{})
        .Method("GetIndexStart", Fn<&Mesh::GetIndexStart>{})
        .Method("GetIndexCount", Fn<&Mesh::GetIndexCount>{})
        .Method("GetBaseVertex", Fn<&Mesh::GetBaseVertex>{})
        .Method(
            "SetTriangles",
            [](Mesh& self, ArrayPtr triangles, int32_t submesh) {
                // The short forms leave the bounds flag and the base vertex to the defaults of the
                // mesh's own SetTriangles.
                self.SetTriangles(CC::Items<int32_t>(triangles), submesh);
            },
            [](Mesh& self, ListPtr triangles, int32_t submesh) {
                self.SetTriangles(ListItems<int32_t>(triangles), submesh);
            },
            [](Mesh& self, ArrayPtr triangles, int32_t submesh, bool calculateBounds) {
                self.SetTriangles(CC::Items<int32_t>(triangles), submesh, calculateBounds);
            },
            [](Mesh& self, ListPtr triangles, int32_t submesh, bool calculateBounds) {
                self.SetTriangles(ListItems<int32_t>(triangles), submesh, calculateBounds);
            },
            [](Mesh& self, ArrayPtr triangles, int32_t submesh, bool calculateBounds, int32_t baseVertex) {
                // A base vertex can be given only along with the bounds flag, since the arguments
                // are matched by position.
                self.SetTriangles(CC::Items<int32_t>(triangles), submesh, calculateBounds, baseVertex);
            },
            [](Mesh& self, ListPtr triangles, int32_t submesh, bool calculateBounds, int32_t baseVertex) {
                self.SetTriangles(ListItems<int32_t>(triangles), submesh, calculateBounds, baseVertex);
            },
            [](Mesh& self, ArrayPtr triangles, int32_t trianglesStart, int32_t trianglesLength,
               int32_t submesh, bool calculateBounds, int32_t baseVertex) {
                // In the range forms the sub-mesh moves from second to fourth place, after the
                // start and length. All three are int32_t, so swapping them would still compile;
                // keep the order in step with the mesh's signature.
                self.SetTriangles(CC::Items<int32_t>(triangles), trianglesStart, trianglesLength, submesh,
                                  calculateBounds, baseVertex);
            },
            [](Mesh& self, ListPtr triangles, int32_t trianglesStart, int32_t trianglesLength,
               int32_t submesh, bool calculateBounds, int32_t baseVertex) {
                // As in the vertex setters, the full list is converted and trianglesStart counts
                // from its first index, not from the first triangle.
                self.SetTriangles(ListItems<int32_t>(triangles), trianglesStart, trianglesLength, submesh,
                                  calculateBounds, baseVertex);
            })
        .Method("GetBindposes",
                [](const Mesh& self, ListPtr bindposes) {
                    // Gives a list the same data that the "bindposes" property returns as an
                    // array.
                    FillList<Matrix4x4>(bindposes, [&] { return self.get_bindposes(); });
                })
        .Method("GetBoneWeights",
                [](const Mesh& self, ListPtr boneWeights) {
                    // The list counterpart of the "boneWeights" property's getter; setting the
                    // weights goes through that property.
                    FillList<BoneWeight>(boneWeights, [&] { return self.get_boneWeights(); });
                })
        .Method(
            "Clear", [](Mesh& self) { self.Clear(); },
            [](Mesh& self, bool keepVertexLayout) { self.Clear(keepVertexLayout); })
        .Method("RecalculateBounds", Fn<&Mesh::RecalculateBounds>{})
        .Method("RecalculateNormals", Fn<&Mesh::RecalculateNormals>{})
        .Method("RecalculateTangents", Fn<&Mesh::RecalculateTangents>{})
        .Method("RecalculateUVDistributionMetric", Fn<&Mesh::RecalculateUVDistributionMetric>{})
        .Method("RecalculateUVDistributionMetrics", Fn<&Mesh::RecalculateUVDistributionMetrics>{})
        .Method("MarkDynamic", Fn<&Mesh::MarkDynamic>{})
        .Method("UploadMeshData", Fn<&Mesh::UploadMeshData>{})
        .Method("Optimize", Fn<&Mesh::Optimize>{})
        .Method("OptimizeIndexBuffers", Fn<&Mesh::OptimizeIndexBuffers>{})
        .Method("OptimizeReorderVertexBuffer", Fn<&Mesh::OptimizeReorderVertexBuffer>{})
        .Method(
            "CombineMeshes",
            [](Mesh& self, ArrayPtr combine) { self.CombineMeshes(CC::Items<CombineInstance>(combine)); },
            [](Mesh& self, ArrayPtr combine, bool mergeSubMeshes) {
                // Each longer form adds one flag at the end, and flags not given are left to the
                // mesh. The instances are accepted as an array in all the forms, with no list
                // variant.
                self.CombineMeshes(CC::Items<CombineInstance>(combine), mergeSubMeshes);
            },
            [](Mesh& self, ArrayPtr combine, bool mergeSubMeshes, bool useMatrices) {
                self.CombineMeshes(CC::Items<CombineInstance>(combine), mergeSubMeshes, useMatrices);
            },
            [](Mesh& self, ArrayPtr combine, bool mergeSubMeshes, bool useMatrices, bool hasLightmapData) {
                // The three flags are all bool, so a changed order would go unnoticed by the
                // compiler.
                self.CombineMeshes(CC::Items<CombineInstance>(combine), mergeSubMeshes, useMatrices,
                                   hasLightmapData);
            })
        .End();
}

} // namespace Core
