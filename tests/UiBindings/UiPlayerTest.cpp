// The UI as a player meets it: screens built by scripts through the real VM, touches, the mouse and keys
// given to the engine's input as a device would, frames run by the frame loop, and what the player did
// checked from the scripts.
#include "BindingFixture.h"

#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Core/Application.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/KeyCode.h"
#include "Engine/Services/Screen.h"
#include "Engine/Services/Touch.h"
#include "Engine/UI/Dropdown.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using BindingTest::BindingFixture;
using Engine::KeyCode;
using Engine::Vector2;

namespace {

// Seconds per frame, on which the frame counts below depend: a fade of 0.1 s takes four frames and
// a hold of half a second takes twenty. With another value those counts would have to be worked
// out again.
constexpr float FRAME = 0.025f;

// Base for the tests that play the UI. The input helpers set the input first and then run a frame
// that takes it in, so a gesture is a row of frames and a check made after it sees their results.
class UiPlayerTest : public BindingFixture {
protected:
    // The resolution is set before the script makes the root, so the canvas starts at 800 by 600,
    // the size the tests' coordinates count on. ui_player_lib has to be loaded before UI.root() is
    // called.
    void SetUp() override {
        BindingFixture::SetUp();
        Engine::Screen::SetResolution(800, 600, false);
        ScriptFile("ui_player_lib");
        Script("root = UI.root()");
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i)
            Engine::Application::RunFrame(FRAME);
    }
    // It is finger 0 in every call, so calls in a row read as one finger going through its phases.
    // Each call costs one frame, which frame counts in the tests must allow for.
    static void Finger(Vector2 at, Engine::TouchPhase phase) {
        Engine::Touch touch;
        touch.fingerId = 0;
        touch.position = touch.rawPosition = at;
        touch.phase = phase;
        touch.tapCount = 1;
        Engine::Input::InjectTouch(touch);
        Frames();
    }
    // Down in one frame, up in the next.
    static void Tap(Vector2 at) {
        Finger(at, Engine::TouchPhase::Began);
        Finger(at, Engine::TouchPhase::Ended);
    }
    // Down, a move a frame in even steps, up where it ended.
    static void Drag(Vector2 from, Vector2 to, int steps) {
        // Takes steps + 2 frames. From y 150 to 90 in 3 steps the moves are at 130, 110 and 90;
        // the release repeats the last point and so adds no movement.
        Finger(from, Engine::TouchPhase::Began);
        for (int step = 1; step <= steps; ++step)
            Finger(Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)),
                   Engine::TouchPhase::Moved);
        Finger(to, Engine::TouchPhase::Ended);
    }
    // The key is down for one frame and then up for one, so the next Key call counts as a new
    // press and not as a held key.
    static void Key(KeyCode key) {
        Engine::Input::SetKey(key, true);
        Frames();
        Engine::Input::SetKey(key, false);
        Frames();
    }
};

TEST_F(UiPlayerTest, TheScreenCanvasCoversTheScreenAndTakesTaps) {
    Script(R"lua(
        local rt = root.transform
        assert(rt.rect.width == 800 and rt.rect.height == 600, tostring(rt.rect))
        assert(rt.position == Vector3(400, 300, 0), tostring(rt.position))
        UI.button("Ok", root, 100, 100, 200, 100)
    )lua");
    // The button covers 100 to 300 across and 100 to 200 up, so the first tap hits it and the
    // second passes 50 to its right.
    Tap({150, 150});
    Tap({350, 150});
    Script("assert(UI.clicks.Ok == 1, 'one tap on the button: ' .. UI.clicks.Ok)");

    // A resized screen is covered from the next frame; a scale factor of 2 doubles what the canvas shows.
    Engine::Screen::SetResolution(1024, 768, false);
    Frames();
    Script(R"lua(
        assert(root.transform.rect.width == 1024 and root.transform.rect.height == 768)
        root:GetComponent(CanvasScaler.__id).scaleFactor = 2
    )lua");
    Frames();
    Script("assert(root.transform.rect.width == 512 and root.transform.rect.height == 384)");
    // (150, 150) hit the button before the scaling and must miss it now, while (550, 350) is
    // inside only at the doubled size, so the count goes from 1 to 2.
    Tap({150, 150}); // the button now spans 200..600 by 200..400 on the screen
    Tap({550, 350});
    Script("assert(UI.clicks.Ok == 2, 'the scaled button takes the tap inside it only: ' .. UI.clicks.Ok)");
}

