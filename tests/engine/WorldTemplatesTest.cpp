/*
 * Builds scene trees from JSON templates and checks that the resulting components hold the values
 * written there. A template goes through TemplateFormat::Instantiate, the tests reach the parts by
 * transform path, and getters plus physics queries confirm the outcome, so a collider has to work
 * in the simulation as well as store its numbers. Malformed values go through TemplateFormat::Read
 * instead, where the wording of the error is compared exactly. The fixture adds nothing to
 * EngineTest.
 */
#include "EngineFixture.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Rendering/Grid.h"
#include "Engine/Rendering/Tilemap.h"
#include "Engine/Rendering/TilemapRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string_view>

using namespace Engine;

namespace {

class WorldTemplatesTest : public EngineTest {};

// Looks up a component by a path relative to root, with slashes between levels, as in
// "Terrain/Layer_0". The result is null when no transform matches the path, so callers that
// dereference it directly rely on the object and its component being there.
template <class T> std::shared_ptr<T> Part(const std::shared_ptr<GameObject>& root, const char* path) {
    auto t = root->get_transform()->Find(path);
    return t ? t->get_gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

TEST_F(WorldTemplatesTest, WorldAndUiComponentsComeFromTemplates) {
    // Colliders and renderers are spread over separate children so that each lookup has one clear
    // target. Only Rock names a layer, which the raycast below uses as its filter.
    auto tree = nlohmann::json::parse(R"({
        "name": "Root",
        "children": [
            {"name": "Eye", "components": [{"type": "Transform"},
                {"type": "Camera", "orthographic": true, "orthographicSize": 8, "depth": 2}]},
            {"name": "Rock", "layer": 8, "components": [{"type": "Transform"},
                {"type": "BoxCollider", "size": [2, 2, 2], "center": [0, 1, 0]}]},
            {"name": "Coin", "components": [{"type": "Transform"},
                {"type": "BoxCollider2D", "size": [3, 1], "isTrigger": true}]},
            {"name": "Terrain", "components": [{"type": "Transform"}, {"type": "Grid", "cellSize": [2, 2, 0]}],
             "children": [{"name": "Layer_0", "components": [{"type": "Transform"}, {"type": "Tilemap",
                 "tileAnchor": [0.5, 0.5, 0]}, {"type": "TilemapRenderer", "sortingOrder": 3}]}]},
            {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 4},
                                              {"type": "GraphicRaycaster"}, {"type": "CanvasGroup", "alpha": 0.5}],
             "children": [{"name": "Icon", "components": [{"type": "RectTransform"},
                 {"type": "Image", "color": [1, 0, 0, 1], "raycastTarget": false, "fillAmount": 3}]}]}
        ]})");
    auto root = TemplateFormat::Instantiate(tree);

    auto camera = Part<Camera>(root, "Eye");
    // A fatal assertion, because the lines after it dereference the pointer.
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->get_orthographic());
    EXPECT_EQ(camera->get_orthographicSize(), 8);
    EXPECT_EQ(Part<BoxCollider>(root, "Rock")->get_size(), Vector3(2, 2, 2));
    RaycastHit hit;
    // The mask 1 << 8 selects layer 8, the one Rock is given in the template. The ray starts at y
    // = 10 and points down; the box is centred at y = 1 with a height of 2, so it spans 0 to 2 and
    // the first hit is its top face at y = 2. This fails if the layer, the size or the centre is
    // lost.
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::Infinity, 1 << 8));
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);
    EXPECT_TRUE(Part<BoxCollider2D>(root, "Coin")->get_isTrigger());
    // A width of 3 centred on the origin reaches x = 1.5, so the point at 1.2 is inside. A box one
    // unit wide would end at 0.5 and miss it, which shows that the size reached the 2D physics.
    // The query also has to report a trigger collider.
    EXPECT_EQ(Physics2D::OverlapPoint({1.2f, 0}), Part<BoxCollider2D>(root, "Coin"));
    EXPECT_EQ(Part<Grid>(root, "Terrain")->get_cellSize(), Vector3(2, 2, 0));
    // The tilemap has no grid of its own and must find the one on its parent.
    EXPECT_EQ(Part<Tilemap>(root, "Terrain/Layer_0")->get_layoutGrid(), Part<Grid>(root, "Terrain"));
    EXPECT_EQ(Part<TilemapRenderer>(root, "Terrain/Layer_0")->get_sortingOrder(), 3);
    EXPECT_EQ(Part<Canvas>(root, "UIRoot")->get_sortingOrder(), 4);
    EXPECT_TRUE(Part<GraphicRaycaster>(root, "UIRoot"));
    EXPECT_EQ(Part<CanvasGroup>(root, "UIRoot")->get_alpha(), 0.5f);
    auto icon = Part<Image>(root, "UIRoot/Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->get_color(), Color::get_red());
    EXPECT_FALSE(icon->get_raycastTarget());
    // The template asks for 3, and the value is limited to 1 on the way in.
    EXPECT_EQ(icon->get_fillAmount(), 1);
    // The image resolves its canvas through the parent object, since Icon carries none itself.
    EXPECT_EQ(icon->get_canvas(), Part<Canvas>(root, "UIRoot"));
}

