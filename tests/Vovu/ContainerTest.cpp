/*
 * Checks the object root, lists, arrays, dictionaries, their enumerators and delegates as Lua
 * scripts see them, including element conversion, index ranges and error texts. SetUp starts the
 * queue and Corlib, makes sure that script functions can be wrapped as UnityAction, and binds
 * Probe, which lets scripts invoke a callback or obtain one of a second type. Script puts the
 * helper fails in front of the test's text, runs both as one chunk and reports a raised error as a
 * test failure. State lives for one test, since TearDown shuts Corlib down again.
 */
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Object/LuaFunction.h"
#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Corlib/Lua/Vovu/Utility/DelegateFactory.h"
#include "Foundation/Diagnostics.h"
#include "Foundation/GameThreadQueue.h"

#include "Engine/UI/UnityEvent.h"
#include "Runtime/Callback.h"
#include "Runtime/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Core;
using namespace Core::Binder;

namespace {

// A callback type without a creator, to mix with the one that has one.
using Ping = Runtime::Callback<"Ping", void()>;

// Only a home for the static functions the scripts below need from the host.
class Probe : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Probe)
};

} // namespace

ORRIN_DEFINE_OBJECT_TYPE(Probe, "Probe", Runtime::Object)

namespace {

int32_t probeId = -1;

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orrin::GameThreadQueue::Init();
        Corlib::Init(&Core::Vovu::Register);
        // Held here as well, so the delegate tests do not depend on which creators the build has.
        DelegateFactory::Add<Engine::UnityAction, &LuaFunction::OrrinAction>();
        // Bound after Corlib::Init, which supplies the base "Object". Invoke runs a callback that
        // a script has put together, and Ping returns one whose type has no creator for wrapping
        // script functions.
        Class<Probe>("Probe", "Object", probeId)
            .StaticFunction("Invoke",
                            [](const std::shared_ptr<Engine::UnityAction>& action) {
                                // An empty pointer is skipped, so Invoke does nothing when there
                                // is no callback to run.
                                if (action)
                                    action->Invoke();
                            })
            .StaticFunction("Ping", [] { return Ping::Create([] {}); })
            .End();
    }
    void TearDown() override {
        // Corlib goes down while the queue is still up, the reverse of SetUp, and is left alone if
        // it is no longer initialized.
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
        bool ok = Lua::ExecuteTextInternal(PRELUDE + source, "test");
        // Taken off before the return, because the lambda writes to the local failure.
        Orrin::Diagnostics::RemoveLogMessageListener(id);
        EXPECT_TRUE(ok) << failure;
    }

    // The error text of a call that must fail.
    static inline const std::string PRELUDE = R"(
local function fails(expected, f, ...)
    local ok, err = pcall(f, ...)
    assert(not ok, "expected a failure: " .. expected)
    assert(string.find(tostring(err), expected, 1, true), "got: " .. tostring(err))
end
)";
};

} // namespace

// The __eq function is called directly because Lua's == does not consult it when both sides are
// the same userdata, and because == would turn any result into a boolean. The hash is compared
// with itself, as its value is not fixed, and a nil receiver must raise an error.
TEST_F(ContainerTest, ObjectIsTheRootWithEqualityTextAndHash) {
    Script(R"(
        local a, b = Object.New(), Object()
        assert(a ~= b, "two objects are distinct")
        local eq = getmetatable(a).__eq
        assert(eq(a, a) == true and eq(a, b) == false)
        assert(tostring(a) == "Object")
        assert(math.type(a:GetHashCode()) == "integer")
        assert(a:GetHashCode() == a:GetHashCode())
        local hash = a.GetHashCode
        fails("NullReferenceException", hash, nil)
        fails("Argument missmatch, expect 0, got 1", Object.New, 1)
    )");
}