TEST_F(UiPlayerTest, ItemsOutsideTheMaskTakeNoTap) {
    // Both kinds of mask go through the same steps. The list is a Lua global, so the second round
    // destroys the first round's list before building its own. Item3 is expected at 0 clicks
    // again, so making a button has to reset the count under its name.
    for (const char* mask : {"RectMask2D", "Mask"}) {
        SCOPED_TRACE(mask);
        Script(std::string("maskKind = '") + mask + "'" + R"lua(
            if list then GameObject.Destroy(list) end
            list = UI.rect("List", root, 100, 100, 200, 100, Image.__id, _G[maskKind].__id)
            content = UI.rect("Content", list, 0, 0, 200, 100)
            for i, y in ipairs({50, 0, -50}) do UI.button("Item" .. i, content, 0, y, 200, 50) end
        )lua");
        Frames();
        // The items are 50 high: on the screen Item1 spans 150 to 200, Item2 100 to 150 and Item3
        // 50 to 100, while the list shows 100 to 200. The tap at 75 is inside Item3's own
        // rectangle, and only the mask keeps it out.
        Tap({200, 75});  // Item3, below the list
        Tap({200, 125}); // Item2
        Script("assert(UI.clicks.Item3 == 0 and UI.clicks.Item2 == 1, 'the hidden item takes no tap')");
        // Scrolled into view, it does; with the mask off, nothing is hidden.
        Script("content.transform.anchoredPosition = Vector2(0, 50)");
        // The same point as before now lies on Item3, since moving the content up by 50 puts it at
        // 100 to 150; Item1 goes to 200 to 250, just above the list.
        Tap({200, 125});
        Script(R"lua(
            assert(UI.clicks.Item3 == 1, 'the item in view takes the tap')
            list:GetComponent(_G[maskKind].__id).enabled = false
        )lua");
        Tap({200, 225}); // Item1, above the list
        Script("assert(UI.clicks.Item1 == 1, 'an item outside a disabled mask takes the tap')");
    }
}

