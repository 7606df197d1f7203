/*
 * Binds a small set of host classes, an enumeration and a struct to Lua and checks argument tests,
 * overload choice, default arguments, output parameters and error texts. BindTestClasses does the
 * binding after Corlib::Init, anew for each test, because TearDown shuts Corlib down. The scripts
 * then call the bound rows, whose C++ side mostly returns a short text or number that shows which
 * signature ran and with what values. Failing calls go through the Lua helper fails, which
 * compares the error text, so the spelling of the messages is part of what is checked.
 */
#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/Math/Vector3.h"
#include "Runtime/Format.h"
#include "Runtime/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Core;
using namespace Core::Binder;

namespace {

// The host types behind the test classes; nothing of the product registers them.
class Widget : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Widget)
public:
    Widget() = default;
    explicit Widget(std::string name) : name_(std::move(name)) {}

    int32_t get_count() const { return count_; }
    void set_count(int32_t value) { count_ = value; }
    const std::string& get_name() const { return name_; }
    // Returns the new total and not the amount, so Add(2) followed by Add(3) on a new widget gives
    // 2 and then 5.
    int32_t Add(int32_t amount) { return count_ += amount; }

    // Public, since the binding names the member itself through Fn and SetField and has no
    // accessor to go through.
    Engine::Vector3 position;
    static int32_t Created;

private:
    int32_t count_ = 0;
    std::string name_;
};
int32_t Widget::Created = 0;

// Adds nothing to Widget; it lets a script pass a subclass where a Widget parameter is expected.
class Gadget : public Widget {
    ORRIN_OBJECT_TYPE(Gadget)
};

// Only a home for static functions.
class Picker : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Picker)
};

// On and Alias share the value 1 to show that two names may stand for one number, and Negative
// checks that the sign survives the crossing.
enum class Mode : int32_t { Off = 0, On = 1, Alias = 1, Negative = -3 };

// A type no class registers.
class Unbound : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Unbound)
};

struct Point {
    float x = 0;
    float y = 0;
};

class Finder : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Finder)
public:
    std::string Find(const std::string& name, bool includeInactive) const {
        return name + (includeInactive ? "+inactive" : "");
    }
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Widget, "Widget", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Gadget, "Gadget", Widget)
ORRIN_DEFINE_OBJECT_TYPE(Picker, "Picker", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Unbound, "Unbound", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Finder, "Finder", Runtime::Object)
ORRIN_DECLARE_TYPE(Mode);
ORRIN_DEFINE_TYPE(Mode, "Mode", Runtime::TypeKind::Enumeration)
ORRIN_DECLARE_TYPE(Point);
ORRIN_DEFINE_TYPE(Point, "Point", Runtime::TypeKind::Struct)