// The first list becomes 3, 5, 4, 1 once l[1] is overwritten, so IndexOf(1) is 3. A third argument
// limits how many elements are searched: IndexOf(4, 0, 2) looks at indices 0 and 1 and misses the
// 4 at index 2. After the insertion and the removals only 5 is left, so a capacity of 0 is refused
// as smaller than the count.
TEST_F(ContainerTest, ListMembers) {
    // BinarySearch on 1, 3, 5 returns the complement of the insertion index for a missing value:
    // ~2 for 4 and ~3 for 9. The copies fill the array with 1, 3, 5 twice, and CopyTo(2, copy, 0,
    // 1) then puts the 5 from index 2 over the first slot, giving 5,3,5,1,3,5. Starting at 4
    // leaves two slots for three elements and fails.
    Script(R"(
        local l = List.New(6)
        l:Add(3)
        assert(l.Count == 1 and l[0] == 3)
        l:Add(1) l:Add(4) l:Add(1)
        l[1] = 5
        assert(l[1] == 5)
        assert(l:Contains(4) and not l:Contains(9))
        assert(l:IndexOf(1) == 3 and l:IndexOf(1, 1) == 3 and l:IndexOf(4, 0, 2) == -1)
        assert(l:LastIndexOf(3) == 0 and l:LastIndexOf(3, 2) == 0 and l:LastIndexOf(4, 3, 1) == -1)
        l:Insert(0, 7)
        assert(l[0] == 7 and l.Count == 5)
        assert(l:Remove(7) == true and l:Remove(9) == false)
        l:RemoveAt(0)
        l:RemoveRange(1, 2)
        assert(l.Count == 1 and l[0] == 5)
        l.Capacity = 10
        assert(l.Capacity == 10)
        fails("ArgumentOutOfRangeException", function() l.Capacity = 0 end)
        fails("ArgumentOutOfRangeException", function() return l[1] end)
        fails("ArgumentOutOfRangeException", function() l[1] = 2 end)
        l:Clear()
        assert(l.Count == 0)

        local sorted = List(6, 4)
        for _, v in ipairs({1, 3, 5}) do sorted:Add(v) end
        assert(sorted:BinarySearch(3) == 1 and sorted:BinarySearch(4) == ~2 and sorted:BinarySearch(9) == ~3)

        local copy = Array.New(6, 6)
        sorted:CopyTo(copy)
        sorted:CopyTo(copy, 3)
        sorted:CopyTo(2, copy, 0, 1)
        local text = {}
        for i = 0, 5 do text[#text + 1] = copy[i] end
        assert(table.concat(text, ",") == "5,3,5,1,3,5")
        fails("ArgumentException", function() sorted:CopyTo(copy, 4) end)
        local a = sorted:ToArray()
        assert(a.Length == 3 and a[2] == 5 and a.__type == "Array")
        fails("NullReferenceException", function() sorted:CopyTo(Array.New(14, 3)) end)
        fails("Argument missmatch.", function() sorted:CopyTo(sorted) end)
        fails("Argument missmatch.", function() sorted:IndexOf(1, "x") end)
    )");
}

// The element type of the list decides at run time how Add reads its argument, and the error
// depends on it: nil for an object list, a plain object for a Delegate list and a number for a
// string list each fail with a different text. The count stays 0 after a refusal, so the element
// is read before the list changes.
TEST_F(ContainerTest, ListElementsAreReadAsTheElementType) {
    Script(R"(
        local reals = List.New(13)
        reals:Add(2)
        assert(math.type(reals[0]) == "float", "an integer becomes the element type")

        local objects = List.New(Object.__id)
        fails("NullReferenceException", function() objects:Add(nil) end)
        assert(objects.Count == 0, "a refused element leaves the list unchanged")
        local o = Object.New()
        objects:Add(o) objects:Add(42)
        assert(objects[0] == o and objects[1] == 42, "a list of the root class takes any value")

        local callbacks = List.New(Delegate.__id)
        fails("Bad type of argument 2, expect 'Delegate', got 'Object'.", function() callbacks:Add(o) end)
        fails("Assert failed", function() List.New(14):Add(5) end)
    )");
}

// Two stages can refuse a type id. An integer passes the choice of signature and fails when it is
// turned into a type, which gives the text with System.Type, whereas List.New("x") fits no
// signature at all. Array.New has one signature, so its count error gives the numbers. Some ids
// that do name a type are refused as well, such as a list as the element of a list.
TEST_F(ContainerTest, ContainersAreCreatedFromTypeIds) {
    Script(R"lua(
        for _, id in ipairs({0, 1, 17, 18, 19, 100000}) do
            fails("Bad type of argument 1, expect 'Int32(System.Type)'", function() return Array.New(id, 1) end)
            fails("(System.Type)", function() return List.New(id) end)
            fails("(System.Type)", function() return Dictionary.New(14, id) end)
        end
        fails("ArgumentException", function() return List.New(List.__id) end)
        fails("ArgumentException", function() return Dictionary.New(14, Dictionary.__id) end)
        fails("NotSupportedException", function() return Array.New(ListEnumerator.__id, 1) end)
        fails("Argument missmatch.", function() return List.New("x") end)
        fails("Argument missmatch.", function() return Dictionary.New(14) end)
        fails("Argument missmatch, expect 2, got 1", function() return Array.New(14) end)
        fails("ArgumentOutOfRangeException", function() return Array.New(14, -1) end)
        local l = List(30, 8)
        l:Add(Vector3(1, 2, 3))
        assert(l[0].y == 2, "math kinds are element types too")
        assert(Dictionary(14, 6, 16).Count == 0)
    )lua");
}

// The string array holds b, a, b, so a search from index 1 finds 2 forwards and 0 backwards, and a
// count of 1 limits either search to the "a" and gives -1. The numbers are 0, 2, 4, 6.
// BinarySearch(0, 2, 6) searches two elements from index 0 for the value 6, and ~2 is the
// insertion index within that part.
TEST_F(ContainerTest, ArrayMembers) {
    Script(R"(
        local a = Array.New(14, 3)
        assert(a.Length == 3 and a[0] == nil and a[2] == nil)
        fails("IndexOutOfRangeException", function() a[3] = "x" end)
        fails("IndexOutOfRangeException", function() return a[-1] end)
        a[0] = "b" a[1] = "a" a[2] = "b"
        a[2] = nil
        assert(a[2] == nil, "an array stores nil where its element type allows it")
        a[2] = "b"
        assert(a:IndexOf("b") == 0 and a:IndexOf("b", 1) == 2 and a:IndexOf("b", 1, 1) == -1)
        assert(a:IndexOf(nil) == -1)
        assert(a:LastIndexOf("b") == 2 and a:LastIndexOf("b", 1) == 0 and a:LastIndexOf("b", 1, 1) == -1)
        fails("Assert failed", function() a[0] = 5 end)

        local n = Array.New(6, 4)
        for i = 0, 3 do n[i] = i * 2 end
        assert(n:BinarySearch(4) == 2 and n:BinarySearch(5) == ~3 and n:BinarySearch(9) == ~4)
        assert(n:BinarySearch(0, 2, 6) == ~2)
        fails("Argument missmatch.", function() return n:BinarySearch(0, 2) end)
    )");
}

// Set replaces the value of a key that exists, while Add raises an error and leaves the old value.
// Get returns nil for an absent key, but TryGetValue returns false with the default of the value
// type, here 0. Keys and values come out in the order of insertion, k, a, z, which holds here
// because nothing has been removed yet. The key array keeps the key type and refuses a number.
TEST_F(ContainerTest, DictionaryMembers) {
    Script(R"(
        local d = Dictionary.New(14, 6)
        assert(d:Get("absent") == nil)
        local found, value = d:TryGetValue("absent")
        assert(found == false and value == 0)
        d:Set("k", 1) d:Set("k", 2)
        assert(d.Count == 1 and d:Get("k") == 2)
        fails("ArgumentException", function() d:Add("k", 3) end)
        assert(d:Get("k") == 2)
        d:Add("a", 5) d:Add("z", 7)
        found, value = d:TryGetValue("a")
        assert(found == true and value == 5)
        assert(d:ContainsKey("z") and not d:ContainsKey("y"))
        assert(d:ContainsValue(7) and not d:ContainsValue(8))

        local keys, values = d:GetKeys(), d:GetValues()
        assert(keys.Length == 3 and keys[0] == "k" and keys[1] == "a" and keys[2] == "z")
        assert(values.Length == 3 and values[2] == 7)
        fails("Assert failed", function() keys[0] = 5 end)

        -- An absent key gives the value type's default.
        for _, case in ipairs({{6, 0}, {13, 0.0}, {2, false}, {14, nil}, {Object.__id, nil}}) do
            local ok, default = Dictionary.New(14, case[1]):TryGetValue("absent")
            assert(ok == false and default == case[2], "default of value type " .. case[1])
        end

        fails("NullReferenceException", function() d:Set(nil, 1) end)
        fails("ArgumentNullException", function() return d:Get(nil) end)
        assert(d:Remove("a") == true and d:Remove("a") == false and d.Count == 2)
        d:Clear()
        assert(d.Count == 0)
    )");
}

// Outside the elements, Current is the default of the element type: nil for strings and 0 for
// integers. Adding "third" makes the next MoveNext of an open enumerator fail. The enumerator
// stored in bag is copied when read, so boxed advances to 1 and 2 while a new read of bag[0] still
// stands before the first element.
TEST_F(ContainerTest, EnumeratorsKeepTheirOwnPosition) {
    Script(R"(
        local empty = List.New(6):GetEnumerator()
        assert(empty.__type == "ListEnumerator")
        assert(empty:MoveNext() == false)

        local l = List.New(14)
        l:Add("first") l:Add("second")
        local e, other = l:GetEnumerator(), l:GetEnumerator()
        assert(e.Current == nil, "before the first element")
        assert(e:MoveNext() and e.Current == "first")
        assert(other:MoveNext() and other.Current == "first", "enumerators advance independently")
        assert(e:MoveNext() and e.Current == "second")
        assert(e:MoveNext() == false and e.Current == nil)
        l:Add("third")
        fails("InvalidOperationException", function() return other:MoveNext() end)

        local d = Dictionary.New(14, 6)
        d:Add("a", 1) d:Add("b", 2)
        local de = d:GetEnumerator()
        assert(de.Key == nil and de.Value == 0)
        local seen = {}
        while de:MoveNext() do seen[#seen + 1] = de.Key .. "=" .. de.Value end
        assert(table.concat(seen, ",") == "a=1,b=2")
        local bag = List.New(Object.__id)
        local numbers = List.New(6)
        numbers:Add(1) numbers:Add(2)
        bag:Add(numbers:GetEnumerator())
        local boxed = bag[0]
        assert(boxed:MoveNext() and boxed.Current == 1)
        assert(boxed:MoveNext() and boxed.Current == 2, "an enumerator taken out of a list moves on too")
        assert(bag[0].Current == 0, "the list keeps its own copy, before the first element")
        fails("Bad type of argument 1, expect 'ListEnumerator', got 'DictionaryEnumerator'.",
              function() return e.MoveNext(de) end)
    )");
}

// A script function on the right of + or - is wrapped in the callback's own type, so adding f to a
// Ping callback fails for lack of a creator. Two separate wrappings of g count as equal, which
// lets one take out the other. The metamethods are fetched and called directly for nil on the
// left, because Lua itself raises an error for nil + nil. With f on the left the call is refused.
TEST_F(ContainerTest, DelegatesAddAndTakeOutScriptFunctions) {
    Script(R"(
        local calls = 0
        local function f() calls = calls + 1 end
        local function g() end
        local cb = Delegate.OrrinAction(f)
        assert(cb.__type == "Delegate")
        cb = cb + f
        Probe.Invoke(cb)
        assert(calls == 2)
        cb = cb - f
        calls = 0
        Probe.Invoke(cb)
        assert(calls == 1, "one of the two invocations is left")
        assert(rawequal(cb - g, cb), "a function it does not wrap leaves the callback as it is")
        assert((cb - f) == nil, "taking out the only invocation leaves nothing")

        local both = cb + Delegate.OrrinAction(g)
        assert((both - Delegate.OrrinAction(g)) == cb)
        assert(both - both == nil)
        local add, sub = getmetatable(cb).__add, getmetatable(cb).__sub
        assert(rawequal(add(cb, nil), cb) and add(nil, nil) == nil)
        fails("nil", add, nil, f)
        fails("nil", sub, nil, f)
        fails("ArgumentException", function() return cb + Probe.Ping() end)
        fails("Cannot find factory creator, T=Ping", function() return Probe.Ping() + f end)
        fails("Argument missmatch.", add, cb, 5)
        fails("Argument missmatch.", function() return f + cb end)
        fails("NullReferenceException", Delegate.OrrinAction, nil)
        fails("Argument missmatch, expect 1, got 2", Delegate.OrrinAction, f, f)
    )");
}

// Calls the finalizers of seven kinds of userdata with an extra argument. The count is tested
// before anything is released, so __id can still be read afterwards and the list still holds its
// 1. The index in the message tells which entry of the table failed.
TEST_F(ContainerTest, ReleaseChecksItsCount) {
    Script(R"(
        local l = List.New(6)
        l:Add(1)
        local d = Dictionary.New(14, 6)
        local all = {Object.New(), Delegate.OrrinAction(function() end), Array.New(6, 1), l,
                     d, l:GetEnumerator(), d:GetEnumerator()}
        for i, x in ipairs(all) do
            fails("Argument missmatch, expect 1, got 2", getmetatable(x).__gc, x, 2)
            assert(x.__id ~= nil, "the userdata is still held: " .. i)
        end
        assert(l[0] == 1)
    )");
}