TEST_F(UiPlayerTest, TheDropdownOpensChoosesAndCloses) {
    // The template's y of -90 below the dropdown's bottom edge at 400 puts it at 310 to 400 on the
    // screen. Its one item is the pattern for the rows, and the template is made inactive so that
    // it does not show itself. What later chunks need is left in globals: choice, captionText and
    // list.
    Script(R"lua(
        local go, image, dropdown = UI.rect("Choice", root, 300, 400, 200, 30, Image.__id, Dropdown.__id)
        dropdown.targetGraphic = image
        local _, caption = UI.rect("Label", go, 0, 0, 200, 30, Text.__id)
        local template = UI.rect("Template", go, 0, -90, 200, 90, Image.__id)
        local viewport = UI.rect("Viewport", template, 0, 0, 200, 90, Image.__id, RectMask2D.__id)
        local content = UI.rect("Content", viewport, 0, 0, 200, 90)
        local item, back, toggle = UI.rect("Item", content, 0, 60, 200, 30, Image.__id, Toggle.__id)
        toggle.targetGraphic = back
        local _, itemLabel = UI.rect("Item Label", item, 0, 0, 200, 30, Text.__id)
        dropdown.captionText = caption
        dropdown.template = template.transform
        dropdown.itemText = itemLabel
        template:SetActive(false)
        local options = List.New(Dropdown_OptionData.__id)
        for _, name in ipairs({"Red", "Green", "Blue"}) do options:Add(Dropdown_OptionData.New(name)) end
        dropdown:AddOptions(options)
        dropdown.alphaFadeSpeed = 0.1
        assert(caption.text == "Red")
        choice, captionText = dropdown, caption
        function list() return GameObject.Find("UIRoot/Choice/Dropdown List") end
    )lua");
    std::vector<int> heard;
    Engine::GameObject::Find("UIRoot/Choice")
        ->GetComponent<Engine::Dropdown>()
        ->get_onValueChanged()
        ->AddListener([&](int value) { heard.push_back(value); });

    Tap({400, 415});
    Script(R"lua(
        local shown = list()
        assert(shown ~= nil, "the tap opens the list")
        local items = shown.transform:Find("Viewport/Content")
        for i, name in ipairs({"Red", "Green", "Blue"}) do
            local item = items:Find("Item " .. (i - 1) .. ": " .. name)
            assert(item ~= nil, name)
            assert(item:Find("Item Label"):GetComponent(Text.__id).text == name)
            assert(item:GetComponent(Toggle.__id).isOn == (i == 1), "only the current option is on")
        end
        assert(not items:Find("Item").gameObject.activeSelf, "the item template stays hidden")
        assert(GameObject.Find("UIRoot/Blocker") ~= nil)
        alphas = {shown:GetComponent(CanvasGroup.__id).alpha}
    )lua");
    // The list fades in over alphaFadeSpeed (0.1 s, four frames).
    for (int i = 0; i < 4; ++i) {
        Frames();
        Script("alphas[#alphas + 1] = list():GetComponent(CanvasGroup.__id).alpha");
    }
    // There are five samples, one from the opening and four from the frames after it. Each has to
    // be higher than the last, so a list that turned opaque before the fourth frame would fail.
    Script(R"lua(
        for i = 2, #alphas do assert(alphas[i] > alphas[i - 1], "rising: " .. table.concat(alphas, " ")) end
        assert(alphas[#alphas] == 1, "opaque after the fade: " .. table.concat(alphas, " "))
    )lua");

    // Rows of 30 go down from 400: "Red" is at 370 to 400, "Green" at 340 to 370 and "Blue" at 310
    // to 340, so 325 is the middle of "Blue".
    Tap({400, 325}); // "Blue", the third row below the dropdown
    Script(R"lua(
        assert(choice.value == 2 and captionText.text == "Blue")
        assert(GameObject.Find("UIRoot/Blocker") == nil, "the blocker goes at once")
    )lua");
    // Fading out takes four frames as well; the fifth leaves room for the list's removal.
    Frames(5);
    Script("assert(list() == nil, 'the list goes once faded out')");
    EXPECT_EQ(heard, (std::vector<int>{2}));

    // Escape on the opened dropdown, a tap beside the list, and Hide each close it without a choice.
    Tap({400, 415});
    Key(KeyCode::Escape);
    Frames(5);
    Script("assert(list() == nil, 'Escape closes the list')");
    Tap({400, 415});
    Tap({700, 100});
    Frames(5);
    Script("assert(list() == nil, 'a tap outside closes the list')");
    Tap({400, 415});
    // The list has to be seen open first, or Hide on a list that never opened would pass without
    // showing anything.
    Script("assert(list() ~= nil); choice:Hide()");
    Frames(5);
    Script("assert(list() == nil and choice.value == 2 and captionText.text == 'Blue')");
    // The vector has been collecting since before the first tap, so a single entry shows that the
    // three closings told the listener nothing.
    EXPECT_EQ(heard, (std::vector<int>{2}));
}

TEST_F(UiPlayerTest, TheMouseWheelScrollsTheViewUnderIt) {
    // The content is 300 high in a view of 100 and is placed by its bottom edge, so its y runs
    // from -200, with its top in view, to 0, with its bottom in view. Clamped movement without
    // inertia makes each turn of the wheel final within its frame.
    Script(R"lua(
        local view, _, _, scroll = UI.rect("View", root, 100, 100, 200, 100, Image.__id, RectMask2D.__id, ScrollRect.__id)
        content = UI.rect("Content", view, 0, -200, 200, 300, Image.__id)
        scroll.content = content.transform
        scroll.horizontal = false
        scroll.inertia = false
        scroll.movementType = ScrollRect_MovementType.Clamped
        scroll.scrollSensitivity = 20
        scrollView = scroll
    )lua");
    Frames();
    struct Case {
        Vector2 at;
        float wheel;
        float contentY; // where the content's bottom is after the turn
    };
    // Each case starts where the last one left the content, so their order matters: -200 + 1 * 20
    // = -180, then -180 + 2 * 20 = -140. The last turn would reach -140 - 5 * 20 = -240 and is
    // held at -200.
    const Case cases[] = {
        {{200, 150}, -1, -180}, // down the list: the content moves up by the sensitivity
        {{200, 150}, -2, -140},
        {{700, 500}, -1, -140}, // beside the view, nothing scrolls
        {{200, 150}, 5, -200},  // clamped at the top of the content
    };
    for (const auto& c : cases) {
        Engine::Input::SetMousePosition({c.at.x, c.at.y, 0});
        Engine::Input::SetMouseScrollDelta({0, c.wheel});
        Frames();
        // The normalised position is 1 at the top and 0 at the bottom; at y = -140 it is 60 / -200
        // + 1 = 0.7.
        Script("contentY = " + std::to_string(c.contentY) + R"lua(
            local y = content.transform.anchoredPosition.y
            assert(UI.near(y, contentY), "content at " .. y .. ", expected " .. contentY)
            assert(UI.near(scrollView.verticalNormalizedPosition, (y + 200) / -200 + 1), "normalised")
        )lua");
    }
}

TEST_F(UiPlayerTest, ArrowsMoveTheSelectionAndEnterSubmitsIt) {
    Script(R"lua(
        UI.button("A", root, 100, 300, 100, 50)
        UI.button("B", root, 400, 300, 100, 50)
        UI.button("C", root, 100, 100, 100, 50)
        -- The input module's first frame selects it.
        EventSystem.current.firstSelectedGameObject = GameObject.Find("UIRoot/A")
    )lua");
    Frames();
    Script("assert(EventSystem.current.currentSelectedGameObject.name == 'A')");
    struct Step {
        KeyCode key;
        bool navigation;
        const char* selected;
        int clicksOfA;
    };
    // The steps run on from one another, and clicksOfA is the running total, not the clicks of one
    // step. With navigation off, the arrow does not move the selection and Return does not click;
    // the last Return shows that switching it on again is enough.
    const Step steps[] = {
        {KeyCode::RightArrow, true, "B", 0}, {KeyCode::LeftArrow, true, "A", 0},
        {KeyCode::DownArrow, true, "C", 0},  {KeyCode::UpArrow, true, "A", 0},
        {KeyCode::Return, true, "A", 1},     {KeyCode::RightArrow, false, "A", 1},
        {KeyCode::Return, false, "A", 1},    {KeyCode::Return, true, "A", 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.key));
        Script(std::string("EventSystem.current.sendNavigationEvents = ") +
               (step.navigation ? "true" : "false"));
        Key(step.key);
        Script(std::string("expected, clicks = '") + step.selected + "', " + std::to_string(step.clicksOfA) +
               R"lua(
            local selected = EventSystem.current.currentSelectedGameObject
            assert(selected.name == expected, "selected " .. selected.name .. ", expected " .. expected)
            assert(UI.clicks.A == clicks, "A clicked " .. UI.clicks.A .. " times")
        )lua");
    }

    // Right held from A: B at once, D (right of B) once held past half a second, and no further.
    Script("UI.button('D', root, 700, 300, 50, 50)");
    // The key is set once and stays down over the checks below; the Key helper would release it
    // after a frame, and no repeat would come.
    Engine::Input::SetKey(KeyCode::RightArrow, true);
    struct Held {
        int frames; // frames of 0.025 s since the last check
        const char* selected;
    };
    // The first frame moves to B. After 19 more, 19 * 0.025 = 0.475 s have passed since that move,
    // short of half a second, so B stays; two more make 0.525 s and the repeat goes to D. The last
    // ten find nothing to the right of D.
    for (const Held held : {Held{1, "B"}, Held{19, "B"}, Held{2, "D"}, Held{10, "D"}}) {
        Frames(held.frames);
        Script(std::string("assert(EventSystem.current.currentSelectedGameObject.name == '") + held.selected +
               "', EventSystem.current.currentSelectedGameObject.name)");
    }
}

TEST_F(UiPlayerTest, AFocusedInputFieldTakesTheEditingKeys) {
    Script(R"lua(
        local go, _, field = UI.rect("Name", root, 100, 400, 300, 40, Image.__id, InputField.__id)
        local _, label = UI.rect("Text", go, 0, 0, 300, 40, Text.__id)
        field.textComponent = label
        field.text = "hello"
        name = field
    )lua");
    Tap({150, 420});
    Script("assert(name.isFocused, 'a tap focuses the field')");
    struct Step {
        KeyCode key;
        const char* text;
        int caret;
    };
    // End comes first so that the caret's start does not depend on where the tap fell. At caret 3,
    // Backspace takes the "l" before it, giving "helo" with the caret at 2; Delete then takes the
    // "l" after the caret and leaves it at 2. The 'x' goes in at the caret, which moves on to 1.
    const Step steps[] = {
        {KeyCode::End, "hello", 5},
        {KeyCode::LeftArrow, "hello", 4},
        {KeyCode::LeftArrow, "hello", 3},
        {KeyCode::Backspace, "helo", 2},
        {KeyCode::Delete, "heo", 2},
        {KeyCode::Home, "heo", 0},
        {static_cast<KeyCode>('x'), "xheo", 1},
        {KeyCode::RightArrow, "xheo", 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.key));
        Key(step.key);
        Script(std::string("text, caret = '") + step.text + "', " + std::to_string(step.caret) + R"lua(
            assert(name.text == text, "text '" .. name.text .. "', expected '" .. text .. "'")
            assert(name.caretPosition == caret, "caret " .. name.caretPosition .. ", expected " .. caret)
            assert(EventSystem.current.currentSelectedGameObject.name == "Name", "the arrows stay in the field")
        )lua");
    }
    // Escape gives the text back as it was when the edit began, and ends the edit.
    Key(KeyCode::Escape);
    Script("assert(name.text == 'hello' and not name.isFocused and name.wasCanceled)");
}

