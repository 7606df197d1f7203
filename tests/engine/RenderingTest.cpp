/*
 * Checks the data side of rendering without drawing: shader property ids, materials, meshes,
 * sprites and tilemaps. Two rules recur. Renderers and mesh filters share what they are given
 * until the first access through the non-shared getter, which replaces it with a copy of their
 * own. Input a mesh or sprite cannot accept throws and leaves the object as it was, so tests read
 * the old state back after the exception.
 */
#include "EngineFixture.h"

#include "Engine/Rendering/Grid.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Rendering/TileBase.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Rendering/TilemapRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RenderingTest : public EngineTest {};

// The last vertex sits at z -3, off the plane of the others, so bounds show whether index 3 is in
// use.
std::vector<Vector3> Quad() {
    return {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, -3}};
}

} // namespace

TEST_F(RenderingTest, ShaderPropertyNameAndIdReachOneSlot) {
    int id = Shader::PropertyToID("_TintColor");
    EXPECT_EQ(id, Shader::PropertyToID("_TintColor"));
    EXPECT_NE(id, Shader::PropertyToID("_Other"));
    EXPECT_EQ(Shader::IDToProperty(id), "_TintColor");

    Material material(Shader::Find("Unlit/Color"));
    material.SetColor("_TintColor", Color::get_red());
    // Written by name and read by id, so both must lead to the same slot.
    EXPECT_EQ(material.GetColor(id), Color::get_red());
    EXPECT_TRUE(material.HasColor(id));
    // A slot remembers its kind: a colour under this id does not count as a float.
    EXPECT_FALSE(material.HasFloat(id));
    EXPECT_EQ(material.get_shader(), Shader::Find("Unlit/Color"));
    EXPECT_EQ(Shader::Find("No/Such/Shader"), nullptr);

    Shader::SetGlobalFloat(id, 2.5f);
    EXPECT_EQ(Shader::GetGlobalFloat("_TintColor"), 2.5f);
    // The reset drops global values but keeps the ids, so an id fetched before it can still be
    // used.
    Application::ResetEngine();
    EXPECT_EQ(Shader::GetGlobalFloat("_TintColor"), 0.0f);
    EXPECT_EQ(Shader::PropertyToID("_TintColor"), id);
}

