/*
 * Follows a pointer from a screen position to the UI object that reacts to it. The tests enter
 * that path at three depths: HitNames asks the event system what lies under a point,
 * ProcessPointer hands the input module a position with its press and release flags, and injected
 * touches travel through whole frames. The fixture supplies an event system and an 800 by 600
 * canvas whose world units match screen pixels, so rectangles and pointer positions share one set
 * of numbers. The later tests raycast, change the scene and raycast again, so results kept from
 * the first raycast must not survive the change.
 */
#include "EngineFixture.h"
#include "FreeTypeMetrics.h"

#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Screen.h"
#include "Engine/Services/Touch.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/QuillTextUtilities.h"
#include "Engine/UI/ScribaVell.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/StandaloneInputModule.h"
#include "Engine/UI/UnityEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Writes down every pointer event it receives, by name.
class PointerRecorder : public MonoBehaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
    // Goes with the ORRIN_DEFINE_OBJECT_TYPE line after this namespace; the two name the same
    // class and have to stay together.
    ORRIN_OBJECT_TYPE(PointerRecorder)
public:
    // Not owned: it points at a vector local to the test, and events are dropped while it is null.
    // Several recorders may share one vector, which then shows the order of events across objects.
    std::vector<std::string>* log = nullptr;

    // Writes the object's name, a dot and the event, as in "Source.down", so the expected lists
    // can tell the recorders apart.
    void Note(const char* what) {
        if (log)
            log->push_back(get_name() + "." + what);
    }
    void OnPointerEnter(const PointerEventDataPtr&) override { Note("enter"); }
    void OnPointerExit(const PointerEventDataPtr&) override { Note("exit"); }
    void OnPointerDown(const PointerEventDataPtr&) override { Note("down"); }
    void OnPointerUp(const PointerEventDataPtr&) override { Note("up"); }
    void OnPointerClick(const PointerEventDataPtr&) override { Note("click"); }
    void OnBeginDrag(const PointerEventDataPtr&) override { Note("beginDrag"); }
    void OnDrag(const PointerEventDataPtr&) override { Note("drag"); }
    void OnEndDrag(const PointerEventDataPtr&) override { Note("endDrag"); }
    void OnDrop(const PointerEventDataPtr&) override { Note("drop"); }
};

class UiEventSystemTest : public EngineTest {
protected:
    // The base fixture is set up first because what follows creates engine objects. The resolution
    // comes before the canvas, whose size is meant to match it.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600, false);
        auto systemObject = GameObject::Create("EventSystem", {&StandaloneInputModule::StaticType()});
        // The object was created with just the input module named, so adding that module must
        // bring an EventSystem along.
        system = systemObject->GetComponent<EventSystem>();
        module = systemObject->GetComponent<StandaloneInputModule>();
        canvas = MakeCanvas("UIRoot", 0);
    }

    // Centred on (400, 300), the canvas covers 0..800 by 0..600, so a world position inside it is
    // also a screen pixel. Canvas and RectTransform come along with the raycaster. A higher
    // sorting order puts the canvas above the others.
    static std::shared_ptr<GameObject> MakeCanvas(const std::string& name, int sortingOrder) {
        auto go = GameObject::Create(name, {&GraphicRaycaster::StaticType()});
        auto rt = std::static_pointer_cast<RectTransform>(go->get_transform());
        rt->set_sizeDelta({800, 600});
        rt->set_anchoredPosition({400, 300});
        go->GetComponent<Canvas>()->set_sortingOrder(sortingOrder);
        return go;
    }

    // A rectangle whose bottom left is at (x, y) on the screen.
    template <class T = Image>
    static std::shared_ptr<GameObject> MakeRect(const std::string& name,
                                                const std::shared_ptr<GameObject>& parent, float x, float y,
                                                float w, float h) {
        auto go = GameObject::Create(name, {&RectTransform::StaticType(), &T::StaticType()});
        // Parented before it is placed. The position set below is a world position, so the
        // rectangle lands at the same screen place under whichever parent; attaching it afterwards
        // with its local pose kept would shift it.
        go->get_transform()->SetParent(parent->get_transform(), false);
        auto rt = std::static_pointer_cast<RectTransform>(go->get_transform());
        rt->set_sizeDelta({w, h});
        // The position is that of the centre pivot, hence half the size is added: x = 100 with w =
        // 200 gives a centre at 200 and a span of 100..300.
        rt->set_position({x + w / 2, y + h / 2, 0});
        return go;
    }

    std::vector<std::string> HitNames(const Vector2& point) {
        auto data = std::make_shared<PointerEventData>(system);
        data->position = point;
        // Starts with a leftover entry on purpose. RaycastAll has to replace the list, not append
        // to it, or that entry would be read below as if it were a hit.
        std::vector<RaycastResult> results{RaycastResult()};
        system->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results)
            names.push_back(r.gameObject->get_name());
        return names;
    }

    // A press and a release of pointer 0, with no move between them. The third argument marks the
    // call in which the pointer goes down and the fourth the one in which it goes up; a plain move
    // passes false for both.
    void Tap(const Vector2& down, const Vector2& up) {
        module->ProcessPointer(0, down, true, false);
        module->ProcessPointer(0, up, false, true);
    }

    std::shared_ptr<EventSystem> system;
    std::shared_ptr<StandaloneInputModule> module;
    std::shared_ptr<GameObject> canvas;
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(PointerRecorder, "PointerRecorder", Engine::MonoBehaviour)