TEST_F(UiPlayerTest, ACanvasGroupLocksItsControlsOrLetsTapsThrough) {
    struct Case {
        const char* name;
        bool interactable;
        bool blocksRaycasts;
        int front;
        int back;
    };
    const Case cases[] = {
        {"open", true, true, 1, 0},
        {"locked", false, true, 0, 0}, // the front is hit but does not act, and hides the back
        {"see-through", true, false, 0, 1},
    };
    // The back button and the panel cover the same rectangle, and the panel is made later and lies
    // in front. One tap at one point can therefore tell which of the two took it.
    Script(R"lua(
        UI.button("Back", root, 100, 100, 200, 100)
        local panel, group = UI.rect("Panel", root, 100, 100, 200, 100, CanvasGroup.__id)
        local _, button, image = UI.button("Front", panel, 0, 0, 200, 100)
        front, frontImage, panelGroup = button, image, group
    )lua");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Script(std::string("UI.clicks.Front, UI.clicks.Back = 0, 0\n") +
               "panelGroup.interactable = " + (c.interactable ? "true" : "false") + "\n" +
               "panelGroup.blocksRaycasts = " + (c.blocksRaycasts ? "true" : "false"));
        // Fading takes four frames; reading the colour sooner would catch it between two tints.
        // The alpha expected while locked, 0.5019608, is 128 / 255.
        Frames(5); // past the tint's fade
        Script(std::string("interactable = ") + (c.interactable ? "true" : "false") + R"lua(
            assert(front:IsInteractable() == interactable)
            -- the disabled tint (0.784, 0.784, 0.784, 0.502) while the group locks the button
            assert(UI.near(frontImage.color.a, interactable and 1 or 0.5019608), tostring(frontImage.color))
        )lua");
        Tap({150, 150});
        Frames(5);
        Script("wantFront, wantBack = " + std::to_string(c.front) + ", " + std::to_string(c.back) + R"lua(
            assert(UI.clicks.Front == wantFront and UI.clicks.Back == wantBack,
                "front " .. UI.clicks.Front .. ", back " .. UI.clicks.Back)
        )lua");
    }
}

