// One frame of a screen canvas of 2,000 graphics, in panels clipped by masks and laid out by layout groups,
// with the event system running: the mouse moves over it every frame (so each frame raycasts every
// graphic under its masks), one panel's layout is rebuilt and the canvases update. Against it, the same
// frame of the same engine with no UI. After the table it prints the UI's cost per graphic and the ratio of
// the two frames.

#include "BestRunReporter.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/StandaloneInputModule.h"
#include "Engine/UI/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

constexpr int PANELS = 20;
constexpr int ITEMS = 99; // besides the panel's own image: 100 graphics a panel
constexpr int GRAPHICS = PANELS * (ITEMS + 1);

std::shared_ptr<RectTransform> Rect(const std::shared_ptr<GameObject>& go, Vector2 position, Vector2 size) {
    auto rt = std::static_pointer_cast<RectTransform>(go->get_transform());
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({0, 0});
    rt->set_pivot({0, 0});
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
    return rt;
}

// The screen: 20 panels of 64 by 360 side by side, each a masked list (half by a stencil mask, half by a
// rectangular one) whose vertical group stacks 99 buttons of 8 units, most of them clipped away.
class UiScene {
public:
    UiScene() {
        Application::ResetEngine();
        Screen::SetResolution(1280, 720, false);
        auto root = GameObject::Create(
            "UIRoot", {&RectTransform::StaticType(), &Canvas::StaticType(), &GraphicRaycaster::StaticType()});
        GameObject::Create("EventSystem", {&EventSystem::StaticType(), &StandaloneInputModule::StaticType()});
        for (int p = 0; p < PANELS; ++p) {
            auto panel = GameObject::Create("Panel" + std::to_string(p),
                                            {&RectTransform::StaticType(), &Image::StaticType()});
            panel->get_transform()->SetParent(root->get_transform(), false);
            Rect(panel, {static_cast<float>(p) * 64, 100}, {64, 360});
            if (p % 2 == 0)
                panel->AddComponent<Mask>();
            else
                panel->AddComponent<RectMask2D>();
            auto list = GameObject::Create(
                "List", {&RectTransform::StaticType(), &VerticalLayoutGroup::StaticType()});
            list->get_transform()->SetParent(panel->get_transform(), false);
            lists_.push_back(Rect(list, {0, -432}, {64, 792}));
            for (int i = 0; i < ITEMS; ++i) {
                auto item = GameObject::Create(
                    "Item" + std::to_string(i),
                    {&RectTransform::StaticType(), &Image::StaticType(), &Button::StaticType()});
                item->get_transform()->SetParent(list->get_transform(), false);
                Rect(item, {0, 0}, {64, 8});
            }
            LayoutRebuilder::ForceRebuildLayoutImmediate(lists_.back());
        }
        if (Graphic::ActiveGraphics().size() != GRAPHICS)
            std::fprintf(stderr, "the scene holds %zu graphics\n", Graphic::ActiveGraphics().size());
    }
    ~UiScene() { Application::ResetEngine(); }

    void Frame() {
        // The mouse sweeps across the panels; one panel's layout changes.
        ++frame_;
        Input::SetMousePosition(
            {static_cast<float>(frame_ * 37 % 1280), static_cast<float>(frame_ * 23 % 720), 0});
        LayoutRebuilder::MarkLayoutForRebuild(lists_[frame_ % lists_.size()]);
        Application::RunFrame(1.0f / 60);
        Canvas::ForceUpdateCanvases();
    }

private:
    std::vector<std::shared_ptr<RectTransform>> lists_;
    int frame_ = 0;
};

void BM_FrameWithUi(benchmark::State& state) {
    UiScene scene;
    for (auto _ : state)
        scene.Frame();
    state.counters["per_graphic"] = benchmark::Counter(
        GRAPHICS, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same frame with nothing on the screen: the engine's frame, the mouse, the canvas update.
void BM_FrameWithoutUi(benchmark::State& state) {
    Application::ResetEngine();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        Input::SetMousePosition(
            {static_cast<float>(frame * 37 % 1280), static_cast<float>(frame * 23 % 720), 0});
        Application::RunFrame(1.0f / 60);
        Canvas::ForceUpdateCanvases();
    }
    Application::ResetEngine();
}

BENCHMARK(BM_FrameWithUi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutUi)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(
        "BM_FrameWithUi", "BM_FrameWithoutUi",
        "a frame with 2,000 masked, laid-out graphics and the event system, against one without UI");
    benchmark::Shutdown();
    return 0;
}
