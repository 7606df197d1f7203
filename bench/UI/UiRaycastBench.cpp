// The raycast of one point over a screen canvas of rectangles, against a bare loop testing the same point
// against the same rectangles computed beforehand. The rectangles sit two layout levels below the canvas
// (stretched panels), so each rectangle's place depends on its parents'. Rows for 1,000, 10,000 and 100,000
// rectangles, and one where a few rectangles move every frame. After the table it prints each ratio.

#include "BestRunReporter.h"

#include "Engine/Core/Application.h"
#include "Engine/Math/Rect.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RaycastResult.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

constexpr int PANELS = 10;
constexpr float WIDTH = 1280, HEIGHT = 720;
const Vector2 POINT{641, 359};

std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<GameObject>& go) {
    return std::static_pointer_cast<RectTransform>(go->get_transform());
}

// Ten panels stretched over vertical strips of the screen, each holding its share of small rectangles in a
// grid; the point falls on a few of them.
class RaycastScene {
public:
    explicit RaycastScene(int count) {
        Application::ResetEngine();
        Screen::SetResolution(static_cast<int>(WIDTH), static_cast<int>(HEIGHT), false);
        auto root = GameObject::Create(
            "UIRoot", {&RectTransform::StaticType(), &Canvas::StaticType(), &GraphicRaycaster::StaticType()});
        raycaster_ = root->GetComponent<GraphicRaycaster>();
        auto system = GameObject::Create("EventSystem", {&EventSystem::StaticType()});
        data_ = std::make_shared<PointerEventData>(system->GetComponent<EventSystem>());
        data_->position = POINT;
        Canvas::ForceUpdateCanvases();
        const int perPanel = count / PANELS;
        const float strip = WIDTH / PANELS;
        for (int p = 0; p < PANELS; ++p) {
            auto panel = GameObject::Create("Panel" + std::to_string(p), {&RectTransform::StaticType()});
            panel->get_transform()->SetParent(root->get_transform(), false);
            auto prt = RectOf(panel);
            prt->set_anchorMin({static_cast<float>(p) / PANELS, 0});
            prt->set_anchorMax({static_cast<float>(p + 1) / PANELS, 1});
            prt->set_sizeDelta({0, 0});
            prt->set_anchoredPosition({0, 0});
            // A grid of cells filling the strip, each rectangle a little smaller than its cell.
            int columns = 1;
            while (columns * columns * HEIGHT / strip < perPanel)
                ++columns;
            const float cell = strip / columns;
            for (int i = 0; i < perPanel; ++i) {
                auto item = GameObject::Create("Item", {&RectTransform::StaticType(), &Image::StaticType()});
                item->get_transform()->SetParent(panel->get_transform(), false);
                auto rt = RectOf(item);
                rt->set_anchorMin({0, 0});
                rt->set_anchorMax({0, 0});
                rt->set_pivot({0, 0});
                rt->set_sizeDelta({cell * 0.9f, cell * 0.9f});
                rt->set_anchoredPosition(
                    {static_cast<float>(i % columns) * cell, static_cast<float>(i / columns) * cell});
                items_.push_back(rt);
            }
        }
        // The anchor: every rectangle's world box, computed once.
        for (const auto& rt : items_) {
            auto c = rt->GetWorldCorners();
            boxes_.push_back(Rect::MinMaxRect(c[0].x, c[0].y, c[2].x, c[2].y));
        }
    }
    ~RaycastScene() { Application::ResetEngine(); }

    size_t Raycast() {
        results_.clear();
        raycaster_->Raycast(data_, results_);
        return results_.size();
    }

    size_t BareLoop() {
        hits_.clear();
        for (size_t i = 0; i < boxes_.size(); ++i) {
            if (boxes_[i].Contains(POINT))
                hits_.push_back(i);
        }
        return hits_.size();
    }

    // A few rectangles take a step, as an animated button or a dragged item would.
    void MoveFew(int frame) {
        for (int k = 0; k < 8; ++k) {
            auto& rt = items_[(static_cast<size_t>(k) * 97) % items_.size()];
            Vector2 a = rt->get_anchoredPosition();
            rt->set_anchoredPosition({a.x + ((frame & 1) ? 1.0f : -1.0f), a.y});
        }
    }

private:
    std::shared_ptr<GraphicRaycaster> raycaster_;
    std::shared_ptr<PointerEventData> data_;
    std::vector<std::shared_ptr<RectTransform>> items_;
    std::vector<Rect> boxes_;
    std::vector<RaycastResult> results_;
    std::vector<size_t> hits_;
};

void Raycast(benchmark::State& state, int count) {
    RaycastScene scene(count);
    if (scene.Raycast() != scene.BareLoop())
        std::fprintf(stderr, "the raycast and the bare loop disagree on the hits\n");
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Raycast());
    state.counters["hits"] = static_cast<double>(scene.Raycast());
}

void BareLoop(benchmark::State& state, int count) {
    RaycastScene scene(count);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.BareLoop());
}

void RaycastMoving(benchmark::State& state, int count) {
    RaycastScene scene(count);
    int frame = 0;
    for (auto _ : state) {
        scene.MoveFew(++frame);
        benchmark::DoNotOptimize(scene.Raycast());
    }
}

struct Size {
    const char* name;
    int count;
};
constexpr Size SIZES[] = {{"1k", 1000}, {"10k", 10000}, {"100k", 100000}};

} // namespace

int main(int argc, char** argv) {
    for (const auto& size : SIZES) {
        int count = size.count;
        benchmark::RegisterBenchmark((std::string("BM_UiRaycast_") + size.name).c_str(),
                                     [count](benchmark::State& s) { Raycast(s, count); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_BareRectLoop_") + size.name).c_str(),
                                     [count](benchmark::State& s) { BareLoop(s, count); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_UiRaycastMoving_1k", [](benchmark::State& s) {
        RaycastMoving(s, 1000);
    })->Unit(benchmark::kMicrosecond);
    auto args = WithRepetitions(argc, argv, 5);
    int count = static_cast<int>(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& size : SIZES)
        reporter.PrintRatio(std::string("BM_UiRaycast_") + size.name,
                            std::string("BM_BareRectLoop_") + size.name, 4.0);
    reporter.PrintRatio("BM_UiRaycastMoving_1k", "BM_BareRectLoop_1k",
                        "eight of 1,000 rectangles move every frame; target <= 4.00");
    benchmark::Shutdown();
    return 0;
}