TEST_F(UiPlayerTest, TheColourTintFollowsThePointerOverTheFade) {
    Script(R"lua(
        local _, button, image = UI.button("Tinted", root, 100, 100, 200, 100)
        tinted, tint = button, image
        reds = {}
        function record() reds[#reds + 1] = tint.color.r end
    )lua");
    // Normal is white; highlighted and selected are 245/255, pressed 200/255, each reached over 0.1 s.
    const float highlighted = 245.0f / 255, pressed = 200.0f / 255;
    struct Phase {
        const char* what;
        bool over;
        bool button;
        float from;
        float to;
    };
    const Phase phases[] = {
        {"hovered", true, false, 1, highlighted},
        {"pressed", true, true, highlighted, pressed},
        {"released, so selected", true, false, pressed, highlighted},
    };
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.what);
        Engine::Input::SetMousePosition(phase.over ? Engine::Vector3(150, 150, 0)
                                                   : Engine::Vector3(700, 500, 0));
        Engine::Input::SetMouseButton(0, phase.button);
        Script("reds = {}");
        // The script looks for the first frame whose red differs from the start and counts four
        // steps from there, so the six frames allow the fade to begin a little late. For
        // "pressed", red goes from 0.961 to 0.784 in steps of 0.044: 0.917, 0.873, 0.828, 0.784.
        for (int frame = 0; frame < 6; ++frame) {
            Frames();
            Script("record()");
        }
        // Each frame of the fade is a quarter of the way (0.025 s of 0.1 s) from where it began.
        Script("from, to = " + std::to_string(phase.from) + ", " + std::to_string(phase.to) + R"lua(
            local steps = {}
            for k = 1, 4 do steps[k] = from + (to - from) * k / 4 end
            local start
            for i, red in ipairs(reds) do if start == nil and not UI.near(red, from, 1e-3) then start = i end end
            assert(start ~= nil, "the tint changes: " .. table.concat(reds, " "))
            for k = 1, 4 do
                local red = reds[start + k - 1] or reds[#reds]
                assert(UI.near(red, steps[k], 1e-3), "step " .. k .. ": " .. table.concat(reds, " "))
            end
            assert(UI.near(reds[#reds], to, 1e-5))
        )lua");
    }
    // Not interactable: the disabled colour at once once its fade is done.
    Script("tinted.interactable = false");
    // The pointer is still over the button, so this also shows that the disabled colour goes
    // before the highlighted one.
    Frames(5);
    Script("assert(UI.near(tint.color.r, 200 / 255, 1e-5) and UI.near(tint.color.a, 128 / 255, 1e-3))");
}

TEST_F(UiPlayerTest, TheTintKeepsTheGraphicsOwnColour) {
    Script(R"lua(
        local _, button, image = UI.button("Red", root, 100, 100, 200, 100)
        image.color = Color(1, 0.5, 0, 1)
        red, redImage = button, image
    )lua");
    // Under the pointer: the own colour times the highlighted 245/255; away and disabled: times the
    // disabled colour; enabled again: its own colour back.
    Engine::Input::SetMousePosition({150, 150, 0});
    // Green shows the product: 0.5 * 245 / 255 is about 0.480, while a tint that replaced the
    // colour would give 0.961.
    Frames(6);
    Script(R"lua(
        local c, k = redImage.color, 245 / 255
        assert(UI.near(c.r, k) and UI.near(c.g, 0.5 * k) and c.b == 0 and c.a == 1, tostring(c))
        red.interactable = false
    )lua");
    // The pointer has to leave before the button is enabled again, or the highlighted tint would
    // still be on it at the last check.
    Engine::Input::SetMousePosition({700, 500, 0});
    Frames(6);
    Script(R"lua(
        local c, k = redImage.color, 200 / 255
        assert(UI.near(c.r, k) and UI.near(c.g, 0.5 * k) and UI.near(c.a, 128 / 255, 1e-3), tostring(c))
        red.interactable = true
    )lua");
    Frames(6);
    // The comparison is exact, so the graphic's own colour has to be kept apart from the tint;
    // dividing the tint out again could leave a rounding error.
    Script("assert(redImage.color == Color(1, 0.5, 0, 1), tostring(redImage.color))");
}

TEST_F(UiPlayerTest, AToggleGraphicShowsTheStateAsSoonAsItIsAssigned) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // An alpha of 0.5 is neither of the expected results, so assigning the graphic must be
        // what makes it 0 or 1. No frame runs between the assignment and the check, so a change
        // that came by fading would fail.
        Script(std::string("on = ") + (on ? "true" : "false") + R"lua(
            local _, toggle, check = UI.rect("Toggle", root, 100, 100, 20, 20, Toggle.__id, Image.__id)
            toggle.isOn = on
            check.color = Color(1, 1, 1, 0.5)
            toggle.graphic = check
            assert(check.color.a == (on and 1 or 0), "alpha " .. check.color.a)
            GameObject.Destroy(toggle.gameObject)
        )lua");
        Frames();
    }
}

TEST_F(UiPlayerTest, ALiftedFingerCountsAsOverTheUiForItsReleaseFrame) {
    Script("UI.button('Ok', root, 100, 100, 200, 100)");
    struct Step {
        Vector2 at;
        Engine::TouchPhase phase;
        bool over;
    };
    const Step steps[] = {
        {{150, 150}, Engine::TouchPhase::Began, true},     {{150, 150}, Engine::TouchPhase::Ended, true},
        {{150, 150}, Engine::TouchPhase::Canceled, false}, // no finger in the frame after: a fresh one
        {{600, 500}, Engine::TouchPhase::Began, false},    {{600, 500}, Engine::TouchPhase::Ended, false},
    };
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(index++);
        // The trace line has already raised index, so 3 means the third row. That row injects no
        // touch: a frame runs without one, and its place and phase are not used.
        if (index == 3) {
            Frames(); // the frame after the release: nothing is down
            Script("assert(EventSystem.current:IsPointerOverGameObject(0) == false)");
            continue;
        }
        Finger(step.at, step.phase);
        Script(std::string("assert(EventSystem.current:IsPointerOverGameObject(0) == ") +
               (step.over ? "true" : "false") + ")");
    }
}