TEST_F(UiEventSystemTest, RaycastListsTopmostFirst) {
    // Back covers 100..300 and Front 150..350 on both axes, so they overlap in 150..300. Child
    // covers 110..130, inside Back and clear of Front.
    auto back = MakeRect("Back", canvas, 100, 100, 200, 200);
    auto front = MakeRect("Front", canvas, 150, 150, 200, 200);
    auto child = MakeRect("Child", back, 110, 110, 20, 20);
    auto ghost = MakeRect("Ghost", canvas, 0, 0, 800, 600);
    // Ghost is the last sibling and covers the whole canvas, so it would head the lists below if
    // it were still a raycast target.
    ghost->GetComponent<Image>()->set_raycastTarget(false);
    auto popup = MakeCanvas("Popup", 5);
    MakeRect("Dialog", popup, 500, 400, 100, 100);

    struct Case {
        Vector2 point;
        std::vector<std::string> hits;
    };
    // A later sibling lies above an earlier one, and a child above its parent. Dialog covers
    // 500..600 by 400..500, and (700, 50) is over nothing but Ghost.
    const Case cases[] = {
        {{200, 200}, {"Front", "Back"}},
        {{120, 120}, {"Child", "Back"}},
        {{320, 320}, {"Front"}},
        {{550, 450}, {"Dialog"}},
        {{700, 50}, {}},
        // The right and top edges lie outside a rectangle.
        {{300, 120}, {}},
        {{299.5f, 120}, {"Back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(HitNames(c.point), c.hits);
    }

    // The popup canvas sorts above the root canvas wherever they overlap.
    MakeRect("Cover", popup, 0, 0, 300, 300);
    EXPECT_EQ(HitNames({200, 200}), (std::vector<std::string>{"Cover", "Front", "Back"}));

    // A group that does not block raycasts lets the pointer through its subtree.
    back->AddComponent<CanvasGroup>()->set_blocksRaycasts(false);
    // Child drops out together with Back, because the group is on their common branch. Cover is on
    // the popup and is not affected.
    EXPECT_EQ(HitNames({120, 120}), std::vector<std::string>{"Cover"});
    front->SetActive(false);
    // Back still lets the pointer through, so with Front inactive nothing on the root canvas is
    // hit.
    EXPECT_EQ(HitNames({200, 200}), std::vector<std::string>{"Cover"});
}

TEST_F(UiEventSystemTest, ClickReachesTheButtonListeners) {
    auto go = MakeRect<Button>("Notice", canvas, 300, 200, 200, 100);
    // The button itself draws nothing that a raycast could find; the image gives it a surface,
    // 300..500 by 200..300.
    go->AddComponent<Image>();
    auto button = go->GetComponent<Button>();
    int clicks = 0;
    button->get_onClick()->AddListener(UnityAction::Create([&] { ++clicks; }));

    struct Case {
        const char* name;
        Vector2 down, up;
        bool interactable;
        int clicks;
    };
    // A click needs the press and the release on the same object, so one of the two landing
    // elsewhere is not enough. The last row has both in place and fails on the interactable flag
    // alone.
    const Case cases[] = {
        {"press and release on it", {400, 250}, {410, 240}, true, 1},
        {"released elsewhere", {400, 250}, {700, 500}, true, 0},
        {"pressed elsewhere", {700, 500}, {400, 250}, true, 0},
        {"not interactable", {400, 250}, {400, 250}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The button and its listener are shared by the rows, so the count starts again for each.
        clicks = 0;
        button->set_interactable(c.interactable);
        Tap(c.down, c.up);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(UiEventSystemTest, TouchesDriveTheFrameLoop) {
    auto go = MakeRect<Button>("Notice", canvas, 300, 200, 200, 100);
    go->AddComponent<Image>();
    int clicks = 0;
    go->GetComponent<Button>()->get_onClick()->AddListener(UnityAction::Create([&] { ++clicks; }));

    Touch touch;
    touch.fingerId = 0;
    touch.position = {400, 250};
    touch.phase = TouchPhase::Began;
    // The touch is handled by the frame that follows, so each phase is injected just before its
    // own RunFrame.
    Input::InjectTouch(touch);
    PlayerLoop::RunFrame(1.0f / 30);
    EXPECT_TRUE(system->IsPointerOverGameObject(0));
    // Finger and position stay the same, so the end belongs to the press of the frame before and
    // completes a click.
    touch.phase = TouchPhase::Ended;
    Input::InjectTouch(touch);
    PlayerLoop::RunFrame(1.0f / 30);
    EXPECT_EQ(clicks, 1);
    // The lifted finger still counts as over the UI for the rest of its release frame, and no longer after.
    EXPECT_TRUE(system->IsPointerOverGameObject(0));
    // No touch is injected for this frame, and that is what lets the finger drop out.
    PlayerLoop::RunFrame(1.0f / 30);
    EXPECT_FALSE(system->IsPointerOverGameObject(0));
}

TEST_F(UiEventSystemTest, DragFromOneObjectDropsOnAnother) {
    std::vector<std::string> log;
    auto source = MakeRect("Source", canvas, 0, 0, 100, 100);
    auto target = MakeRect("Target", canvas, 200, 0, 100, 100);
    // Both objects write to one log, which makes the order of events between source and target
    // visible.
    for (const auto& go : {source, target})
        go->AddComponent<PointerRecorder>()->log = &log;

    module->ProcessPointer(0, {50, 50}, true, false);
    // Adds nothing to the log: the pointer has moved 5 pixels and is still over Source.
    module->ProcessPointer(0, {55, 50}, false, false);  // within the drag threshold
    module->ProcessPointer(0, {150, 50}, false, false); // past it, over nothing
    // Target gets an enter here but no down, because the press belongs to Source; the drag goes on
    // being sent to Source.
    module->ProcessPointer(0, {250, 50}, false, false);
    // Source gets its up although the pointer is over Target, and no click, because the release is
    // not on the object pressed. Target's exit comes last, once the lifted pointer has left the
    // UI.
    module->ProcessPointer(0, {250, 50}, false, true);
    // Moves are handled before drags; the object pressed is the one dragged, so it is released only at the
    // end, after which the drop and the drag's end follow.
    EXPECT_EQ(log, (std::vector<std::string>{"Source.enter", "Source.down", "Source.exit", "Source.beginDrag",
                                             "Source.drag", "Target.enter", "Source.drag", "Source.up",
                                             "Target.drop", "Source.endDrag", "Target.exit"}));
}

TEST_F(UiEventSystemTest, ListenerRemovingItselfDuringInvokeLeavesTheOthers) {
    UnityEvent event;
    std::vector<int> calls;
    // Declared ahead of its value so that the lambda can name the very listener it removes.
    UnityAction::Ptr second;
    auto first = UnityAction::Create([&] { calls.push_back(1); });
    second = UnityAction::Create([&] {
        calls.push_back(2);
        event.RemoveListener(second);
    });
    auto third = UnityAction::Create([&] { calls.push_back(3); });
    for (const auto& listener : {first, second, third})
        event.AddListener(listener);
    event.Invoke();
    event.Invoke();
    // The first round still reaches the third listener although the second took itself out in the
    // middle. The second round runs without it, giving 1, 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
    event.RemoveAllListeners();
    event.Invoke();
    // Five entries from the two earlier rounds; the third call has no listener left to add
    // another.
    EXPECT_EQ(calls.size(), 5u);

    Slider::SliderEvent values;
    std::vector<float> seen;
    // A plain lambda is removed through the token that AddListener returns. The lambda captures
    // the variable by reference, so it sees the token assigned after the listener was added.
    Slider::SliderEvent::Token self;
    self = values.AddListener([&](float v) {
        seen.push_back(v);
        values.RemoveListener(self);
    });
    values.AddListener([&](float v) { seen.push_back(-v); });
    values.Invoke(1);
    values.Invoke(2);
    // The first round reaches both listeners, 1 and -1; in the second the first has gone, which
    // leaves -2.
    EXPECT_EQ(seen, (std::vector<float>{1, -1, -2}));
}

TEST_F(UiEventSystemTest, SliderFollowsThePointerWithinItsRange) {
    auto go = MakeRect<Slider>("Progress", canvas, 100, 100, 200, 20);
    // Gives the slider a surface to be pressed on, since the raycast looks for graphics.
    go->AddComponent<Image>();
    auto slider = go->GetComponent<Slider>();
    slider->set_minValue(10);
    slider->set_maxValue(20);
    std::vector<float> values;
    slider->get_onValueChanged()->AddListener([&](float v) { values.push_back(v); });

    // The bar runs from 100 to 300, so x = 150 is a quarter of the way: 10 + 0.25 * 10 = 12.5, set
    // by the press itself. At 250 it is three quarters, 17.5, and 900 lies past the end and is
    // held at 20. The release at the same place reports nothing new.
    module->ProcessPointer(0, {150, 110}, true, false);
    module->ProcessPointer(0, {250, 110}, false, false);
    module->ProcessPointer(0, {900, 110}, false, false);
    module->ProcessPointer(0, {900, 110}, false, true);
    EXPECT_EQ(values, (std::vector<float>{12.5f, 17.5f, 20}));
    // A value set from code is held to the same range, so -5 becomes the minimum of 10.
    slider->set_value(-5);
    EXPECT_EQ(slider->get_value(), 10);
}

TEST_F(UiEventSystemTest, LabelLinkUnderAScreenPoint) {
    auto go = MakeRect<ScribaVell>("Notice", canvas, 100, 100, 400, 100);
    auto label = go->GetComponent<ScribaVell>();
    label->set_fontSize(20);
    // Uses double quotes for one link and single quotes for the other, and puts them on separate
    // lines, so both spellings and both line positions are covered.
    label->set_text("See <link=\"https://example.org/a\">news</link>\nor <link='b'>help</link>");
    auto info = label->get_textInfo();
    // Stops the test if the count is wrong, because the entries are read by index below.
    ASSERT_EQ(info.get_linkCount(), 2);
    EXPECT_EQ(info.linkInfo[0].GetLinkID(), "https://example.org/a");
    EXPECT_EQ(info.linkInfo[0].GetLinkText(), "news");
    EXPECT_EQ(info.parsedText, "See news\nor help");

    // The label's glyphs, measured by FreeType apart from the engine, from the top left (100, 200).
    TestSupport::FreeTypeMetrics glyphs;
    const float line = static_cast<float>(glyphs.LineHeight(20));
    // The text starts at the label's left edge, 100. A link's right edge is found from the width
    // of the line up to its end, and its left edge by taking off the width of the link's own text.
    const float newsRight = 100 + static_cast<float>(glyphs.Width(U"See news", 20));
    const float newsLeft = newsRight - static_cast<float>(glyphs.Width(U"news", 20));
    const float helpRight = 100 + static_cast<float>(glyphs.Width(U"or help", 20));
    const float helpLeft = helpRight - static_cast<float>(glyphs.Width(U"help", 20));
    struct Case {
        Vector3 point;
        int link;
    };
    // The middle of each line: half a line height below the label's top at 200, and one and a
    // half.
    const float first = 200 - line / 2, second = 200 - line * 1.5f;
    // The points lie one pixel inside or outside a link's edges, so an error of little more than a
    // pixel shows. The others are below the second line and, at x = 600, beyond the label's right
    // edge at 500. -1 means no link.
    const Case cases[] = {
        {{newsLeft + 1, first, 0}, 0},  {{newsRight - 1, first, 0}, 0},
        {{newsLeft - 1, first, 0}, -1}, {{newsRight + 1, first, 0}, -1},
        {{helpLeft + 1, second, 0}, 1}, {{newsLeft + 1, 200 - line * 2.5f, 0}, -1},
        {{600, first, 0}, -1},          {{helpRight + 1, second, 0}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        // No camera is passed, so the points are taken as screen pixels, which are the world units
        // of this canvas.
        EXPECT_EQ(QuillTextUtilities::FindIntersectingLink(label, c.point, nullptr), c.link);
    }
    EXPECT_THROW(QuillTextUtilities::FindIntersectingLink(nullptr, {}, nullptr), Runtime::Exception);
}

TEST_F(UiEventSystemTest, RectangleIsHitWhereItsParentsPutItNow) {
    // Two stretched panels, the left and right halves of the 800 by 600 canvas, and in the left one an item
    // stretched over the right half of its bottom half: 200..400 by 0..300 on the screen.
    auto panel = [&](const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
        auto go = GameObject::Create(name, {&RectTransform::StaticType()});
        go->get_transform()->SetParent(canvas->get_transform(), false);
        auto rt = std::static_pointer_cast<RectTransform>(go->get_transform());
        rt->set_anchorMin(anchorMin);
        rt->set_anchorMax(anchorMax);
        // With no extra size and no offset the panel fills just the area between its anchors, so
        // its place follows from the canvas's size alone.
        rt->set_sizeDelta({0, 0});
        rt->set_anchoredPosition({0, 0});
        return rt;
    };
    auto left = panel("Left", {0, 0}, {0.5f, 1});
    auto right = panel("Right", {0.5f, 0}, {1, 1});
    auto go = GameObject::Create("Item", {&RectTransform::StaticType(), &Image::StaticType()});
    go->get_transform()->SetParent(left, false);
    auto item = std::static_pointer_cast<RectTransform>(go->get_transform());
    // Half the width and half the height of a panel 400 by 600: 200..400 by 0..300.
    item->set_anchorMin({0.5f, 0});
    item->set_anchorMax({1, 0.5f});
    item->set_sizeDelta({0, 0});
    item->set_anchoredPosition({0, 0});
    const std::vector<std::string> hit{"Item"}, none;
    EXPECT_EQ(HitNames({300, 150}), hit);
    EXPECT_EQ(HitNames({500, 150}), none);

    // Each change is made after a raycast read the item's place; the next raycast finds it at its new one.
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector2 point;
        bool hitBefore, hitAfter;
    };
    // The rows build on one another: each starts from the layout the previous one left, so their
    // order and the ranges in their comments belong together.
    const Case cases[] = {
        // The left panel grows by 400 around its centre: -200..600, the item 200..600.
        {"parent resized",
         [&] {
             left->set_sizeDelta({400, 0});
         },
         {500, 150},
         false,
         true},
        // The item stretches over the panel's whole bottom half: -200..600.
        {"anchors changed",
         [&] {
             item->set_anchorMin({0, 0});
         },
         {50, 150},
         false,
         true},
        // The panel's anchors close to the first quarter, 0..200, its width 600 around 100: -200..400.
        {"parent's anchors changed",
         [&] {
             left->set_anchorMax({0.25f, 1});
         },
         {500, 150},
         true,
         false},
        // Under the right panel (400..800), keeping its local pose: the bottom half of it.
        {"parent changed", [&] { item->SetParent(right, false); }, {350, 150}, true, false},
        // The canvas follows a 400 by 300 screen: the right panel is 200..400, the item 200..400 by 0..150.
        {"screen resized",
         [&] {
             // The frame after the resize lets the canvas take the new size. Right and the item
             // are placed by anchors alone, so they shrink with it.
             Screen::SetResolution(400, 300, false);
             PlayerLoop::RunFrame(1.0f / 30);
         },
         {250, 100},
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Besides checking the starting state, this raycast makes the engine work out the item's
        // place just before the change, so an outdated place would show in the check after it.
        EXPECT_EQ(HitNames(c.point), c.hitBefore ? hit : none);
        c.apply();
        EXPECT_EQ(HitNames(c.point), c.hitAfter ? hit : none);
    }
}

TEST_F(UiEventSystemTest, RaycastOrderFollowsChangesOfTheHierarchy) {
    // The two overlap in 150..300 on both axes, so (200, 200) hits both and their order in the
    // list is the drawing order.
    auto back = MakeRect("Back", canvas, 100, 100, 200, 200);
    auto front = MakeRect("Front", canvas, 150, 150, 200, 200);
    using Names = std::vector<std::string>;
    EXPECT_EQ(HitNames({200, 200}), (Names{"Front", "Back"}));

    // Each change is made after a raycast numbered the drawing order; the next raycast sees the new one.
    struct Case {
        const char* change;
        std::function<void()> apply;
        Names hits;
    };
    // The rows build on one another. Front goes behind Back in the first, and Back keeps its place
    // when it is disabled and enabled again. As a child of Back, with its world place kept, Front
    // is drawn after its parent and leads once more. Top covers 190..210 and comes after that
    // whole branch. With Front inactive, Top and Back remain.
    const Case cases[] = {
        {"sibling order", [&] { front->get_transform()->SetAsFirstSibling(); }, {"Back", "Front"}},
        {"graphic disabled", [&] { back->GetComponent<Image>()->set_enabled(false); }, {"Front"}},
        {"graphic enabled", [&] { back->GetComponent<Image>()->set_enabled(true); }, {"Back", "Front"}},
        {"moved below the other",
         [&] { front->get_transform()->SetParent(back->get_transform(), true); },
         {"Front", "Back"}},
        {"new graphic last", [&] { MakeRect("Top", canvas, 190, 190, 20, 20); }, {"Top", "Front", "Back"}},
        {"object deactivated", [&] { front->SetActive(false); }, {"Top", "Back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        EXPECT_EQ(HitNames({200, 200}), c.hits);
    }
}

TEST_F(UiEventSystemTest, MovedRectangleIsPressedAtItsNewPlaceThroughTheFrameLoop) {
    // A plain panel over the whole canvas and in it the item, 100..200 by 100..200 on the screen.
    auto panelObject = GameObject::Create("Panel", {&RectTransform::StaticType()});
    // The panel carries no graphic, so it cannot be hit itself; it is there to be moved and scaled
    // with the item inside it.
    panelObject->get_transform()->SetParent(canvas->get_transform(), false);
    auto panel = std::static_pointer_cast<RectTransform>(panelObject->get_transform());
    panel->set_sizeDelta({800, 600});
    panel->set_position({400, 300, 0});
    auto go = MakeRect("Item", panelObject, 100, 100, 100, 100);
    auto item = std::static_pointer_cast<RectTransform>(go->get_transform());
    std::vector<std::string> log;
    go->AddComponent<PointerRecorder>()->log = &log;

    // Presses and lifts one finger over three frames and tells whether the item got the press. The
    // third frame has no touch, so the finger no longer counts as over the UI when the next call
    // starts. The log is cleared first, so a press from an earlier call cannot answer for this
    // one.
    auto pressed = [&](const Vector2& point) {
        log.clear();
        Touch touch;
        touch.fingerId = 0;
        touch.position = point;
        touch.phase = TouchPhase::Began;
        Input::InjectTouch(touch);
        PlayerLoop::RunFrame(1.0f / 30);
        touch.phase = TouchPhase::Ended;
        Input::InjectTouch(touch);
        PlayerLoop::RunFrame(1.0f / 30);
        PlayerLoop::RunFrame(1.0f / 30);
        // Looks for the down event alone, because the log also holds enter, up and others from the
        // same press.
        return std::find(log.begin(), log.end(), "Item.down") != log.end();
    };
    // If the item cannot be pressed where it was made, the table below proves nothing, so the test
    // stops here.
    ASSERT_TRUE(pressed({150, 150}));

    // Each change follows a press that read the item's place; the next press finds it at its new one.
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vector2 point;
    };
    // The rows build on one another. After the first, the item's centre is (50, -150) from the
    // panel's, and that offset explains the later ranges: with the panel at (400, 400) the centre
    // is (450, 250), and at half scale it is (400 + 25, 400 - 75) = (425, 325), with a size of 150
    // by 50.
    const Case cases[] = {
        // 400..500 by 100..200.
        {"moved",
         [&] { item->set_anchoredPosition(item->get_anchoredPosition() + Vector2(300, 0)); },
         {450, 150}},
        // 300 wide around its centre: 300..600.
        {"resized",
         [&] {
             item->set_sizeDelta({300, 100});
         },
         {580, 150}},
        // The panel's centre to (400, 400): 300..600 by 200..300.
        {"parent moved",
         [&] {
             panel->set_position({400, 400, 0});
         },
         {450, 250}},
        // Halved about the panel's centre: 350..500 by 300..350.
        {"parent scaled",
         [&] {
             panel->set_localScale({0.5f, 0.5f, 1});
         },
         {360, 320}},
        // 40 local units to the left are 20 on the screen: 330..500.
        {"padding grows it",
         [&] {
             // A negative padding widens the area that can be hit without changing the rectangle.
             // It stays with the image, so in the next row it still adds 40 on the left, at full
             // scale again, and (280, 150) is hit because of it.
             go->GetComponent<Image>()->set_raycastPadding({-40, 0, 0, 0});
         },
         {340, 320}},
        // Under the canvas with its local pose, (50, -150) from the canvas's centre: 260..600 by 100..200.
        {"parent changed", [&] { item->SetParent(canvas->get_transform(), false); }, {280, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Presses the point before the change. It must miss, which shows that the hit below comes
        // from the change, and it makes the frame loop read the item's old place.
        EXPECT_FALSE(pressed(c.point));
        c.apply();
        // Asks the raycast alone first, so if the press below fails, this tells whether the
        // raycast or the handling of the touch is at fault.
        EXPECT_EQ(HitNames(c.point), std::vector<std::string>{"Item"});
        EXPECT_TRUE(pressed(c.point));
    }
}
