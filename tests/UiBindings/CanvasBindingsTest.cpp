/*
 * Tests the script bindings of the canvas classes, mostly by running a Lua script file for each
 * topic. SetUp binds one more class, CanvasProbe, through which scripts can get vertex lists and
 * read back renderer state. The last two tests do their checks in C++: one runs player-loop frames
 * while the screen size changes, the other registers update hooks and forces updates. Screen
 * settings and hooks are set through static functions, so the tests set the screen they need and
 * take their hooks off again.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/UIVertex.h"
#include "Runtime/List.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using BindingTest::BindingFixture;

namespace {

// What scripts cannot reach on their own: UI vertex lists (the vertex record has no script class) and the
// renderer state that has no reader.
class CanvasProbe : public Runtime::Object {
    ORRIN_OBJECT_TYPE(CanvasProbe)
};
int32_t canvasProbeId = -1;

// Returns a copy, so changing the result does not change the list.
Engine::UIVertex VertexAt(const Runtime::ListPtr& list, int32_t index) {
    return list->Get(index).As<Engine::UIVertex>();
}

// Two triangles of a unit quad; vertex k has green 20k and texture coordinates that tell the channels apart.
Runtime::ListPtr Quad() {
    // Each triangle lists its own three corners, so the two ends of the shared diagonal, (0,0) and
    // (1,1), appear twice.
    const Engine::Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto list = Runtime::List::Create<Engine::UIVertex>();
    for (int k = 0; k < 6; ++k) {
        const auto& p = corners[k];
        Engine::UIVertex v;
        v.position = Engine::Vector3(p.x, p.y, 0);
        // The green value reaches 20 * 5 = 100 at most, so the cast loses nothing.
        v.color = Engine::Color32(10, static_cast<uint8_t>(20 * k), 30, 255);
        // Each channel has its own factor or component. Corner (1,1) gets uv0 (1,1,0,0), uv1
        // (2,2,0,0), uv2 (0,0,3,0) and uv3 (0,0,0,4), so a mix-up of channels changes the numbers.
        v.uv0 = Engine::Vector4(p.x, p.y, 0, 0);
        v.uv1 = Engine::Vector4(2 * p.x, 2 * p.y, 0, 0);
        v.uv2 = Engine::Vector4(0, 0, 3 * p.x, 0);
        v.uv3 = Engine::Vector4(0, 0, 0, 4 * p.y);
        list->Add(Runtime::Value::From(v));
    }
    return list;
}

void BindProbe() {
    using Engine::CanvasRenderer;
    using Runtime::ListPtr;
    Core::Binder::Class<CanvasProbe>("CanvasProbe", "Object", canvasProbeId)
        .StaticFunction("Texture", [](const CanvasRenderer& r) { return r.GetTexture(); })
        .StaticFunction("AlphaTexture", [](const CanvasRenderer& r) { return r.GetAlphaTexture(); })
        .StaticFunction("ClipRect", [](const CanvasRenderer& r) { return r.GetClipRect(); })
        .StaticFunction("Quad", [] { return Quad(); })
        .StaticFunction("Vertices", [] { return Runtime::List::Create<Engine::UIVertex>(); })
        .StaticFunction("Position", [](ListPtr list, int32_t i) { return VertexAt(list, i).position; })
        .StaticFunction("Normal", [](ListPtr list, int32_t i) { return VertexAt(list, i).normal; })
        .StaticFunction("Tangent", [](ListPtr list, int32_t i) { return VertexAt(list, i).tangent; })
        .StaticFunction("Color", [](ListPtr list, int32_t i) { return VertexAt(list, i).color; })
        .StaticFunction("UV",
                        [](ListPtr list, int32_t i, int32_t channel) {
                            const auto v = VertexAt(list, i);
                            const Engine::Vector4 uvs[] = {v.uv0, v.uv1, v.uv2, v.uv3};
                            // The mask keeps the index inside the array for any channel a script
                            // passes: 4 reads uv0 and -1 reads uv3.
                            return uvs[channel & 3];
                        })
        .End();
}

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(CanvasProbe, "CanvasProbe", Runtime::Object)

class CanvasBindingsTest : public BindingFixture {
protected:
    // The base fixture is set up first, and the probe is bound before any test body runs a script.
    void SetUp() override {
        BindingFixture::SetUp();
        BindProbe();
    }
};

TEST_F(CanvasBindingsTest, ClassesModulesAndTheirEntries) {
    ScriptFile("canvas_entries");
}

TEST_F(CanvasBindingsTest, CanvasSettingsHierarchyCopiesAndStatics) {
    ScriptFile("canvas_settings");
}

TEST_F(CanvasBindingsTest, CanvasGroupsFadeAndLockTheirSubtrees) {
    ScriptFile("canvas_group");
}

TEST_F(CanvasBindingsTest, CanvasRendererStateAndOverloadDispatch) {
    ScriptFile("canvas_renderer");
}

TEST_F(CanvasBindingsTest, RendererDepthsAndMovesSeenByCanvasUpdates) {
    ScriptFile("canvas_depths");
}

TEST_F(CanvasBindingsTest, VertexStreamsFillTheScriptsOwnLists) {
    ScriptFile("canvas_streams");
}

TEST_F(CanvasBindingsTest, ScalerSetsItsCanvasScaleByMode) {
    // Set before the script runs, so that the scaler works from the same size and dpi in each run.
    Engine::Screen::SetResolution(1600, 1200, false);
    Engine::Screen::set_dpi(144);
    ScriptFile("canvas_scaler");
}

// The scaler follows the screen every frame, not only when it is switched on.
TEST_F(CanvasBindingsTest, ScalerFollowsTheScreenEachFrame) {
    Engine::Screen::SetResolution(800, 600, false);
    auto go = Engine::GameObject::Create("Root");
    auto scaler = go->AddComponent<Engine::CanvasScaler>();
    scaler->set_uiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Only the scaler was added, so this also checks that adding it brings a canvas along.
    auto canvas = go->GetComponent<Engine::Canvas>();
    ASSERT_TRUE(canvas);
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_FLOAT_EQ(canvas->get_scaleFactor(), 1.0f);
    Engine::Screen::SetResolution(2400, 1800, false);
    Engine::PlayerLoop::RunFrame(0.02f);
    // The screen is three times as wide and as high as the one that gave scale 1: 2400 / 800 =
    // 1800 / 600 = 3. With equal ratios the result does not depend on how the scaler weighs width
    // against height.
    EXPECT_FLOAT_EQ(canvas->get_scaleFactor(), 3.0f);
    // A degenerate reference has no ratio: the canvas keeps its scale.
    scaler->set_referenceResolution(Engine::Vector2(0, 600));
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_FLOAT_EQ(canvas->get_scaleFactor(), 3.0f);
}

// A forced update runs the canvas-update hooks in order; one that throws is logged and the rest still run.
TEST_F(CanvasBindingsTest, ForcedUpdateRunsEveryHook) {
    // The hooks hold a reference to this local, so all of them must be removed before the test
    // ends. The returned numbers are what removal takes.
    std::vector<std::string> ran;
    int first = Engine::Canvas::AddWillRenderCanvases([&] { ran.push_back("first"); });
    int failing = Engine::Canvas::AddWillRenderCanvases([&] {
        ran.push_back("failing");
        throw std::runtime_error("layout failed");
    });
    int last = Engine::Canvas::AddWillRenderCanvases([&] { ran.push_back("last"); });
    Script("Canvas.ForceUpdateCanvases()");
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "failing", "last"}));
    Engine::Canvas::RemoveWillRenderCanvases(failing);
    Engine::Canvas::ForceUpdateCanvases();
    // Three entries from the first update and two from this one, as the failing hook is gone. The
    // last update adds none.
    EXPECT_EQ(ran.size(), 5u);
    Engine::Canvas::RemoveWillRenderCanvases(first);
    Engine::Canvas::RemoveWillRenderCanvases(last);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(ran.size(), 5u);
}