// A scroll view with a vertical bar on its right (20 wide) beside a masked viewport, from a template as a
// game's bundle brings it.
nlohmann::json ScrollViewTemplate(int visibility, float spacing, float contentHeight) {
    // Sizes are relative to the anchors: with anchors from (0, 0) to (1, 1) the size is added to
    // the parent's, so the viewport's -20 makes it 220 - 20 = 200 wide and leaves the bar its 20.
    auto rect = [](std::vector<float> anchorMin, std::vector<float> anchorMax, std::vector<float> pivot,
                   std::vector<float> position, std::vector<float> size) {
        return nlohmann::json{{"type", "RectTransform"},      {"anchorMin", anchorMin},
                              {"anchorMax", anchorMax},       {"pivot", pivot},
                              {"anchoredPosition", position}, {"sizeDelta", size}};
    };
    nlohmann::json image = {{"type", "Image"}};
    // References are a path from the template's root, then # and the type, in nested parts too:
    // the bar names its handle "Scrollbar/Handle". The content hangs from the viewport's top left
    // corner, so its y is 0 at the top and grows as the view scrolls down. nlohmann reads braces
    // as an object when every element is a pair led by a string and as an array otherwise, so one
    // pair of braces more or less changes the shape.
    return {
        {"name", "View"},
        {"components",
         {rect({0, 0}, {0, 0}, {0, 0}, {100, 100}, {220, 100}),
          {{"type", "ScrollRect"},
           {"content", "Viewport/Content#RectTransform"},
           {"viewport", "Viewport#RectTransform"},
           {"verticalScrollbar", "Scrollbar#Scrollbar"},
           {"horizontal", false},
           {"inertia", false},
           {"movementType", 2},
           {"verticalScrollbarVisibility", visibility},
           {"verticalScrollbarSpacing", spacing}}}},
        {"children",
         {{{"name", "Viewport"},
           {"components", {rect({0, 0}, {1, 1}, {0, 1}, {0, 0}, {-20, 0}), image, {{"type", "RectMask2D"}}}},
           {"children",
            {{{"name", "Content"},
              {"components", {rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {200, contentHeight}), image}}}}}},
          {{"name", "Scrollbar"},
           {"components",
            {rect({1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {20, 0}),
             image,
             {{"type", "Scrollbar"}, {"handleRect", "Scrollbar/Handle#RectTransform"}, {"direction", 2}}}},
           {"children",
            {{{"name", "Handle"},
              {"components", {rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), image}}}}}}}}};
}