TEST_F(RenderingTest, MaterialCopyIsIndependent) {
    Material original(Shader::Find("Standard"));
    original.set_color({0.1f, 0.2f, 0.3f, 0.4f});
    original.SetFloat("_Glossiness", 0.5f);
    original.EnableKeyword("_EMISSION");
    Material copy(original);
    copy.set_color(Color::get_white());
    EXPECT_EQ(original.get_color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(copy.GetFloat("_Glossiness"), 0.5f);
    EXPECT_TRUE(copy.IsKeywordEnabled("_EMISSION"));
    EXPECT_NE(copy.GetInstanceID(), original.GetInstanceID());
    // The copy is now white, so the two contents differ and so must their checksums.
    EXPECT_EQ(copy.ComputeCRC() == original.ComputeCRC(), false);
}

TEST_F(RenderingTest, RendererCopiesItsMaterialsOnFirstAccessOnly) {
    auto go = GameObject::Create("Box");
    auto renderer = go->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>(Shader::Find("Standard"));
    shared->set_name("Stone");
    // The same material fills both slots on purpose: each slot must still get its own copy.
    renderer->set_sharedMaterials({shared, shared});

    const auto& instances = renderer->get_materials();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_NE(instances[0], shared);
    EXPECT_NE(instances[0], instances[1]);
    EXPECT_EQ(instances[0]->get_name(), "Stone (Instance)");
    // A pointer of its own, so the instance stays usable whatever the renderer later does with its
    // list.
    auto first = instances[0];
    EXPECT_EQ(renderer->get_material(), first);
    // After the first access the shared getter gives the instance too; the original is no longer
    // in the renderer.
    EXPECT_EQ(renderer->get_sharedMaterial(), first);

    first->set_color(Color::get_red());
    EXPECT_NE(shared->get_color(), Color::get_red());

    // Assigning again drops the instances, and the next get_material makes a fresh copy instead of
    // handing out the shared one.
    renderer->set_sharedMaterial(shared);
    EXPECT_EQ(renderer->get_sharedMaterial(), shared);
    EXPECT_NE(renderer->get_material(), shared);
}

TEST_F(RenderingTest, MeshIndexValidationLeavesTheMeshUnchanged) {
    struct Case {
        const char* name;
        std::vector<int> indices;
        bool accepted;
    };
    // The quad has four vertices, so 3 is the highest index allowed and 4 is the first one
    // refused.
    const Case cases[] = {
        {"two triangles", {0, 1, 2, 2, 3, 0}, true},
        {"empty", {}, true},
        {"not a multiple of three", {0, 1, 2, 3}, false},
        {"index past the vertices", {0, 1, 4}, false},
        {"negative index", {0, -1, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        mesh.set_vertices(Quad());
        // A valid list goes in first, so that a refused one has something to leave untouched.
        mesh.set_triangles(std::vector<int>{0, 1, 2});
        if (c.accepted) {
            mesh.set_triangles(c.indices);
            EXPECT_EQ(mesh.get_triangles(), c.indices);
        } else {
            EXPECT_THROW(mesh.set_triangles(c.indices), Runtime::Exception);
            EXPECT_EQ(mesh.get_triangles(), (std::vector<int>{0, 1, 2}));
        }
    }
}

TEST_F(RenderingTest, MeshBoundsFollowTheIndexedVertices) {
    Mesh mesh;
    mesh.set_vertices(Quad());
    mesh.set_triangles(std::vector<int>{0, 1, 2});
    // Vertex 3 is not indexed yet, so its z of -3 does not count; the second list brings it in.
    EXPECT_EQ(mesh.get_bounds().get_min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.get_bounds().get_max(), Vector3(2, 1, 0));
    mesh.set_triangles(std::vector<int>{0, 1, 2, 2, 3, 0});
    EXPECT_EQ(mesh.get_bounds().get_min(), Vector3(0, 0, -3));

    // Shrinking the vertices under the indices is refused; clearing first is the way.
    EXPECT_THROW(mesh.set_vertices({{0, 0, 0}}), Runtime::Exception);
    EXPECT_EQ(mesh.get_vertexCount(), 4);
    mesh.Clear();
    EXPECT_EQ(mesh.get_vertexCount(), 0);
    EXPECT_TRUE(mesh.get_triangles().empty());
    EXPECT_EQ(mesh.get_bounds().get_size(), Vector3::get_zero());
    // One vertex is accepted now because Clear also removed the indices that stood in the way
    // before.
    mesh.set_vertices({{1, 1, 1}});
    // The argument is a submesh number, and the cleared mesh has no submesh 1.
    EXPECT_THROW(mesh.GetTriangles(1), Runtime::Exception);
}

TEST_F(RenderingTest, SixteenBitMeshesAddressAtMost65536Vertices) {
    struct Case {
        size_t vertices;
        IndexFormat format;
        bool accepted;
    };
    // The limit is on the index, not the count: 65536 vertices need indices up to 65535, the
    // largest 16-bit value, and one more vertex would need 65536.
    const Case cases[] = {
        {65535, IndexFormat::UInt16, true},
        {65536, IndexFormat::UInt16, true},
        {65537, IndexFormat::UInt16, false},
        {65537, IndexFormat::UInt32, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertices);
        Mesh mesh;
        // Set before the vertices, because set_vertices checks their number against the format.
        mesh.set_indexFormat(c.format);
        std::vector<Vector3> vertices(c.vertices);
        if (c.accepted) {
            mesh.set_vertices(vertices);
            int last = static_cast<int>(c.vertices) - 1;
            // Uses the last vertex, so the highest index itself is put to the test.
            mesh.set_triangles(std::vector<int>{0, last - 1, last});
            EXPECT_EQ(mesh.get_vertexCount(), static_cast<int>(c.vertices));
        } else {
            EXPECT_THROW(mesh.set_vertices(vertices), Runtime::Exception);
            EXPECT_EQ(mesh.get_vertexCount(), 0);
        }
    }
    Mesh big;
    big.set_indexFormat(IndexFormat::UInt32);
    big.set_vertices(std::vector<Vector3>(70000));
    // 70000 vertices do not fit 16-bit indices, so the switch is refused and the format stays.
    EXPECT_THROW(big.set_indexFormat(IndexFormat::UInt16), Runtime::Exception);
    EXPECT_EQ(big.get_indexFormat(), IndexFormat::UInt32);
}

TEST_F(RenderingTest, MeshFilterMakesItsOwnMeshOnFirstAccess) {
    auto go = GameObject::Create("Line", {&MeshFilter::StaticType(), &MeshRenderer::StaticType()});
    auto filter = go->GetComponent<MeshFilter>();
    auto shared = std::make_shared<Mesh>();
    shared->set_vertices(Quad());
    shared->set_triangles(std::vector<int>{0, 1, 2});
    filter->set_sharedMesh(shared);
    auto own = filter->get_mesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(filter->get_mesh(), own);
    EXPECT_EQ(own->get_vertexCount(), 4);

    go->get_transform()->set_position({10, 0, 0});
    auto bounds = go->GetComponent<MeshRenderer>()->get_bounds();
    // The indexed triangle spans x 0 to 2 and y 0 to 1, centre (1, 0.5, 0); the object's x of 10
    // moves it to 11.
    EXPECT_EQ(bounds.get_center(), Vector3(11, 0.5f, 0));
}

TEST_F(RenderingTest, SpriteQuadAroundItsPivot) {
    auto texture = std::make_shared<Texture>(256, 128);
    // 200 by 100 pixels at 100 per unit make 2 by 1 units, and the central pivot puts the corners
    // at plus and minus 1 and 0.5.
    auto sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), {0.5f, 0.5f}, 100);
    ASSERT_EQ(sprite->get_vertices().size(), 4u);
    EXPECT_EQ(sprite->get_vertices()[0], Vector2(-1, -0.5f));
    EXPECT_EQ(sprite->get_vertices()[2], Vector2(1, 0.5f));
    EXPECT_EQ(sprite->get_triangles(), (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
    // Texture coordinates are fractions of the whole texture, not of the rect, so the far corner
    // is not (1, 1).
    EXPECT_EQ(sprite->get_uv()[2], Vector2(200.0f / 256, 100.0f / 128));
    EXPECT_EQ(sprite->get_bounds().get_size(), Vector3(2, 1, 0));

    // The rect is wider than the 256 pixels of the texture; the next call fails on zero pixels per
    // unit.
    EXPECT_THROW(Sprite::Create(texture, Rect(0, 0, 300, 10), {}, 100), Runtime::Exception);
    EXPECT_THROW(Sprite::Create(texture, Rect(0, 0, 10, 10), {}, 0), Runtime::Exception);
    // Index 2 needs a third vertex and only two are given.
    EXPECT_THROW(sprite->OverrideGeometry({{0, 0}, {10, 0}}, {0, 1, 2}), Runtime::Exception);
    EXPECT_EQ(sprite->get_triangles().size(), 6u);
}

TEST_F(RenderingTest, TilemapHoldsSpriteTilesByCell) {
    auto terrain = GameObject::Create("Terrain", {&Grid::StaticType()});
    terrain->GetComponent<Grid>()->set_cellSize({2, 1, 0});
    auto layer = GameObject::Create("Layer_0", {&TilemapRenderer::StaticType()});
    layer->get_transform()->SetParent(terrain->get_transform(), false);
    layer->get_transform()->set_localPosition({0, 0, 5});
    auto map = layer->GetComponent<Tilemap>();
    // Only the renderer was asked for, so the tilemap must have come along with it.
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->get_layoutGrid(), terrain->GetComponent<Grid>());

    auto sprite = Sprite::Create(nullptr, Rect(0, 0, 10, 10), {0.5f, 0.5f});
    auto tile = std::make_shared<Tile>();
    tile->set_sprite(sprite);
    map->SetTile({3, 4, 0}, tile);
    EXPECT_TRUE(map->HasTile({3, 4, 0}));
    EXPECT_FALSE(map->HasTile({4, 3, 0}));
    EXPECT_EQ(map->GetSprite({3, 4, 0}), sprite);
    // The centre is (3 + 0.5) * 2 = 7 and (4 + 0.5) * 1 = 4.5; z is the layer's own offset, as
    // cells have no depth.
    EXPECT_EQ(map->GetCellCenterWorld({3, 4, 0}), Vector3(7, 4.5f, 5));
    EXPECT_EQ(map->WorldToCell({7, 4.5f, 5}), Vector3Int(3, 4, 0));

    // A null tile empties the cell.
    map->SetTile({3, 4, 0}, nullptr);
    EXPECT_FALSE(map->HasTile({3, 4, 0}));
    map->SetTile({0, 0, 0}, tile);
    map->SetTile({1, 0, 0}, tile);
    // Counts filled cells: one tile placed in two of them gives 2.
    EXPECT_EQ(map->GetUsedTilesCount(), 2);
    Object::DestroyImmediate(tile, true);
    // A cell whose tile has been destroyed reads as empty, though nobody cleared it and the test
    // still holds the pointer.
    EXPECT_FALSE(map->HasTile({0, 0, 0}));
    map->ClearAllTiles();
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
}