namespace {

int32_t widgetId = -1;
int32_t gadgetId = -1;
int32_t pointId = -1;
int32_t pickIntFirstId = -1;
int32_t finderId = -1;

// Default values handed to Opt as template arguments. A call that leaves the argument out reads
// the constant, so Finder.Cast(1) sees a scale of 0.5 and a mask of 7.
constexpr float Half = 0.5f;
constexpr int32_t Seven = 7;
constexpr int32_t Ten = 10;
constexpr double Zero = 0;
constexpr bool ActiveOnly = false;

// A table of every kind of row the family has.
void BindTestClasses() {
    // The root class "Object" is the product's own, registered by Corlib::Init.

    // Gadget registers before its base, which the VM links by name.
    Class<Gadget>("Gadget", "Widget", gadgetId).Factory([] { return std::make_shared<Gadget>(); }).End();

    // The two factories serve both Widget.New(...) and Widget(...), chosen by the arguments: none
    // gives an unnamed widget, a string gives a named one, and a number fits neither.
    Class<Widget>("Widget", "Object", widgetId)
        .Factory([] { return std::make_shared<Widget>(); },
                 [](std::string name) { return std::make_shared<Widget>(std::move(name)); })
        .StaticField(
            "Created", [] { return Widget::Created; }, [](int32_t value) { Widget::Created = value; })
        .StaticFunction(
            "Many", [] { return 0; }, [](int32_t a) { return a; })
        .Field("position", Fn<&Widget::position>{}, SetField<&Widget::position>{})
        .Property("count", Fn<&Widget::get_count>{}, Fn<&Widget::set_count>{})
        .Property("name", Fn<&Widget::get_name>{})
        .Method("Add", Fn<&Widget::Add>{})
        .Method(
            "Pick", [](Widget&, int32_t) { return std::string("int"); },
            [](Widget&, double) { return std::string("float"); })
        .Method(
            "Take",
            [](Widget&, Widget* other) { return other == nullptr ? std::string("nil") : other->get_name(); })
        .Method("Any", [](Widget&, Runtime::Value v) { return v.ToString(); })
        .Method(
            "Text", [](Widget&, std::string) { return std::string("string"); },
            [](Widget&, Widget*) { return std::string("widget"); })
        .Method("Split",
                [](Widget&, int32_t value, Out<int32_t>& tens, Out<int32_t>& ones) {
                    // Out parameters take no argument from the script. They come back after the
                    // return value in parameter order, so Split(42) yields true, 4 and 2.
                    tens.Value = value / 10;
                    ones.Value = value % 10;
                    return value >= 10;
                })
        .Method("Origin",
                [](Widget&) {
                    // Built afresh on each call, so a script that changes one Origin result does
                    // not affect the next.
                    return Point{1, 2};
                })
        .Method("ModeValue", [](Widget&, Mode m) { return static_cast<int32_t>(m); })
        .Method("TypeName", [](Widget&, const Runtime::Type* t) { return t->Name(); })
        .StaticFunction("WidgetType", [] { return &Widget::StaticType(); })
        .StaticFunction("UnboundType", [] { return &Unbound::StaticType(); })
        .StaticFunction("Unbound", [] { return std::make_shared<Unbound>(); })
        .Method("Move", [](Widget& w, Engine::Vector3 by) { w.position = w.position + by; })
        .End();

    // The same two signatures the other way round: the float one takes every number.
    Class<Picker> floatFirst("PickFloatFirst", "Object", pickIntFirstId);
    // Pick(1) gives "float" here but "int" on Widget, where the int signature is declared first
    // and the double one is left with values such as 1.5.
    floatFirst.StaticFunction(
        "Pick", [](double) { return std::string("float"); }, [](int32_t) { return std::string("int"); });
    floatFirst.End();

    EnumModule("Mode")
        .Value("Off", Mode::Off)
        .Value("On", Mode::On)
        .Value("Alias", Mode::Alias)
        .Value("Negative", Mode::Negative)
        .End();

    // Rows with optional trailing arguments, each standing for one form per argument count.
    Class<Finder>("Finder", "Object", finderId)
        .Factory([] { return std::make_shared<Finder>(); })
        .StaticFunction("Cast",
                        [](int32_t a, Opt<float, Half> scale, Opt<int32_t, Seven> mask) {
                            // The braces turn the Opt wrappers into plain numbers before Format
                            // sees them.
                            return Runtime::Format("{0}:{1}:{2}", a, float{scale}, int32_t{mask});
                        })
        .StaticFunction(
            "IntFirst", [](int32_t, Opt<int32_t, Seven>) { return std::string("int"); },
            [](double, Opt<double, Zero>) { return std::string("float"); })
        .StaticFunction(
            "FloatFirst", [](double, Opt<double, Zero>) { return std::string("float"); },
            [](int32_t, Opt<int32_t, Seven>) { return std::string("int"); })
        .StaticFunction("Divide",
                        [](int32_t value, Opt<int32_t, Ten> by, Out<int32_t>& rest) {
                            // Opt converts to its value inside the arithmetic. Divide(42) uses the
                            // default 10 and gives 4 with rest 2, and Divide(42, 5) gives 8 with
                            // rest 2.
                            rest.Value = value % by;
                            return value / by;
                        })
        .Method("Find",
                [](Finder& self, std::string name, Opt<bool, ActiveOnly> includeInactive) {
                    return self.Find(name, includeInactive);
                })
        .End();

    // Point is bound without a factory, so scripts get their values from Widget's Origin. Only x
    // has a setter; y changes through Scale.
    Class<Point>("Point", "Object", pointId)
        .Property(
            "x", [](Point& p) { return p.x; }, [](Point& p, float v) { p.x = v; })
        .Property("y", [](const Point& p) { return p.y; })
        .Method("Scale",
                [](LuaStruct<Point>& holder, float by) {
                    // Writes to the value inside the holder, which is the one the script keeps.
                    // Working on a copy of the Point would lose the scaling when the call returns.
                    holder.Value.x *= by;
                    holder.Value.y *= by;
                })
        .End();
}

class BinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orrin::GameThreadQueue::Init();
        Corlib::Init(&Core::Vovu::Register);
        // Comes after Corlib::Init, which registers the root class "Object" that several of these
        // classes name as their base.
        BindTestClasses();
        // The counter is a C++ static and outlives Corlib, so a value set by one test would
        // otherwise be seen by the next.
        Widget::Created = 0;
    }
    void TearDown() override {
        // Corlib stops before the queue that was started ahead of it. The check avoids a second
        // shutdown if a test has already stopped it.
        if (Corlib::IsInitialized())
            Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }

    // Runs a script whose asserts carry their own messages; a failed one fails the test with its text.
    static void Script(const std::string& source) {
        std::string failure;
        auto id =
            Orrin::Diagnostics::AddLogMessageListener([&](Orrin::LogLevel level, const std::string& text) {
                if (level == Orrin::LogLevel::Error)
                    failure += text;
            });
        bool ok = Lua::ExecuteTextInternal(source, "test");
        // Must run before failure goes out of scope, since the listener holds a reference to it.
        Orrin::Diagnostics::RemoveLogMessageListener(id);
        EXPECT_TRUE(ok) << failure;
    }
};