// The scroll view made from its template, under "UIRoot" with its bottom left at (100, 100).
void PlaceScrollView(int visibility, float spacing, float contentHeight) {
    auto view = Engine::TemplateFormat::Instantiate(ScrollViewTemplate(visibility, spacing, contentHeight));
    view->get_transform()->SetParent(Engine::GameObject::Find("UIRoot")->get_transform(), false);
    // The cast is not checked at run time; it holds because the template gives its root a
    // RectTransform.
    std::static_pointer_cast<Engine::RectTransform>(view->get_transform())->set_anchoredPosition({100, 100});
}

TEST_F(UiPlayerTest, TheScrollbarAndTheContentMoveEachOther) {
    PlaceScrollView(0, 0, 400);
    Frames();
    Script(R"lua(
        scroll = GameObject.Find("UIRoot/View"):GetComponent(ScrollRect.__id)
        content = scroll.content
        handle = GameObject.Find("UIRoot/View/Scrollbar/Handle").transform
        -- 100 of 400 in view: the handle is a quarter of the bar, at the top.
        assert(UI.near(handle.anchorMin.y, 0.75) and UI.near(handle.anchorMax.y, 1), tostring(handle.anchorMin))
    )lua");
    // The handle (x 300..320, y 175..200 on the screen) dragged down by half its room (75 of the bar's 100):
    // the view shows the middle, the content 150 up from the top.
    Drag({310, 187.5f}, {310, 150}, 3);
    Frames();
    // The content can go 400 - 100 = 300, so a value of 0.5 puts it at (1 - 0.5) * 300 = 150. The
    // handle's lower edge is the value times the bar's free 0.75, here 0.375.
    Script(R"lua(
        assert(UI.near(scroll.verticalNormalizedPosition, 0.5, 1e-3), scroll.verticalNormalizedPosition)
        assert(UI.near(content.anchoredPosition.y, 150, 1e-2), tostring(content.anchoredPosition))
        assert(UI.near(handle.anchorMin.y, 0.375, 1e-3), tostring(handle.anchorMin))
    )lua");
    // The content dragged down by 60 in steps of 20: the first step lifts the drag threshold and starts
    // the drag, the other 40 move the content, to 110 of the 300 it can go: the bar at 1 - 110/300.
    Drag({200, 150}, {200, 90}, 3);
    Frames();
    // The value is about 0.633 and the handle's lower edge 0.633 * 0.75 = 0.475, which is 147.5 on
    // the screen; the tap below relies on that.
    Script(R"lua(
        assert(UI.near(content.anchoredPosition.y, 110, 1e-2), tostring(content.anchoredPosition))
        local value = 1 - 110 / 300
        assert(UI.near(scroll.verticalNormalizedPosition, value, 1e-3))
        assert(UI.near(handle.anchorMin.y, value * 0.75, 1e-3), tostring(handle.anchorMin))
    )lua");
    // A tap on the bar below the handle (now at 147.5..172.5) pages down by the handle's size, 0.25.
    Tap({310, 110});
    Frames();
    // 0.633 - 0.25 is about 0.383, which puts the content at 0.617 * 300 = 185.
    Script(R"lua(
        local value = 1 - 110 / 300 - 0.25
        assert(UI.near(scroll.verticalNormalizedPosition, value, 1e-3), scroll.verticalNormalizedPosition)
        assert(UI.near(content.anchoredPosition.y, (1 - value) * 300, 1e-2), tostring(content.anchoredPosition))
    )lua");
}