TEST_F(WorldTemplatesTest, ComponentValuesTakeTheirShortFormsAndRefuseOtherLengths) {
    auto root = TemplateFormat::Instantiate(nlohmann::json::parse(R"({"name": "Root", "children": [
        {"name": "Terrain", "components": [{"type": "Transform"}, {"type": "Grid", "cellSize": [3, 4]}]},
        {"name": "UIRoot", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
         "children": [{"name": "Icon", "components": [{"type": "RectTransform"},
             {"type": "Image", "color": [0, 1, 0]}]}]}]})"));
    // Two numbers are enough for a cell size; z becomes 0. In the same way a colour of three
    // numbers gets an alpha of 1, as the next check shows.
    EXPECT_EQ(Part<Grid>(root, "Terrain")->get_cellSize(), Vector3(3, 4, 0));
    EXPECT_EQ(Part<Image>(root, "UIRoot/Icon")->get_color(), Color(0, 1, 0, 1));

    struct Case {
        const char* component;
        const char* message;
    };
    // The accepted lengths differ by field: exactly 3 for a collider size, exactly 2 for its 2D
    // counterpart, 2 or 3 for grid vectors, and 3 or 4 for colours. A bare number in place of an
    // array, as in cellGap, gives the same message as a wrong length.
    const Case cases[] = {
        {R"({"type": "BoxCollider", "size": [1, 2]})", "A vector is an array of 3 numbers"},
        {R"({"type": "BoxCollider2D", "size": [1, 2, 3]})", "A 2D vector is an array of 2 numbers"},
        {R"({"type": "Grid", "cellSize": [1, 2, 3, 4]})", "A vector is an array of 2 or 3 numbers"},
        {R"({"type": "Grid", "cellGap": 1})", "A vector is an array of 2 or 3 numbers"},
        {R"({"type": "Image", "color": [1, 0]})", "A colour is an array of 3 or 4 numbers"},
        {R"({"type": "Image", "color": [1, 0, 0, 1, 0]})", "A colour is an array of 3 or 4 numbers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // An Image is placed on a RectTransform and the others on a plain Transform, so that the
        // value under test is the one thing wrong with the tree.
        const bool ui = std::string_view(c.component).find("Image") != std::string_view::npos;
        auto tree = nlohmann::json::parse(R"({"name": "x", "components": []})");
        tree["components"].push_back({{"type", ui ? "RectTransform" : "Transform"}});
        tree["components"].push_back(nlohmann::json::parse(c.component));
        try {
            TemplateFormat::Read(tree);
            // Reached only if Read accepts the bad value. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "read without a failure";
        } catch (const Runtime::Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}