// A helper every script below uses: the error text of a call that must fail.
const std::string PRELUDE = R"(
local function fails(expected, f, ...)
    local ok, err = pcall(f, ...)
    assert(not ok, "expected a failure: " .. expected)
    assert(string.find(tostring(err), expected, 1, true), "got: " .. tostring(err))
end
)";

} // namespace

// Add has one signature, so its errors can name the expected count or the argument at fault. The
// receiver counts as argument 1, which is why w:Add(1, 2) reports 3 and the amount is argument 2.
// The refused calls leave the total at 5, so adding 2.0 gives 7.
TEST_F(BinderTest, SingleSignaturesCheckTheirCountAndKinds) {
    Script(PRELUDE + R"(
        local w = Widget.New()
        assert(w:Add(2) == 2 and w:Add(3) == 5)
        fails("Argument missmatch, expect 2, got 3", function() return w:Add(1, 2) end)
        fails("Argument missmatch, expect 2, got 1", function() return w.Add(w) end)
        fails("Bad type of argument 2, expect 'Int32', got 'String'.", function() return w:Add("x") end)
        fails("Bad type of argument 2, expect 'Int32', got 'Double'.", function() return w:Add(1.5) end)
        assert(w:Add(2.0) == 7, "an integral float reads as an integer")
        local add = w.Add
        fails("NullReferenceException", function() return add(nil, 1) end)
    )");
}

// With several signatures a failure reads just "Argument missmatch.", because no single one is to
// blame. Take has one signature and still names the argument when it gets a Point. Text(nil) shows
// the search going on: nil fails the string test, then passes as a Widget pointer.
TEST_F(BinderTest, OverloadsDispatchInDeclarationOrder) {
    Script(PRELUDE + R"(
        local w = Widget()
        assert(w:Pick(1) == "int")
        assert(w:Pick(1.5) == "float")
        assert(PickFloatFirst.Pick(1) == "float")
        assert(PickFloatFirst.Pick(1.5) == "float")
        fails("Argument missmatch.", function() return w:Pick("x") end)
        fails("Argument missmatch.", function() return w:Pick() end)

        assert(w:Take(nil) == "nil", "nil passes a class parameter")
        assert(w:Take(Widget("other")) == "other")
        assert(w:Take(Gadget.New()) == "", "a subclass passes")
        fails("Bad type of argument 2", function() return w:Take(Point and w:Origin()) end)
        assert(w:Any(42) == "42" and w:Any("s") == "s", "the root class takes plain values")
        assert(w:Text("s") == "string")
        assert(w:Text(nil) == "widget", "nil fails a string test and the next signature is tried")
    )");
}

// The two error texts mark the limit. With 64 arguments the call still gets as far as choosing a
// signature and finds none that fits, while the 65th raises IndexOutOfRangeException. The last
// line checks that both forms of Many still work after these failures.
TEST_F(BinderTest, TheArgumentRecordHoldsSixtyFourArguments) {
    Script(PRELUDE + R"(
        local args = {}
        for i = 1, 64 do args[i] = i end
        fails("Argument missmatch.", function() return Widget.Many(table.unpack(args)) end)
        args[65] = 65
        fails("IndexOutOfRangeException", function() return Widget.Many(table.unpack(args)) end)
        assert(Widget.Many() == 0 and Widget.Many(5) == 5)
    )");
}

// The property name has a getter and no setter, so assigning to it must raise. The two moves add
// (1, 2, 3) and (1, 0, 0), which leaves position.x at 2 and position.z at 3.
TEST_F(BinderTest, VariablesFactoriesAndOutParameters) {
    Script(PRELUDE + R"(
        local w = Widget("named")
        assert(w.name == "named")
        fails("", function() w.name = "other" end)
        w.count = 9
        assert(w.count == 9 and w:Add(1) == 10)
        Widget.Created = 3
        assert(Widget.Created == 3)
        local big, tens, ones = w:Split(42)
        assert(big == true and tens == 4 and ones == 2)
        w:Move(Vector3(1, 2, 3))
        w:Move(Vector3(1, 0, 0))
        assert(w.position.x == 2 and w.position.z == 3)
        fails("Argument missmatch.", function() return Widget.New(1) end)
    )");
    // Reads the static from C++ to show that the assignment in the script reached the host
    // variable.
    EXPECT_EQ(Widget::Created, 3);
}

