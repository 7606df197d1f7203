/*
 * Checks how objects, structs, enumerations and types cross between C++ and the script. The
 * fixture registers test types with the VM and with LuaSymbol, which ties each C++ type to the
 * class id that pushes and reads go by. An object goes through LuaObjectPool and keeps one
 * userdata while the script holds it; its collection hook gives the pool entry back. A struct gets
 * a new holder on each push and has no entry among the objects. The tests run the collector by
 * hand, then compare pool counts and ids.
 */
#include "LuaFixture.h"

#include "Corlib/Lua/Misc/LuaClassId.h"
#include "Corlib/Lua/Misc/LuaObjectPool.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Runtime/List.h"

namespace LuaTest {

// The bound object type: SetUp registers it with a collection hook, so it can be pushed and
// released again.
class Thing : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Thing)
public:
    int value = 0;
};

// Has no class id in these tests, so pushing an instance raises, while the type itself travels as
// 0.
class Unbound : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Unbound)
};

// Registered only by the test that pushes an object from inside a collection hook.
class Hook : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Hook)
};

// Its one field shows whether two values share a holder or have one each.
struct Point {
    int32_t x = 0;
    bool operator==(const Point&) const = default;
};

// B is 30, which is also the class id of Vector3, so one script integer can be read below both as
// an enumeration and as a type.
enum class Mode : int32_t { A = 1, B = 30 };

} // namespace LuaTest

ORRIN_DECLARE_TYPE(LuaTest::Point);
ORRIN_DEFINE_TYPE(LuaTest::Point, "Point", Runtime::TypeKind::Struct)
ORRIN_DECLARE_TYPE(LuaTest::Mode);
const Runtime::Type& Runtime::TypeDescriptor<LuaTest::Mode>::Get() {
    // The static gives the enumeration a single Type object, since types are passed and compared
    // by address.
    static const Runtime::Type type("Mode", {{"A", 1}, {"B", 30}});
    return type;
}

namespace LuaTest {

ORRIN_DEFINE_OBJECT_TYPE(Thing, "Thing", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Unbound, "Unbound", Runtime::Object)
ORRIN_DEFINE_OBJECT_TYPE(Hook, "Hook", Runtime::Object)

namespace {

using Core::Lua;
using Core::LuaClassId;
using Core::LuaObjectPool;
using Core::LuaSymbol;
using Core::LuaUdPool;
using Runtime::Value;

// Class ids are known only once registration has run. The collection hooks are plain functions
// without captures, so they read the ids from here.
int32_t objectId = -1;
int32_t thingId = -1;
int32_t pointId = -1;
int32_t listId = -1;

// The collection hooks, as an object and a struct binding register them.
int32_t ThingGc(void*) {
    // The VM calls this function, so a C++ exception is caught here and handed on as a script
    // error instead of passing through the VM's own frames.
    try {
        Lua::DeleteObject(1, thingId);
    } catch (const std::exception& e) {
        Lua::RaiseException(e.what());
    }
    return 0;
}

// Takes the address of the id and not its value, because a template argument is fixed at compile
// time and the id is set at run time.
template <int32_t* ClassId> int32_t ObjectGc(void*) {
    try {
        Lua::DeleteObject(1, *ClassId);
    } catch (const std::exception& e) {
        Lua::RaiseException(e.what());
    }
    return 0;
}

// A hook's collection hook pushes its target: when both die in one cycle, the target's userdata is
// already gone from the VM while its own collection hook has yet to run.
std::shared_ptr<Thing> hookTarget;
int32_t hookId = -1;
// The pool id the target had after the push inside the hook; zero means that no such push took
// place.
int32_t pushedInHook = 0;

int32_t HookGc(void*) {
    try {
        // The hook's own entry is released first, then the target is pushed while the collection
        // is still under way.
        Lua::DeleteObject(1, hookId);
        if (hookTarget) {
            Lua::PushObject(hookTarget);
            pushedInHook = LuaObjectPool::Lookup(hookTarget.get());
        }
    } catch (const std::exception& e) {
        Lua::RaiseException(e.what());
    }
    return 0;
}

int32_t PointGc(void*) {
    try {
        // A struct's holder is not in the object pool, so it is released by DeleteStruct and not
        // by DeleteObject.
        Lua::DeleteStruct(1, pointId);
    } catch (const std::exception& e) {
        Lua::RaiseException(e.what());
    }
    return 0;
}

// Makes a directory on disk visible to the library under a mount path, so that a script file can
// be run by that path.
struct Mounts : Core::CorlibAPIs {
    static bool Mount(const std::string& disk, const std::string& mount) {
        return nvkFileSystem_Mount(disk.c_str(), mount.c_str(), 0) != 0;
    }
};

class LuaMarshalTest : public LuaFixture {
protected:
    void SetUp() override {
        LuaFixture::SetUp();
        // The root class comes first, as the registration list has it; the list may already hold it.
        objectId = LuaSymbol::GetClassId(Runtime::Object::StaticType());
        // Zero means that the type has no class id yet.
        if (objectId == 0) {
            objectId = Lua::RegisterClass("Object", nullptr);
            LuaSymbol::Add(Runtime::Object::StaticType(), objectId);
        }
        thingId = Lua::RegisterClass("Thing", "Object");
        // RegisterClass makes the class known to the VM; this line ties the C++ type to the id,
        // which pushes and typed reads need.
        LuaSymbol::Add<Thing>(thingId);
        Lua::BeginObjectMethod(thingId);
        // Without this hook a collected userdata would leave its pool entry behind, and the pool
        // would keep the object alive.
        Lua::RegisterFunction("__event_gc", &ThingGc);
        Lua::EndObjectMethod();
        pointId = Lua::RegisterClass("Point", "Object");
        LuaSymbol::Add<Point>(pointId);
        Lua::BeginObjectMethod(pointId);
        Lua::RegisterFunction("__event_gc", &PointGc);
        Lua::EndObjectMethod();
    }

