/*
 * Tests how InputField behaves for scripts and for the engine's own input. The fixture registers a
 * helper class that lets scripts run frames, inject typed text and give a field its label and
 * placeholder. The first six tests hand over to script files, which hold the assertions; the rest
 * drive a field from C++. Injected text reaches a focused field when a frame runs, so the usual
 * order is MakeField, settings, Focus, Type, then the checks. Keys can also go straight to the
 * field as events, with no frame.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Services/Event.h"
#include "Engine/Services/Input.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using BindingTest::BindingFixture;
using Engine::InputField;

namespace {

// A graphic kind no class binds.
class Swatch : public Engine::Graphic {
    ORRIN_OBJECT_TYPE(Swatch)
};

// What the scripts need besides the bindings: frames, typed text, and a label and placeholder on a field,
// looked at without the text classes' own bindings.
class FieldRig : public Runtime::Object {
    ORRIN_OBJECT_TYPE(FieldRig)
};
// Shared by all tests of this file, since SetUp registers the class again for each one. The
// unnamed namespace keeps it apart from variables of the same name in other test files.
int32_t rigId = -1;

// Puts each text on a game object of its own, not beneath the field; the field knows it only
// through the setter it is then passed to.
std::shared_ptr<Engine::Text> AddText(const std::string& name) {
    return Engine::GameObject::Create(name)->AddComponent<Engine::Text>();
}

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Swatch, "Swatch", Engine::Graphic)
ORRIN_DEFINE_OBJECT_TYPE(FieldRig, "FieldRig", Runtime::Object)

class InputFieldBindingsTest : public BindingFixture {
protected:
    // Runs before each test, base fixture first. Swatch is registered as a component type but gets
    // no script class, so a script can give a field a placeholder whose kind has no binding. In
    // the helper class, Type only injects text: the script must call Frame before it looks for the
    // result.
    void SetUp() override {
        BindingFixture::SetUp();
        Engine::ComponentTypes::Register<Swatch>();
        Core::Binder::Class<FieldRig>("FieldRig", "Object", rigId)
            .StaticFunction("Frame", [] { Engine::Application::RunFrame(0.02f); })
            .StaticFunction("Type", [](std::string text) { Engine::Input::InjectText(text); })
            .StaticFunction("Dress",
                            [](InputField& field) {
                                field.set_textComponent(AddText("label"));
                                field.set_placeholder(AddText("placeholder"));
                            })
            .StaticFunction("Swatch",
                            [](InputField& field) {
                                field.set_placeholder(
                                    Engine::GameObject::Create("swatch")->AddComponent<Swatch>());
                            })
            .StaticFunction(
                "Label",
                [](InputField& field) { return Runtime::CheckNotNull(field.get_textComponent()).get_text(); })
            .StaticFunction("PlaceholderShown",
                            [](InputField& field) {
                                // Goes through the engine object and returns a plain boolean, so
                                // the script needs no binding for the placeholder's class.
                                return Runtime::CheckNotNull(field.get_placeholder()).get_enabled();
                            })
            .End();
    }

    // A field on an active object, found by the engine's frame loop.
    static std::shared_ptr<InputField> MakeField() {
        // Each call adds another object named "field" to the scene, so a test that makes several
        // in a loop deactivates one before it makes the next.
        return Engine::GameObject::Create("field")->AddComponent<InputField>();
    }
    // Unlike the script helper of the same name, this also runs the frame in which the focused
    // field takes the text, so the result can be checked right after the call.
    static void Type(const std::string& text) {
        Engine::Input::InjectText(text);
        Engine::Application::RunFrame(0.02f);
    }
    // Activation is only a request until the field's next update, hence the frame before the
    // check. ASSERT_TRUE needs a void function, and on failure it leaves this helper, not the test
    // that called it. Focusing also selects the whole text, so a test that wants a caret must
    // place it afterwards.
    static void Focus(InputField& field) {
        field.ActivateInputField();
        Engine::Application::RunFrame(0.02f);
        ASSERT_TRUE(field.get_isFocused());
    }
};

TEST_F(InputFieldBindingsTest, EveryMemberIsRegisteredWithItsAccess) {
    ScriptFile("inputfield_entries");
}

TEST_F(InputFieldBindingsTest, EnumerationsHaveTheirMembersInOrder) {
    ScriptFile("inputfield_enums");
}

TEST_F(InputFieldBindingsTest, ScriptValidatorUpperCasesAndRefusesTypedCharacters) {
    ScriptFile("inputfield_validator");
}

TEST_F(InputFieldBindingsTest, TextCaretSelectionAndKindsFromScripts) {
    ScriptFile("inputfield_text");
}

TEST_F(InputFieldBindingsTest, FocusTypingAndEventsFromScripts) {
    ScriptFile("inputfield_focus");
}

TEST_F(InputFieldBindingsTest, ArgumentChecksAndFailures) {
    ScriptFile("inputfield_failures");
}

// The built-in validation of each kind, character by character as typed at the end of the text.
TEST_F(InputFieldBindingsTest, BuiltInValidationOfTypedText) {
    struct Case {
        InputField::ContentType content;
        std::string typed;
        std::string expected;
    };
    // The integer kind keeps the leading minus of "-12-3.4x" and drops the second minus, the point
    // and the x, which leaves "-1234". The decimal kind keeps the first point and drops the later
    // one and the comma. The name kind drops leading spaces, keeps one space of two, and sets each
    // letter's case by its place in the word. The email kind keeps one of two adjoining dots, one
    // @ and no space.
    const std::vector<Case> cases = {
        {InputField::ContentType::Standard, "a-1.b c", "a-1.b c"},
        {InputField::ContentType::IntegerNumber, "-12-3.4x", "-1234"},
        {InputField::ContentType::DecimalNumber, "-1.5.2,7", "-1.527"},
        {InputField::ContentType::Alphanumeric, "ab_1 C!", "ab1C"},
        {InputField::ContentType::Name, "  jOHN  smith", "John Smith"},
        {InputField::ContentType::EmailAddress, "a..b@@c.d e", "a.b@c.de"},
        {InputField::ContentType::Pin, "12a3", "123"},
    };
    for (const Case& c : cases) {
        auto field = MakeField();
        field->set_contentType(c.content);
        Focus(*field);
        Type(c.typed);
        EXPECT_EQ(field->get_text(), c.expected) << "content " << static_cast<int>(c.content);
        // Typed text goes into input shared by the whole engine. This field is still focused here,
        // so left active it could take the next case's characters as well.
        field->get_gameObject()->SetActive(false);
    }
}

TEST_F(InputFieldBindingsTest, EnterSubmitsOrBreaksTheLineByLineType) {
    struct Case {
        InputField::LineType lineType;
        std::string expectedText;
        int submits;
        bool focusedAfter;
    };
    // The same input, "ab", a line break and "cd", goes to each line type. The first two submit
    // "ab" at the break and lose focus, so "cd" never arrives. The last one keeps the break as
    // text, submits nothing and stays focused.
    const std::vector<Case> cases = {
        {InputField::LineType::SingleLine, "ab", 1, false},
        {InputField::LineType::MultiLineSubmit, "ab", 1, false},
        {InputField::LineType::MultiLineNewline, "ab\ncd", 0, true},
    };
    for (const Case& c : cases) {
        auto field = MakeField();
        field->set_lineType(c.lineType);
        std::vector<std::string> submitted;
        field->get_onSubmit()->AddListener([&](const std::string& text) { submitted.push_back(text); });
        Focus(*field);
        // The break and what follows it must arrive in one frame: only then does the test show
        // that a submit drops the remainder of that frame's text.
        Type("ab\ncd");
        EXPECT_EQ(field->get_text(), c.expectedText) << static_cast<int>(c.lineType);
        EXPECT_EQ(static_cast<int>(submitted.size()), c.submits);
        if (c.submits > 0) {
            EXPECT_EQ(submitted.front(), "ab") << "the rest of the frame's text is not typed after the end";
        }
        EXPECT_EQ(field->get_isFocused(), c.focusedAfter);
        field->get_gameObject()->SetActive(false);
    }
}

TEST_F(InputFieldBindingsTest, EscapeCancelsTheEditAndRestoresTheText) {
    auto field = MakeField();
    field->set_text("keep");
    std::vector<std::string> changes;
    std::vector<std::string> submits;
    // The listeners are added after the text is set to "keep", so the recorded changes begin with
    // the edit itself.
    field->get_onValueChanged()->AddListener([&](const std::string& text) { changes.push_back(text); });
    field->get_onSubmit()->AddListener([&](const std::string& text) { submits.push_back(text); });
    Focus(*field);
    EXPECT_EQ(field->get_selectionAnchorPosition(), 0) << "the edit starts with all selected";
    EXPECT_EQ(field->get_selectionFocusPosition(), 4);
    Type("x");
    EXPECT_EQ(field->get_text(), "x") << "the typed character replaces the selection";
    auto escape = Engine::Event::KeyboardEvent("escape");
    field->ProcessEvent(*escape);
    EXPECT_EQ(escape->get_type(), Engine::EventType::Used);
    EXPECT_FALSE(field->get_isFocused());
    EXPECT_TRUE(field->get_wasCanceled());
    EXPECT_EQ(field->get_text(), "keep");
    // Cancelling reports the restored text as a change of its own, after the typed "x", but raises
    // no submit.
    EXPECT_EQ(changes, (std::vector<std::string>{"x", "keep"}));
    EXPECT_TRUE(submits.empty());
}

TEST_F(InputFieldBindingsTest, KeyEventsEditAtTheCaret) {
    auto field = MakeField();
    field->set_text("abcd");
    Focus(*field);
    // Must follow Focus, which selects everything: without a caret set here, the first backspace
    // would delete the whole text.
    field->set_caretPosition(2);
    // From "abcd" with the caret at 2, backspace gives "acd" with the caret at 1, delete gives
    // "ad", and x gives "axd" with the caret at 2. Left moves the caret to 1, and right with shift
    // then selects from 1 to 2.
    for (const char* key : {"backspace", "delete", "x", "left", "#right"}) {
        auto e = Engine::Event::KeyboardEvent(key);
        field->ProcessEvent(*e);
    }
    EXPECT_EQ(field->get_text(), "axd");
    EXPECT_EQ(field->get_selectionAnchorPosition(), 1);
    EXPECT_EQ(field->get_selectionFocusPosition(), 2) << "shift extends the selection";
    // Queued instead of passed to ProcessEvent, because OnUpdateSelected fetches its events from
    // the queue. It marks the event data as used once it has handled the key.
    Engine::Event::QueueEvent(*Engine::Event::KeyboardEvent("return"));
    auto data = std::make_shared<Engine::BaseEventData>(nullptr);
    field->OnUpdateSelected(data);
    EXPECT_TRUE(data->get_used());
    EXPECT_FALSE(field->get_isFocused()) << "Enter from the queued events ends a single-line edit";
}

TEST_F(InputFieldBindingsTest, SelectionByTheEventSystemActivatesAndDeselectionEnds) {
    auto system = Engine::GameObject::Create("events")->AddComponent<Engine::EventSystem>();
    auto field = MakeField();
    system->SetSelectedGameObject(field->get_gameObject());
    EXPECT_FALSE(field->get_isFocused()) << "the focus comes with the field's next update";
    Engine::Application::RunFrame(0.02f);
    EXPECT_TRUE(field->get_isFocused());
    system->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->get_isFocused());

    // The field was deselected just above, so selecting it again is a fresh selection; with the
    // setting off, even a full frame brings no focus.
    field->set_shouldActivateOnSelect(false);
    system->SetSelectedGameObject(field->get_gameObject());
    Engine::Application::RunFrame(0.02f);
    EXPECT_FALSE(field->get_isFocused());
}

TEST_F(InputFieldBindingsTest, ReadOnlyAndUninteractableFieldsTakeNoText) {
    auto field = MakeField();
    field->set_readOnly(true);
    // A read-only field can still be focused, and Focus asserts that it is; only the typed text is
    // refused.
    Focus(*field);
    Type("abc");
    EXPECT_EQ(field->get_text(), "");

    auto other = MakeField();
    other->set_interactable(false);
    other->ActivateInputField();
    Engine::Application::RunFrame(0.02f);
    EXPECT_FALSE(other->get_isFocused());
}

TEST_F(InputFieldBindingsTest, CharacterLimitRefusesInputAndCutsSetText) {
    auto field = MakeField();
    field->set_characterLimit(3);
    field->set_text("abcdef");
    EXPECT_EQ(field->get_text(), "abc");
    Focus(*field);
    // Drops the selection that focusing made and puts the caret at the end. Otherwise "xy" would
    // replace the selected "abc" and fit within the limit of 3.
    field->MoveTextEnd(false);
    Type("xy");
    EXPECT_EQ(field->get_text(), "abc");
    // A negative limit is stored as 0.
    field->set_characterLimit(-2);
    EXPECT_EQ(field->get_characterLimit(), 0);
}

TEST_F(InputFieldBindingsTest, LabelShowsTheTextAndPasswordsAsAsterisks) {
    auto field = MakeField();
    auto label = AddText("label");
    auto placeholder = AddText("placeholder");
    field->set_textComponent(label);
    field->set_placeholder(placeholder);
    EXPECT_TRUE(placeholder->get_enabled());
    field->set_text("héllo");
    EXPECT_EQ(label->get_text(), "héllo");
    EXPECT_FALSE(placeholder->get_enabled());
    field->set_contentType(InputField::ContentType::Password);
    // The é takes two bytes in UTF-8, so "héllo" is six bytes but five characters; five asterisks
    // show that characters are counted.
    EXPECT_EQ(label->get_text(), "*****") << "one asterisk per character";
    field->set_asteriskChar(u'#');
    EXPECT_EQ(label->get_text(), "#####");
    EXPECT_EQ(field->get_lineType(), InputField::LineType::SingleLine);
    // Changing the input type by itself moves the content type from Password to Custom, and the
    // label shows the real text again.
    field->set_inputType(InputField::InputType::Standard);
    EXPECT_EQ(field->get_contentType(), InputField::ContentType::Custom);
    EXPECT_EQ(label->get_text(), "héllo");
}