// After p.x = 5, Scale(2) gives 10 for x and takes y from 2 to 4, so the property setter and the
// method work on the same stored value.
TEST_F(BinderTest, StructReceiversChangeTheScriptsValueInPlace) {
    Script(R"(
        local w = Widget.New()
        local p = w:Origin()
        assert(p.x == 1 and p.y == 2)
        p.x = 5
        assert(p.x == 5)
        p:Scale(2)
        assert(p.x == 10 and p.y == 4)
        local q = w:Origin()
        assert(q.x == 1, "each push is a new value")
    )");
}

// Calls the finalizer by hand with one argument too many. The release must still happen, which
// shows in the following call to Add raising an error.
TEST_F(BinderTest, CollectionReleasesTheUserdataEvenWithExtraArguments) {
    Script(PRELUDE + R"(
        local w = Widget.New()
        getmetatable(w).__gc(w, 2)
        fails("", function() return w:Add(1) end)
    )");
}

// A type crosses as the id that a class exposes as __id: WidgetType returns it, and TypeName turns
// it back into a type. The ids in the loop are refused in that direction. For the unregistered
// class Unbound, passing its type gives 0, but returning an object of it raises an error.
TEST_F(BinderTest, EnumerationsAndTypesCrossAsIntegers) {
    // The raw string has the delimiter lua because the script contains a closing parenthesis
    // followed by a quote, which would end a string without one.
    Script(PRELUDE + R"lua(
        assert(Mode.Off == 0 and Mode.On == 1 and Mode.Alias == 1 and Mode.Negative == -3)
        local w = Widget.New()
        assert(w:ModeValue(Mode.Negative) == -3)
        assert(w:ModeValue(7) == 7, "a value no member names still converts")
        fails("Bad type of argument 2, expect 'Int32(System.Enum)', got 'String'.", function() return w:ModeValue("On") end)

        assert(Widget.WidgetType() == Widget.__id)
        assert(w:TypeName(Widget.__id) == "Widget")
        for _, id in ipairs({0, 1, 17, 18, 19, 100000}) do
            fails("(System.Type)", function() return w:TypeName(id) end)
        end
        assert(Widget.UnboundType() == 0, "a type the table does not know pushes 0")
        fails("Unkown type. type=Unbound", function() return Widget.Unbound() end)
    )lua");
}

// The second argument of the Cast asserts repeats the call, so a failed assert shows the text that
// was really returned. Cast(1, 2) replaces the scale and leaves the mask at its default of 7.
TEST_F(BinderTest, EachCountTakesTheDefaultsOfWhatItLeavesOut) {
    Script(R"(
        assert(Finder.Cast(1) == "1:0.5:7", Finder.Cast(1))
        assert(Finder.Cast(1, 2) == "1:2:7", Finder.Cast(1, 2))
        assert(Finder.Cast(1, 2.25, 3) == "1:2.25:3", Finder.Cast(1, 2.25, 3))
        local q, r = Finder.Divide(42)
        assert(q == 4 and r == 2, "output parameters follow the optional arguments")
        q, r = Finder.Divide(42, 5)
        assert(q == 8 and r == 2)
        local f = Finder()
        assert(f:Find("a") == "a" and f:Find("a", false) == "a" and f:Find("a", true) == "a+inactive")
    )");
}

// Cast is a single row, yet it reports errors as overloads do, because it stands for forms with 1,
// 2 and 3 arguments; none and four fit no form. IntFirst(1, 2.5) fails the int form of two
// arguments on 2.5 and falls to the double one. A nil receiver still gives NullReferenceException,
// not a mismatch.
TEST_F(BinderTest, OptionalArgumentsDispatchAsOverloads) {
    Script(PRELUDE + R"(
        fails("Argument missmatch.", function() return Finder.Cast() end)
        fails("Argument missmatch.", function() return Finder.Cast(1, 2, 3, 4) end)
        fails("Argument missmatch.", function() return Finder.Cast(1, "x") end)
        fails("Argument missmatch.", function() return Finder.Cast(1, 2, 1.5) end)
        local f = Finder()
        fails("Argument missmatch.", function() return f:Find() end)
        fails("Argument missmatch.", function() return f:Find("a", true, 1) end)
        fails("NullReferenceException", function() return f.Find(nil, "a") end)

        -- Rows whose forms share a count are tried at that count in declaration order.
        assert(Finder.IntFirst(1) == "int" and Finder.IntFirst(1, 2) == "int")
        assert(Finder.IntFirst(1.5) == "float" and Finder.IntFirst(1, 2.5) == "float")
        assert(Finder.FloatFirst(1) == "float" and Finder.FloatFirst(1, 2) == "float")
    )");
}
