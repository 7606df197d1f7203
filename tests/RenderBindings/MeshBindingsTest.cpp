/*
 * Tests meshes, line renderers and the baking of lines into meshes from Lua, with expected
 * positions worked out by hand. SetUp registers a helper class that builds bone weights and
 * combine instances in C++, since scripts can hold arrays of these and pass them on but not read
 * their elements. Most tests run a script file; the inline scripts assert exact vertices, indices
 * and error messages. The two camera tests first place a camera in C++, because the direction it
 * looks in decides where the baked vertices lie.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/BoneWeight.h"
#include "Engine/Rendering/CombineInstance.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// Bone weights and combine instances have no script form; scripts get them only from the engine, which
// this stands in for.
class MeshSource : public Runtime::Object {
    ORRIN_OBJECT_TYPE(MeshSource)
};
int32_t meshSourceId = -1;

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(MeshSource, "MeshSource", Runtime::Object)

class MeshBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        using Engine::Mesh;
        // Static functions, so scripts call MeshSource.Skinned() without having an instance.
        Core::Binder::Class<MeshSource>("MeshSource", "Object", meshSourceId)
            .StaticFunction("Skinned",
                            [] {
                                auto mesh = std::make_shared<Mesh>();
                                // The vertices come first: setting bone weights whose number
                                // differs from the vertex count is refused.
                                mesh->set_vertices({Engine::Vector3(0, 0, 0), Engine::Vector3(1, 0, 0)});
                                Engine::BoneWeight first;
                                // The two vertices get different weights, 0.75 and 0.25, so a lost
                                // or swapped entry shows after the array has passed through a
                                // script.
                                first.weight0 = 0.75f;
                                first.boneIndex0 = 2;
                                Engine::BoneWeight second;
                                second.weight0 = 0.25f;
                                mesh->set_boneWeights({first, second});
                                return mesh;
                            })
            .StaticFunction("FirstWeight",
                            [](const Mesh& mesh, int32_t vertex) {
                                // Reads a weight on behalf of the script, which cannot index the
                                // array. An index out of range throws from at(), and so does a
                                // negative one, because the cast turns it into a very large
                                // number.
                                return mesh.get_boneWeights().at(static_cast<size_t>(vertex)).weight0;
                            })
            .StaticFunction(
                "Instances",
                [](std::shared_ptr<Mesh> a, std::shared_ptr<Mesh> b) {
                    // The first instance keeps its default matrix and lightmap rectangle. The
                    // tests rely on both leaving the mesh where it is.
                    Engine::CombineInstance first;
                    first.mesh = std::move(a);
                    Engine::CombineInstance second;
                    // The mesh may be null. The combining test passes nil here to get an instance
                    // without a mesh.
                    second.mesh = std::move(b);
                    // Moves the second mesh by 10 along x, so its vertex (1, 0, 0) ends up at (11,
                    // 0, 0).
                    second.transform = Engine::Matrix4x4::Translate(Engine::Vector3(10, 0, 0));
                    // The first two numbers scale and the last two shift: uv (0, 1) becomes (0 *
                    // 0.5 + 0.5, 1 * 0.5 + 0) = (0.5, 0.5).
                    second.lightmapScaleOffset = Engine::Vector4(0.5f, 0.5f, 0.5f, 0.0f);
                    // Goes to the script as an array value that it can pass to CombineMeshes,
                    // though indexing it fails.
                    return Core::CoreContainers::Values(std::vector<Engine::CombineInstance>{first, second});
                })
            .End();
    }
};

TEST_F(MeshBindingsTest, ClassesHaveTheirEntriesAndFactories) {
    ScriptFile("mesh_entries");
}

TEST_F(MeshBindingsTest, VertexChannelsThroughArraysListsAndRanges) {
    ScriptFile("mesh_vertex_data");
}

TEST_F(MeshBindingsTest, SubMeshFormsIndexRangesAndBaseVertices) {
    ScriptFile("mesh_submeshes");
}

TEST_F(MeshBindingsTest, LayoutBlendShapesBindPosesAndRecalculations) {
    ScriptFile("mesh_layout");
}

// The array is opaque to the script: it has a length and can be assigned to another mesh, but
// reading an element fails. FirstWeight shows that the contents arrived.
TEST_F(MeshBindingsTest, BoneWeightsPassFromMeshToMeshUnread) {
    // The vertices of the second mesh are set before its weights, to satisfy the count check that
    // the last line provokes on an empty mesh. The misspelt words in the expected messages are
    // part of the text being matched.
    Script(R"(
        local weights = MeshSource.Skinned().boneWeights
        assert(weights.__type == "Array" and weights.Length == 2)
        fails("Unkown type. type=BoneWeight", function() return weights[0] end)
        local other = Mesh()
        local two = Array.New(Vector3.__id or 30, 2)
        two[0] = Vector3(5, 0, 0); two[1] = Vector3(6, 0, 0)
        other.vertices = two
        other.boneWeights = weights
        assert(other.boneWeights.Length == 2)
        assert(near(MeshSource.FirstWeight(other, 0), 0.75) and near(MeshSource.FirstWeight(other, 1), 0.25))
        fails("InvalidCast", function() other:GetBoneWeights(List.New(Vector3.__id or 30)) end)
        fails("InvalidCast", function() other.boneWeights = two end)
        -- A vertex count the weights do not match is refused.
        fails("same size as the Mesh.vertices", function() Mesh().boneWeights = weights end)
    )");
}

// After the instances, CombineMeshes takes three flags: merge into one submesh, apply the
// matrices, and apply the lightmap rectangles. Leaving them out merges and applies the matrices.
// Passing the number 1 for a flag is refused, not converted.
TEST_F(MeshBindingsTest, CombiningPlacesMergesAndKeepsTheMeshOnFailure) {
    // The first triangle fills vertices 0 to 2, so the second one's indices move up by 3 and its
    // vertex 1 becomes vertex 4. Without merging, the second submesh starts at index 3. In the
    // last case the target, by then 6 vertices, is also an input: 6 + 3 gives 9, so the input must
    // be read before the target is overwritten.
    Script(R"(
        local function triangle()
            local m = Mesh()
            local v = Array.New(Vector3.__id or 30, 3)
            v[0] = Vector3(0, 0, 0); v[1] = Vector3(1, 0, 0); v[2] = Vector3(0, 1, 0)
            m.vertices = v
            local uv = Array.New(Vector2.__id or 28, 3)
            uv[0] = Vector2(0, 0); uv[1] = Vector2(1, 0); uv[2] = Vector2(0, 1)
            m.uv2 = uv
            local t = Array.New(6, 3)
            t[0] = 0; t[1] = 1; t[2] = 2
            m.triangles = t
            return m
        end
        local a, b = triangle(), triangle()
        local combined = Mesh()
        local instances = MeshSource.Instances(a, b)
        fails("Unkown type. type=CombineInstance", function() return instances[0] end)
        combined:CombineMeshes(instances)
        assert(combined.vertexCount == 6 and combined.subMeshCount == 1 and combined.triangles.Length == 6)
        assert(combined.triangles[3] == 3 and nearV3(combined.vertices[4], 11, 0, 0), "placed by its matrix")
        assert(near(combined.bounds.maxX, 11))
        combined:CombineMeshes(instances, false)
        assert(combined.subMeshCount == 2 and combined:GetIndexStart(1) == 3)
        combined:CombineMeshes(instances, true, false)
        assert(nearV3(combined.vertices[4], 1, 0, 0), "without the matrices")
        combined:CombineMeshes(instances, true, true, true)
        assert(near(combined.uv2[2].x, 0) and near(combined.uv2[2].y, 1), "the first lightmap rectangle is whole")
        assert(near(combined.uv2[5].x, 0.5) and near(combined.uv2[5].y, 0.5), "the second: half size, shifted in x")
        fails("Argument missmatch.", function() combined:CombineMeshes() end)
        fails("Argument missmatch.", function() combined:CombineMeshes(instances, 1) end)
        fails("InvalidCast", function() combined:CombineMeshes(Array.New(Vector3.__id or 30, 1)) end)
        -- An instance without a mesh is refused before anything changes.
        local broken = MeshSource.Instances(a, nil)
        fails("has no mesh", function() combined:CombineMeshes(broken) end)
        assert(combined.vertexCount == 6)
        -- A mesh combined from itself.
        combined:CombineMeshes(MeshSource.Instances(combined, a))
        assert(combined.vertexCount == 9)
    )");
}

// Vertices are renumbered by their first use in the index list. The triangle 3, 1, 2 turns into 0,
// 1, 2, old vertex 3 moves to the front, and vertex 0, which no triangle uses, goes to the end.
TEST_F(MeshBindingsTest, ReorderingPutsVerticesInTheOrderOfUse) {
    // Each vertex has its old index as its x coordinate, so a position tells where the vertex came
    // from. The later Optimize calls find the order already good and must leave it alone.
    Script(R"(
        local m = Mesh()
        local v = Array.New(Vector3.__id or 30, 4)
        for i = 0, 3 do v[i] = Vector3(i, 0, 0) end
        m.vertices = v
        local t = Array.New(6, 3)
        t[0] = 3; t[1] = 1; t[2] = 2
        m.triangles = t
        m:OptimizeReorderVertexBuffer()
        assert(m.triangles[0] == 0 and m.triangles[1] == 1 and m.triangles[2] == 2)
        assert(nearV3(m.vertices[0], 3, 0, 0) and nearV3(m.vertices[3], 0, 0, 0), "the unused vertex goes last")
        m:Optimize()
        m:OptimizeIndexBuffers()
        assert(nearV3(m.vertices[0], 3, 0, 0) and m.triangles[2] == 2)
    )");
}

TEST_F(MeshBindingsTest, FiltersAndRenderersHandOverMeshes) {
    ScriptFile("mesh_components");
}

TEST_F(MeshBindingsTest, LineStylePositionsAndSimplifying) {
    ScriptFile("line_renderer");
}

TEST_F(MeshBindingsTest, BakingALineChoosesItsFormAndBuildsTheStrip) {
    ScriptFile("line_bake");
}

TEST_F(MeshBindingsTest, ABakedLineFacesTheMainCamera) {
    auto eye = Engine::GameObject::Create("eye");
    // The script bakes without naming a camera, so the tag is what makes this one count.
    eye->set_tag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    // A quarter turn about x takes forward from +z to -y. The check on forward.y comes before the
    // script because the signs of the expected z values, 0.5 and then -0.5, depend on it. These
    // are the two edges of a line of width 1 at its first point.
    eye->get_transform()->set_rotation(Engine::Quaternion::Euler(90, 0, 0));
    const Engine::Vector3 forward = eye->get_transform()->get_forward();
    ASSERT_NEAR(forward.y, -1.0f, 1e-4f) << "the camera looks down";
    // Looking down on a line along x, its width lies along z.
    Script(R"(
        local line = LineRenderer()
        local along = Array.New(Vector3.__id or 30, 2)
        along[0] = Vector3(0, 0, 0); along[1] = Vector3(1, 0, 0)
        line:SetPositions(along)
        local mesh = Mesh()
        line:BakeMesh(mesh, false)
        assert(nearV3(mesh.vertices[0], 0, 0, 0.5) and nearV3(mesh.vertices[1], 0, 0, -0.5))
        line.alignment = LineAlignment and LineAlignment.TransformZ or 1
        line:BakeMesh(mesh, false)
        assert(nearV3(mesh.vertices[0], 0, 0.5, 0), "along the Z axis of a renderer without an object")
    )");
}

TEST_F(MeshBindingsTest, BakingFacesTheGivenCamera) {
    // The script fetches the camera component by Camera.__id, so without a registered class there
    // is nothing to test and the case is skipped, not failed.
    if (Core::LuaSymbol::GetClassId<Engine::Camera>() <= 0)
        GTEST_SKIP() << "the camera class is not registered";
    auto eye = Engine::GameObject::Create("side");
    // This camera gets no MainCamera tag, so the vertex at z = 0.5 must come from the camera
    // passed as an argument. With nil the edge moves to y = 0.5, which shows that the camera made
    // the difference.
    eye->AddComponent<Engine::Camera>();
    eye->get_transform()->set_rotation(Engine::Quaternion::Euler(90, 0, 0));
    Script(R"(
        local camera = GameObject.Find("side"):GetComponent(Camera.__id)
        local line = LineRenderer()
        local along = Array.New(Vector3.__id or 30, 2)
        along[0] = Vector3(0, 0, 0); along[1] = Vector3(1, 0, 0)
        line:SetPositions(along)
        local mesh = Mesh()
        line:BakeMesh(mesh, camera, true)
        assert(nearV3(mesh.vertices[0], 0, 0, 0.5), "facing the given camera")
        line:BakeMesh(mesh, nil, true)
        assert(nearV3(mesh.vertices[0], 0, 0.5, 0), "nil takes the camera form and no camera")
    )");
}
