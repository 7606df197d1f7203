/*
 * Tests the script bindings of QuillInputField, with all assertions on its behaviour made in
 * script files. For each test the fixture registers the glyph measures and a helper class, then
 * builds an event system and a canvas as large as the screen. The helpers set the mouse state and
 * run a frame, so a pointer action passes through the input module and raycaster to the field. The
 * last two tests first load a shared script that builds fields on that canvas.
 */
#include "BindingFixture.h"
#include "GlyphsForScripts.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/QuillInputField.h"
#include "Engine/UI/QuillText.h"
#include "Engine/UI/StandaloneInputModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using BindingTest::BindingFixture;
using Engine::QuillInputField;

namespace {

// What the scripts need besides the bindings: frames, typed text, the mouse as a player moves it, and the
// field's line kind, which scripts cannot set.
class QuillRig : public Runtime::Object {
    ORRIN_OBJECT_TYPE(QuillRig)
};
// Separate from the variable of this name in the other input field tests, as both sit in unnamed
// namespaces.
int32_t rigId = -1;

// A label kind no class binds.
class LooseLabel : public Engine::QuillText {
    ORRIN_OBJECT_TYPE(LooseLabel)
};

void Frame() {
    Engine::Application::RunFrame(0.02f);
}

// Position and button are set before the frame, so that one frame sees both. Press and Move both
// call this with the button held; what sets them apart is whether it was already down in the frame
// before. A click therefore takes two frames at one point, one held and one released.
void Mouse(float x, float y, bool held) {
    Engine::Input::SetMousePosition({x, y, 0});
    Engine::Input::SetMouseButton(0, held);
    Frame();
}

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(QuillRig, "QuillRig", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(LooseLabel, "LooseLabel", Engine::QuillText)

class QuillInputFieldBindingsTest : public BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        // The font metrics and class id behind this call are static locals of an inline function,
        // so repeated registration uses the same ones.
        BindingTest::RegisterGlyphs();
        Core::Binder::Class<QuillRig>("QuillRig", "Object", rigId)
            .StaticFunction("Frame", [] { Frame(); })
            .StaticFunction("Type", [](std::string text) { Engine::Input::InjectText(text); })
            .StaticFunction("Press", [](float x, float y) { Mouse(x, y, true); })
            .StaticFunction("Move", [](float x, float y) { Mouse(x, y, true); })
            .StaticFunction("Release", [](float x, float y) { Mouse(x, y, false); })
            .StaticFunction("Click",
                            [](float x, float y) {
                                Mouse(x, y, true);
                                Mouse(x, y, false);
                            })
            .StaticFunction("MultiLine",
                            [](QuillInputField& field) {
                                field.set_lineType(QuillInputField::LineType::MultiLineNewline);
                            })
            .StaticFunction(
                "LooseLabel",
                [](QuillInputField& field) { field.set_textComponent(std::make_shared<LooseLabel>()); })
            .End();
        // The scene a device starts with: an event system with its input module, and a screen-sized
        // canvas that takes pointer hits.
        Engine::Screen::SetResolution(800, 600, false);
        Engine::GameObject::Create("EventSystem", {&Engine::StandaloneInputModule::StaticType()});
        auto canvas = Engine::GameObject::Create("UIRoot", {&Engine::GraphicRaycaster::StaticType()});
        // The cast is unchecked and relies on the canvas object having a RectTransform.
        auto rect = std::static_pointer_cast<Engine::RectTransform>(canvas->get_transform());
        rect->set_sizeDelta({800, 600});
        // With its centre at (400, 300), the 800 by 600 rectangle runs from (0, 0) to (800, 600),
        // so mouse positions and canvas positions on screen agree.
        rect->set_anchoredPosition({400, 300});
    }

    // Runs a script after the helper that builds fields under "UIRoot" (quill_ui.lua).
    static void UiScript(const std::string& name) { Script(Read("quill_ui") + "\n" + Read(name), name); }
    // Returns the text instead of running it, so that UiScript can join two files into one chunk,
    // where the second sees the local names of the first. A file that can't be opened fails the
    // test but still yields an empty string.
    static std::string Read(const std::string& name) {
        std::ifstream in(std::string(ORRIN_BINDING_SCRIPTS) + "/" + name + ".lua");
        EXPECT_TRUE(in) << name;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(QuillInputFieldBindingsTest, EveryMemberIsRegisteredWithItsAccessAndDefaults) {
    ScriptFile("quill_inputfield_entries");
}

TEST_F(QuillInputFieldBindingsTest, ArgumentChecksAndFailures) {
    ScriptFile("quill_inputfield_failures");
}

TEST_F(QuillInputFieldBindingsTest, EditingCaretAndStringPositionsFromScripts) {
    ScriptFile("quill_inputfield_edit");
}

TEST_F(QuillInputFieldBindingsTest, AClickBetweenTwoCharactersPlacesTheCaretThere) {
    UiScript("quill_inputfield_pointer");
}

TEST_F(QuillInputFieldBindingsTest, ALongTextScrollsToKeepTheCaretInView) {
    UiScript("quill_inputfield_scroll");
}