    // Runs two full cycles, because Lua calls an object's finaliser in one cycle and frees its
    // memory only in a later one.
    void Collect() { Lua::ExecuteContent("collectgarbage() collectgarbage()", "gc"); }

    // Whether the script receives the two pushed values as the same userdata.
    bool SameUserData(const std::function<void()>& pushTwo) {
        // rawequal passes over an __eq of the class, so only identity counts.
        auto same = Function("return function(a, b) return rawequal(a, b) end");
        bool result = false;
        Call(*same, 2, 1, pushTwo, [&] { result = Lua::GetBool(-1); });
        return result;
    }
};

TEST_F(LuaMarshalTest, AnObjectPushedTwiceIsTheSameUserData) {
    auto thing = std::make_shared<Thing>();
    // The untyped and the typed push have to end at the same pool entry, hence the count of 1
    // below.
    EXPECT_TRUE(SameUserData([&] {
        Lua::PushObject(thing);
        Lua::Push(thing);
    }));
    EXPECT_NE(LuaObjectPool::Lookup(thing.get()), 0);
    EXPECT_EQ(LuaUdPool::ObjectCount(), 1u);
}

TEST_F(LuaMarshalTest, CollectedUserDataReleasesThePoolEntryAndTheNextPushMakesANewOne) {
    auto thing = std::make_shared<Thing>();
    std::weak_ptr<Thing> watch = thing;
    // The script keeps nothing once the call ends, but the pool entry stays until the collector
    // runs.
    Probe("return 'held'", thing);
    EXPECT_NE(LuaObjectPool::Lookup(thing.get()), 0);
    Collect();
    EXPECT_EQ(LuaObjectPool::Lookup(thing.get()), 0);
    EXPECT_EQ(LuaUdPool::ObjectCount(), 0u);
    EXPECT_EQ(Probe("return tostring(v ~= nil)", thing), "true");
    EXPECT_NE(LuaObjectPool::Lookup(thing.get()), 0);
    // From here the pool holds the last strong reference, so the object dies when the collected
    // userdata gives up its entry.
    thing.reset();
    EXPECT_FALSE(watch.expired()) << "the pool keeps a held object alive";
    Collect();
    EXPECT_TRUE(watch.expired());
}

TEST_F(LuaMarshalTest, PushWhileTheOldUserDataAwaitsItsHookMovesThePoolEntry) {
    hookId = Lua::RegisterClass("Hook", "Object");
    LuaSymbol::Add<Hook>(hookId);
    Lua::BeginObjectMethod(hookId);
    Lua::RegisterFunction("__event_gc", &HookGc);
    Lua::EndObjectMethod();
    hookTarget = std::make_shared<Thing>();
    pushedInHook = 0;
    // The target's userdata first, so the hook's finaliser runs before the target's in the same cycle.
    auto keep = Function("return function(v) kept = kept or {} kept[#kept + 1] = v end");
    keep->ExecuteV({Value(hookTarget)});
    keep->ExecuteV({Value(std::make_shared<Hook>())});
    int32_t firstId = LuaObjectPool::Lookup(hookTarget.get());
    ASSERT_NE(firstId, 0);
    // Both userdata die in this one cycle, and Lua runs the finalisers newest first. The Hook's
    // finaliser pushes the target again, which moves the pool entry from firstId to a new id. The
    // target's old finaliser then runs with firstId and must not remove the moved entry.
    Lua::ExecuteContent("kept = nil collectgarbage()", "drop");
    ASSERT_NE(pushedInHook, 0) << "the hook ran and pushed its target";
    EXPECT_NE(pushedInHook, firstId) << "a new userdata with a new id";
    EXPECT_EQ(LuaObjectPool::Lookup(hookTarget.get()), pushedInHook)
        << "the target's own late release left the moved entry alone";
    hookTarget.reset();
    // No script variable holds the userdata made inside the hook, so this collection releases it
    // and the pool ends empty.
    Collect();
    EXPECT_EQ(LuaUdPool::ObjectCount(), 0u);
}

TEST_F(LuaMarshalTest, AStructPushedTwiceIsTwoUserDataWithTwoHolders) {
    std::shared_ptr<Core::LuaStruct<Point>> first, second;
    EXPECT_FALSE(SameUserData([&] {
        // PushStruct returns the holder behind the new userdata, so the test can write to one from
        // C++ and look at the other.
        first = Lua::PushStruct(Point{3});
        second = Lua::PushStruct(Point{3});
    }));
    ASSERT_NE(first, second);
    first->Value.x = 9;
    EXPECT_EQ(second->Value.x, 3);
    EXPECT_EQ(LuaUdPool::ObjectCount(), 0u) << "holders are not objects";
}

TEST_F(LuaMarshalTest, StructReadGivesTheHolderItselfSoWritesReachTheScript) {
    auto identity = Function("return function(v) return v end");
    std::shared_ptr<Core::LuaStruct<Point>> pushed;
    Call(
        *identity, 1, 1, [&] { pushed = Lua::PushStruct(Point{4}); },
        [&] {
            auto read = Lua::GetStruct<Point>(-1);
            EXPECT_EQ(read, pushed);
            Value boxed = Lua::GetMixed(-1, pointId);
            EXPECT_EQ(boxed.As<Point>().x, 4);
            // Written after the push, straight into the holder. The read by value that follows
            // gives 5, so the script's userdata and this pointer share one holder.
            pushed->Value.x = 5;
            EXPECT_EQ(Lua::Get<Point>(-1).x, 5);
        });
}

TEST_F(LuaMarshalTest, ThePoolGrowsPastItsFirstSlotsAndShrinksBackToTheLiveCount) {
    Lua::ExecuteContent("kept = {}", "setup");
    auto keep = Function("return function(v) kept[#kept + 1] = v end");
    std::vector<std::shared_ptr<Thing>> things(1500);
    for (auto& thing : things) {
        thing = std::make_shared<Thing>();
        keep->ExecuteV({Value(thing)});
    }
    EXPECT_EQ(LuaUdPool::ObjectCount(), 1500u);
    EXPECT_GE(LuaUdPool::Length(), 1536u);
    // The vector still owns all 1500 objects, so the count falls to zero through the collected
    // userdata and not because the objects died.
    Lua::ExecuteContent("kept = nil", "drop");
    Collect();
    EXPECT_EQ(LuaUdPool::ObjectCount(), 0u);
}

TEST_F(LuaMarshalTest, ObjectReadsOfNilLightUserDataAndOtherClasses) {
    int anchor = 0;
    auto identity = Function("return function(a, b, c) return a, b, c end");
    auto thing = std::make_shared<Thing>();
    Call(
        *identity, 3, 3,
        [&] {
            Lua::PushNil();
            Lua::Push(static_cast<void*>(&anchor));
            Lua::PushStruct(Point{1});
        },
        [&] {
            // Starts out non-null, so a null after the first read must have been written by the
            // call.
            Runtime::ObjectPtr object = thing;
            // Index -3 is nil, -2 the light userdata and -1 the Point. Nil is accepted as a null
            // object, but not as a struct, which has no null. The other two are refused because
            // neither is a Thing.
            EXPECT_TRUE(Lua::TryGetObject(-3, thingId, object));
            EXPECT_EQ(object, nullptr);
            EXPECT_FALSE(Lua::TryGetObject(-2, thingId, object));
            EXPECT_FALSE(Lua::TryGetObject(-1, thingId, object));
            std::shared_ptr<Core::ILuaStruct> holder;
            EXPECT_FALSE(Lua::TryGetStruct(-3, pointId, holder));
        });
}

TEST_F(LuaMarshalTest, MixedReadOfNilByClass) {
    WithResults("return nil", [] {
        // Starts as 1, so the null has to come from the read.
        Value value = Value(1);
        EXPECT_TRUE(Lua::TryGetMixed(-1, thingId, value));
        EXPECT_TRUE(value.IsNull());
        // The same nil has three outcomes by class: null for an object class, false for a struct
        // class and an exception for Int32.
        EXPECT_FALSE(Lua::TryGetMixed(-1, pointId, value));
        EXPECT_THROW(Lua::TryGetMixed(-1, LuaClassId::Int32, value), Runtime::Exception);
        EXPECT_TRUE(Lua::TryGetMixed(-1, value)) << "any value";
        EXPECT_TRUE(value.IsNull());
    });
}

TEST_F(LuaMarshalTest, MixedReadOfAnyValueGivesWhatItIs) {
    auto thing = std::make_shared<Thing>();
    auto identity = Function("return function(...) return ... end");
    Call(
        *identity, 3, 3,
        [&] {
            Lua::Push(std::string("text"));
            Lua::PushObject(thing);
            Lua::Push(Engine::Vector3(1, 2, 3));
        },
        [&] {
            // No class id is given, so the value in the slot decides what is read: a string, a
            // bound object or a vector.
            EXPECT_EQ(Lua::GetMixed(-3).As<std::string>(), "text");
            EXPECT_EQ(Lua::GetMixed(-2).As<Runtime::ObjectPtr>(), thing);
            EXPECT_TRUE(Lua::GetMixed(-1).As<Engine::Vector3>().Equals(Engine::Vector3(1, 2, 3)));
            EXPECT_EQ(Lua::Get<std::shared_ptr<Thing>>(-2), thing);
        });
}

TEST_F(LuaMarshalTest, ClassIdZeroReadsEnumerationsAndTypesFromIntegers) {
    // Index -4 is 30, -3 is 2.5, -2 is nil and -1 is 35000. With class id 0 the wanted type
    // decides. For the enumeration, 30 gives Mode::B, while the fraction and nil are refused. For
    // Type the integer is taken as a class id, so 30 gives Vector3 and 35000 reads as null.
    WithResults("return 30, 2.5, nil, 35000", [&] {
        Value value;
        const Runtime::Type& mode = Runtime::TypeOf<Mode>();
        EXPECT_TRUE(Lua::TryGetMixed(-4, 0, &mode, value));
        EXPECT_EQ(value.As<Mode>(), Mode::B);
        EXPECT_FALSE(Lua::TryGetMixed(-3, 0, &mode, value));
        EXPECT_FALSE(Lua::TryGetMixed(-2, 0, &mode, value));
        const Runtime::Type& typeType = Runtime::TypeOf<Runtime::Type>();
        EXPECT_TRUE(Lua::TryGetMixed(-4, 0, &typeType, value));
        EXPECT_EQ(Lua::ConvertMixed<const Runtime::Type*>(value), &Runtime::TypeOf<Engine::Vector3>());
        EXPECT_TRUE(Lua::TryGetMixed(-1, 0, &typeType, value));
        EXPECT_TRUE(value.IsNull()) << "no type has that id";
        EXPECT_EQ(Lua::Get<Mode>(-4), Mode::B) << "an enumeration reads under Int32";
    });
}

TEST_F(LuaMarshalTest, MixedPushByKind) {
    // Pairs a value with the text the script's tostring makes of it. A character crosses as a
    // signed 16-bit number: 0x8BED is 35821, and less 65536 that is -29715. The largest unsigned
    // 64-bit value arrives as -1, since the script's integers are signed. A type goes as its class
    // id, or 0 when it has none.
    struct Case {
        Value value;
        std::string seen;
    } cases[] = {
        {Value(), "nil"},
        {Value::From(Mode::B), "30"},
        {Value(true), "true"},
        {Value(char16_t(0x8BED)), "-29715"},
        {Value(int64_t(1) << 40), "1099511627776"},
        {Value(uint64_t(18446744073709551615u)), "-1"},
        {Value(2.5), "2.5"},
        {Value("s"), "s"},
        {Value::FromType(Runtime::TypeOf<Engine::Vector3>()), "30"},
        {Value::FromType(Runtime::TypeOf<Unbound>()), "0"},
        {Value::From(Engine::Vector2(1, 2)), "Vector2(1, 2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Probe("return tostring(v)", c.value), c.seen) << c.seen;
}

TEST_F(LuaMarshalTest, MixedPushOfUnknownTypesRaisesAndPushesNothing) {
    std::shared_ptr<Core::LuaValue> plain;
    WithResults("return 5", [&] { plain = Lua::GetValue(-1); });
    int32_t top = Lua::GetTop();
    // Turns the outcome into text, so that a push that succeeds gives '<pushed>' and fails the
    // comparison.
    auto message = [](const Value& value) {
        try {
            Lua::PushMixed(value);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("<pushed>");
    };
    EXPECT_EQ(message(Value(plain)), "Unkown type. type=LuaValue");
    EXPECT_EQ(message(Value(std::make_shared<Unbound>())), "Unkown type. type=Unbound");
    EXPECT_EQ(Lua::GetTop(), top);
}

TEST_F(LuaMarshalTest, ListsOfAnyElementShareTheListClass) {
    listId = LuaSymbol::GetClassId(Runtime::Type::ListDefinition());
    // The list class is registered here, with its own collection hook, only when the framework's
    // bindings have not done so already.
    if (listId == 0) {
        listId = Lua::RegisterClass("List", "Object");
        LuaSymbol::Add(Runtime::Type::ListDefinition(), listId);
        Lua::BeginObjectMethod(listId);
        Lua::RegisterFunction("__event_gc", &ObjectGc<&listId>);
        Lua::EndObjectMethod();
    }
    // The id is stored for the open list definition, and the lists of int32_t and of strings both
    // resolve to it.
    EXPECT_EQ(LuaSymbol::GetClassId(Runtime::Type::ListOf(Runtime::TypeOf<int32_t>())), listId);
    EXPECT_EQ(LuaSymbol::GetClassId(Runtime::Type::ListOf(Runtime::TypeOf<std::string>())), listId);
    auto list = Runtime::List::Create<int32_t>();
    auto identity = Function("return function(v) return v end");
    Call(
        *identity, 1, 1, [&] { Lua::Push(Value(list)); },
        [&] {
            EXPECT_EQ(Lua::GetClassId(-1), listId);
            EXPECT_EQ(Lua::GetMixed(-1).As<Runtime::ObjectPtr>(), list);
        });
    Collect();
}

TEST_F(LuaMarshalTest, ExecuteReadsTheLastResultsFromTheDeepest) {
    ASSERT_TRUE(Mounts::Mount(ORRIN_LUA_SCRIPTS, "/script"));
    int32_t top = Lua::GetTop();
    std::shared_ptr<Core::LuaFunction> function;
    std::shared_ptr<Core::LuaTable> table;
    // The file gives a function and then a table, and two receivers take them in that order.
    Lua::Execute("/script/results.lua", function, table);
    ASSERT_NE(function, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->LookupString("name"), "table");
    EXPECT_EQ(Lua::GetTop(), top);

    std::shared_ptr<Core::LuaTable> only;
    // A single receiver gets the last result, the table, and not the first one.
    Lua::Execute("/script/results.lua", only);
    ASSERT_NE(only, nullptr);
    EXPECT_EQ(only->LookupString("name"), "table");

    std::shared_ptr<Core::LuaFunction> first;
    std::shared_ptr<Core::LuaTable> second;
    // Starts non-null, so the null checked below shows that Execute cleared it.
    std::shared_ptr<Core::LuaFunction> missing = function;
    Lua::Execute("/script/results.lua", first, second, missing);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LookupString("name"), "table");
    EXPECT_EQ(missing, nullptr) << "a result the file does not give reads as none";
    EXPECT_EQ(Lua::GetTop(), top);

    int32_t wrong = 0;
    std::shared_ptr<Core::LuaTable> right;
    // With two receivers the first lines up with the function, which cannot be read as an integer.
    // The throw comes after the script has left its results, and these still have to be removed.
    EXPECT_THROW(Lua::Execute("/script/results.lua", wrong, right), Runtime::Exception);
    EXPECT_EQ(Lua::GetTop(), top) << "a failed result read still restores the stack";
    try {
        Lua::Execute("/script/none.lua", right);
        FAIL() << "expected an exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "failed execute file(/script/none.lua)");
    }
    EXPECT_EQ(Lua::GetTop(), top);
}

TEST_F(LuaMarshalTest, TypesTravelAsClassIds) {
    auto identity = Function("return function(v) return v end");
    // A type is pushed as its class id, a plain integer, and GetSystemType turns that id back into
    // the type.
    Call(
        *identity, 1, 1, [] { Lua::Push(Runtime::TypeOf<Thing>()); },
        [] {
            EXPECT_EQ(Lua::GetInt32(-1), thingId);
            EXPECT_EQ(Lua::GetSystemType(-1), &Runtime::TypeOf<Thing>());
        });
    Call(
        *identity, 1, 1, [] { Lua::Push(Runtime::TypeOf<Unbound>()); },
        [] {
            EXPECT_EQ(Lua::GetInt32(-1), 0);
            // The id 0 stands for no class, so there is no type to return and the read throws.
            EXPECT_THROW(Lua::GetSystemType(-1), Runtime::Exception);
        });
}

TEST_F(LuaMarshalTest, ShutdownWithAnUnreleasedObjectReportsTheLeakAndStillStops) {
    auto held = std::make_shared<Thing>();
    Probe("kept = v return 'kept'", held);
    // Puts an object in the pool under an id that belongs to no userdata, so no collection hook
    // will release it. This is the one leak in the message; `held` is not counted, although a
    // script global still keeps it when Shutdown begins.
    LuaObjectPool::Add(std::make_shared<Thing>(), 4000);
    try {
        Core::Corlib::Shutdown();
        FAIL() << "expected the leak";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "lua udpool object leak. count=1");
    }
    EXPECT_FALSE(Core::Corlib::IsInitialized());
    // The pool is already cleared when the leak is reported, so nothing carries over into the next
    // start.
    EXPECT_EQ(LuaUdPool::ObjectCount(), 0u);
    Core::Corlib::Init(&Core::Vovu::Register);
    EXPECT_TRUE(Core::Corlib::IsInitialized());
}

} // namespace
} // namespace LuaTest