TEST_F(UiPlayerTest, ScrollbarsShowAndMakeRoomByTheirVisibility) {
    // Content 80 high fits the view of 100, and 400 does not. Only visibility 2 resizes the
    // viewport: to the full 220 with the bar hidden, and to 220 - 20 - 5 = 195 with it shown.
    // Under visibility 1 a hidden bar leaves its room empty, at 200.
    struct Case {
        const char* name;
        int visibility;
        float contentHeight;
        bool barShown;
        float viewportWidth;
    };
    // The view is 220 wide, the bar 20, the spacing 5; the viewport starts 200 wide.
    const Case cases[] = {
        {"permanent, nothing to scroll", 0, 80, true, 200},
        {"auto hide, nothing to scroll", 1, 80, false, 200},
        {"auto hide, content to scroll", 1, 400, true, 200},
        {"expanding, nothing to scroll", 2, 80, false, 220},
        {"expanding, content to scroll", 2, 400, true, 195},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceScrollView(c.visibility, 5, c.contentHeight);
        Frames();
        // The view is destroyed immediately because the next round places another "View" with no
        // frame between, and Find must not meet the old one.
        Script(std::string("shown, width = ") + (c.barShown ? "true" : "false") + ", " +
               std::to_string(c.viewportWidth) + R"lua(
            local view = GameObject.Find("UIRoot/View")
            local bar = view.transform:Find("Scrollbar").gameObject
            local viewport = view:GetComponent(ScrollRect.__id).viewport
            assert(bar.activeSelf == shown, "bar shown: " .. tostring(bar.activeSelf))
            assert(UI.near(viewport.rect.width, width), "viewport " .. viewport.rect.width)
            GameObject.DestroyImmediate(view)
        )lua");
    }
}

} // namespace
