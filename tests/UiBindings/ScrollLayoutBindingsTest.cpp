/*
 * Works the layout groups and the scroll view from Lua and from C++ on the same scene objects.
 * Several cases hand the whole check to a script file; the others build the scene in script, run
 * frames through PlayerLoop and compare positions from either side. Lua globals such as root,
 * child, scroll and content outlive the Script call that set them, so the chunk that sets them has
 * to run first. Layout rebuilds, inertia and the spring back wait for a frame, while the drag and
 * wheel handlers are called directly and act at once.
 */
#include "BindingFixture.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using BindingTest::BindingFixture;

namespace {

class ScrollLayoutBindingsTest : public BindingFixture {
protected:
    // The scroll view that scroll_motion.lua made, found by its object's name.
    static std::shared_ptr<Engine::ScrollRect> SceneScroll() {
        // Null when the object or its component is missing, so callers run scroll_motion first and
        // assert on the result before using it.
        auto go = Engine::GameObject::Find("view");
        return go ? go->GetComponent<Engine::ScrollRect>() : nullptr;
    }
    // Each call makes a new object with only its position set, so the scroll view itself has to
    // keep a drag's starting point from OnBeginDrag.
    static std::shared_ptr<Engine::PointerEventData> Pointer(float x, float y) {
        auto data = std::make_shared<Engine::PointerEventData>(nullptr);
        data->position = Engine::Vector2(x, y);
        return data;
    }
};

TEST_F(ScrollLayoutBindingsTest, EnumerationModulesHoldTheirConstants) {
    ScriptFile("layout_enums");
}

TEST_F(ScrollLayoutBindingsTest, LayoutClassesExposeTheirEntriesAndValues) {
    ScriptFile("layout_entries");
}

TEST_F(ScrollLayoutBindingsTest, HorizontalGroupSharesSurplusByFlexibleSize) {
    ScriptFile("layout_horizontal");
}

TEST_F(ScrollLayoutBindingsTest, VerticalGroupWithoutChildControlAlignsChildren) {
    ScriptFile("layout_vertical");
}

TEST_F(ScrollLayoutBindingsTest, GridFillsCellsFromItsStartCorner) {
    ScriptFile("layout_grid");
}

TEST_F(ScrollLayoutBindingsTest, ContentSizeFitterTakesTheGroupsSize) {
    ScriptFile("layout_fitter");
}

// A marked layout, and a group whose setting changed, are rebuilt at the next frame, once.
TEST_F(ScrollLayoutBindingsTest, MarkedLayoutIsRebuiltAtTheNextUpdate) {
    Script(R"lua(
root = GameObject("row"):AddComponent(RectTransform.__id)
root.sizeDelta = Vector2(200, 50)
group = root.gameObject:AddComponent(HorizontalLayoutGroup.__id)
child = GameObject("child"):AddComponent(RectTransform.__id)
child:SetParent(root, false)
child.sizeDelta = Vector2(30, 30)
group.childControlWidth, group.childForceExpandWidth = false, false
LayoutRebuilder.MarkLayoutForRebuild(child)
assert(child.anchoredPosition.x == 0, "nothing before the update")
)lua");
    EXPECT_EQ(Engine::LayoutRebuilder::PendingCount(), 1) << "the child's group is the layout root";
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_EQ(Engine::LayoutRebuilder::PendingCount(), 0);
    // The child is 30 wide and 15 is its middle, so its left edge lies on the row's left edge; a
    // left padding of 5 then makes 20. The spacing of 3 moves nothing with a single child, but
    // changing it marks the layout again, which must not add a second entry.
    Script(R"lua(
assert(near(child.anchoredPosition.x, 15), "placed at the update: " .. child.anchoredPosition.x)
group.padding.left = 5
LayoutRebuilder.MarkLayoutForRebuild(root)
LayoutRebuilder.MarkLayoutForRebuild(root)
group.spacing = 3
assert(near(child.anchoredPosition.x, 15))
)lua");
    EXPECT_EQ(Engine::LayoutRebuilder::PendingCount(), 1);
    Engine::PlayerLoop::RunFrame(0.02f);
    Script(R"lua(assert(near(child.anchoredPosition.x, 20), "moved by the new padding"))lua");
}

TEST_F(ScrollLayoutBindingsTest, MarkingARectangleWithoutLayoutSchedulesNothing) {
    Script(
        R"lua(LayoutRebuilder.MarkLayoutForRebuild(GameObject("plain"):AddComponent(RectTransform.__id)))lua");
    EXPECT_EQ(Engine::LayoutRebuilder::PendingCount(), 0);
}

TEST_F(ScrollLayoutBindingsTest, ScrollViewExposesItsEntriesAndPositions) {
    ScriptFile("scroll_members");
}

// With inertia the content keeps moving after it is let go, slowed by the deceleration rate per second.
TEST_F(ScrollLayoutBindingsTest, InertiaMovesTheContentOverFrames) {
    ScriptFile("scroll_motion");
    Script(R"lua(scroll.movementType = ScrollRect_MovementType.Unrestricted
scroll.velocity = Vector2(0, 100))lua");
    Engine::PlayerLoop::RunFrame(0.1f);
    // The velocity is slowed before it moves the content: kept is about 0.819, so the velocity
    // falls to 81.9 and the content goes 81.9 * 0.1 = 8.19, not 10.
    const float kept = std::pow(0.135f, 0.1f);
    auto scroll = SceneScroll();
    ASSERT_TRUE(scroll);
    EXPECT_NEAR(scroll->get_velocity().y, 100 * kept, 1e-3);
    EXPECT_NEAR(scroll->get_content()->get_anchoredPosition().y, 10 * kept, 1e-3);
    // Each frame keeps 0.819 of the velocity, so 100 drops below 1 after about 23 frames. 40 leave
    // a margin, and by then the content has gone about 45.
    for (int i = 0; i < 40; ++i)
        Engine::PlayerLoop::RunFrame(0.1f);
    EXPECT_EQ(scroll->get_velocity().y, 0) << "a velocity below 1 stops";
    Script(R"lua(assert(scroll.velocity.y == 0 and content.anchoredPosition.y > 20))lua");
}

// Content beyond its bounds springs back over frames when elastic, at once when clamped.
TEST_F(ScrollLayoutBindingsTest, ContentOutOfBoundsReturnsByMovementType) {
    ScriptFile("scroll_motion");
    // Inertia is off so that the spring alone moves the content, which starts 50 past its limit of
    // 100.
    Script(R"lua(scroll.inertia = false
content.anchoredPosition = Vector2(0, 150))lua");
    auto scroll = SceneScroll();
    ASSERT_TRUE(scroll);
    auto content = scroll->get_content();
    Engine::PlayerLoop::RunFrame(0.02f);
    const float afterOne = content->get_anchoredPosition().y;
    EXPECT_LT(afterOne, 150);
    EXPECT_GT(afterOne, 100) << "part of the way back";
    for (int i = 0; i < 60; ++i)
        Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_NEAR(content->get_anchoredPosition().y, 100, 0.5);

    Script(R"lua(scroll.movementType = ScrollRect_MovementType.Clamped
content.anchoredPosition = Vector2(0, -170))lua");
    Engine::PlayerLoop::RunFrame(0.02f);
    EXPECT_NEAR(content->get_anchoredPosition().y, -100, 1e-3);
}

// A drag moves the content with the pointer; past the bounds an elastic view gives less and less.
TEST_F(ScrollLayoutBindingsTest, DragMovesTheContentWithThePointer) {
    ScriptFile("scroll_motion");
    auto scroll = SceneScroll();
    ASSERT_TRUE(scroll);
    auto content = scroll->get_content();
    scroll->OnBeginDrag(Pointer(0, 0));
    scroll->OnDrag(Pointer(0, 30));
    EXPECT_NEAR(content->get_anchoredPosition().y, 30, 1e-3);
    scroll->OnDrag(Pointer(0, 130));
    // 30 * 0.55 / 100 = 0.165, and (1 - 1 / 1.165) * 100 is about 14.16, so a pointer at 130 puts
    // the content at 114.16.
    const float rubber = (1 - 1 / (30 * 0.55f / 100 + 1)) * 100;
    EXPECT_NEAR(content->get_anchoredPosition().y, 100 + rubber, 1e-3) << "30 past the bounds";
    scroll->OnEndDrag(Pointer(0, 130));

    scroll->set_horizontal(false);
    auto wheel = Pointer(0, 0);
    wheel->scrollDelta = Engine::Vector2(0, 20);
    // The drag left the content past its limit; from 0, a turn of 20 stays inside the bounds and
    // moves it in full.
    content->set_anchoredPosition(Engine::Vector2(0, 0));
    scroll->OnScroll(wheel);
    EXPECT_NEAR(content->get_anchoredPosition().y, -20, 1e-3) << "the wheel runs opposite to the content";
}

} // namespace
