/*
 * Drives the class-registration API from both sides: native callbacks are registered on a chain of
 * three classes, and Lua scripts then create objects that reach those callbacks. The fixture
 * rebuilds the chain for each test and stores the class ids in file-level variables, which the
 * callbacks read when a script calls them. Objects are userdata tied to small integer ids, so the
 * later tests follow an id through creation, lookup, deletion and reuse. Finalizers report through
 * a shared counter, which lets a test see how many objects were released.
 */
#include "CorlibFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

int32_t objectId = 0;
int32_t componentId = 0;
int32_t buttonId = 0;
int gcCount = 0;

// Takes the address of the id variable, not its value, because ids exist only once SetUp has
// registered the classes; *ClassId is read at each call. The new userdata is left on the stack, so
// returning 1 hands it to the script, and 0 means no result.
template <int32_t* ClassId> int32_t New(void*) {
    int32_t id = 0;
    return nvkLua_CreateUserData(*ClassId, &id) ? 1 : 0;
}

int32_t Hello(void*) {
    nvkLua_PushString("hello");
    return 1;
}

int32_t Click(void*) {
    int32_t id = 0;
    // The lookup's outcome is itself the result: the script gets true only if argument 1 is a live
    // Button.
    nvkLua_PushBool(nvkLua_GetUserData(1, buttonId, &id));
    return 1;
}

int32_t ObjectToString(void*) {
    nvkLua_PushString("Object!");
    return 1;
}

// Equal when both are live objects of the same id space: enough to see the event reach a subclass.
int32_t ComponentEquals(void*) {
    // The ids are fetched but not compared, so two different Buttons count as equal, as in b ==
    // Button().
    int32_t a = 0;
    int32_t b = 0;
    nvkLua_PushBool(nvkLua_GetUserData(1, componentId, &a) && nvkLua_GetUserData(2, componentId, &b));
    return 1;
}

int32_t Collect(void*) {
    int32_t id = 0;
    // Looking up and deleting through the root class works for its subclasses too. The counter
    // moves only when the deletion succeeds, so an object already deleted is not counted again.
    if (nvkLua_GetUserData(1, objectId, &id) && nvkLua_DeleteUserData(objectId, id))
        ++gcCount;
    return 0;
}

int32_t ReadName(void*) {
    nvkLua_PushString("widget");
    return 1;
}

int32_t ReadCount(void*) {
    // Reports how many arguments the reader received: 0 for a static variable, 1 for an object's.
    // The top is read before the push, so the result does not count itself.
    nvkLua_PushInt32(nvkLua_GetTop());
    return 1;
}

int32_t WriteCount(void*) {
    int32_t value = 0;
    // Index -1 is the value being assigned, whatever arguments may come before it.
    if (!nvkLua_GetInt32(-1, &value))
        nvkLua_RaiseException("count must be an integer");
    return 0;
}

// An object's writer gets the object and the value alone.
int32_t WriteSize(void*) {
    int32_t value = 0;
    // Slot 1 is the object and slot 2 the value; a third argument would be refused as well.
    if (nvkLua_GetTop() != 2 || !nvkLua_GetInt32(2, &value))
        nvkLua_RaiseException("size takes the object and an integer");
    return 0;
}

int32_t ReadBroken(void*) {
    nvkLua_RaiseException("broken reader");
    return 0;
}

int32_t IndexRead(void*) {
    int64_t index = 0;
    // Slot 1 holds the object and slot 2 the key. For b[3] this pushes 30, and the float key in
    // b[2.0] reads as the integer 2 and gives 20.
    nvkLua_GetInt64(2, &index);
    nvkLua_PushInt64(index * 10);
    return 1;
}

class Classes : public CorlibTest {
protected:
    void SetUp() override {
        // The framework must be running before any class can be registered.
        CorlibTest::SetUp();
        // Reset here because the previous test's shutdown runs finalizers after its body has
        // ended, and those still add to the counter.
        gcCount = 0;
        // Subclasses first: each names a base that registers only later.
        buttonId = nvkLua_RegisterClass("Button", "Component");
        componentId = nvkLua_RegisterClass("Component", "Object");
        objectId = nvkLua_RegisterClass("Object", nullptr);
        // Ids are given out in order of registration, not of inheritance: the leaf class gets the
        // first one and the root the third.
        ASSERT_EQ(buttonId, NVK_CLASS_FIRST_REGISTERED);
        ASSERT_EQ(componentId, NVK_CLASS_FIRST_REGISTERED + 1);
        ASSERT_EQ(objectId, NVK_CLASS_FIRST_REGISTERED + 2);

        // Members go to whichever scope is open, so each Begin needs its End before the next one.
        // The static scope fills the table scripts see as Button; the object scope fills what
        // instances look up.
        ASSERT_TRUE(nvkLua_BeginStaticMethod(buttonId));
        ASSERT_TRUE(nvkLua_RegisterFunction("New", &New<&buttonId>));
        ASSERT_TRUE(nvkLua_RegisterConstantString("__type", "Button"));
        ASSERT_TRUE(nvkLua_RegisterVariable("Count", &ReadCount, &WriteCount));
        nvkLua_EndStaticMethod();
        ASSERT_TRUE(nvkLua_BeginObjectMethod(buttonId));
        ASSERT_TRUE(nvkLua_RegisterFunction("Click", &Click));
        // Makes Button() create an object just as Button.New() does, although it is registered in
        // the object scope.
        ASSERT_TRUE(nvkLua_RegisterFunction("__event_call", &New<&buttonId>));
        nvkLua_EndObjectMethod();

        ASSERT_TRUE(nvkLua_BeginStaticMethod(componentId));
        ASSERT_TRUE(nvkLua_RegisterFunction("New", &New<&componentId>));
        ASSERT_TRUE(nvkLua_RegisterConstantInteger("Answer", 42));
        nvkLua_EndStaticMethod();
        ASSERT_TRUE(nvkLua_BeginObjectMethod(componentId));
        ASSERT_TRUE(nvkLua_RegisterFunction("__event_eq", &ComponentEquals));
        // A null writer makes a variable read-only: assigning to it raises an error in the script.
        ASSERT_TRUE(nvkLua_RegisterVariable("name", &ReadName, nullptr));
        ASSERT_TRUE(nvkLua_RegisterVariable("arity", &ReadCount, nullptr));
        ASSERT_TRUE(nvkLua_RegisterVariable("size", &ReadCount, &WriteSize));
        ASSERT_TRUE(nvkLua_RegisterVariable("broken", &ReadBroken, nullptr));
        ASSERT_TRUE(nvkLua_RegisterIndexopr(&IndexRead, nullptr));
        nvkLua_EndObjectMethod();

        ASSERT_TRUE(nvkLua_BeginObjectMethod(objectId));
        ASSERT_TRUE(nvkLua_RegisterFunction("Hello", &Hello));
        ASSERT_TRUE(nvkLua_RegisterFunction("__event_tostring", &ObjectToString));
        // Registered on the root alone, yet it runs for Buttons and Components too, unless a
        // subclass registers its own.
        ASSERT_TRUE(nvkLua_RegisterFunction("__event_gc", &Collect));
        nvkLua_EndObjectMethod();
    }
};

TEST_F(Classes, ClassRegisteredBeforeItsBaseInheritsMethodsAndMetamethods) {
    EXPECT_TRUE(Run(R"lua(
        local b = Button.New()
        assert(b:Hello() == "hello", "method of the root class")
        assert(b:Click() == true, "own method")
        assert(tostring(b) == "Object!", "__tostring of the root class")
        assert(b == Button(), "__eq of the middle class, and Button() as Button.New()")
        assert(b.name == "widget", "variable of the middle class")
        assert(b.arity == 1, "an object's reader gets the object alone")
        assert(b[3] == 30 and b[2.0] == 20, "index reader gets the index unchanged")
        assert(Button.Answer == 42, "static member of a base")
        assert(Button.New ~= Component.New, "New is each class's own")
        assert(Component.__type == nil, "__type is not inherited upwards")
    )lua"));
    // The mark remembers the stack level, so the chunk's result stays readable until EndExecute
    // drops it.
    int32_t mark = nvkLua_BeginExecute();
    ASSERT_TRUE(nvkLua_ExecuteText("return Button.New()", "=t"));
    int32_t id = 0;
    EXPECT_EQ(nvkLua_GetClassId(-1), buttonId);
    EXPECT_STREQ(nvkLua_GetClassName(-1), "Button");
    // With 1 as the last argument a base class matches; with 0 only the object's exact class does.
    EXPECT_TRUE(nvkLua_IsUserData(-1, objectId, 1));
    EXPECT_FALSE(nvkLua_IsUserData(-1, objectId, 0));
    // An id read through a base class is valid for the subclass as well, since the whole chain
    // shares one id space. The push below relies on that and must yield the same object.
    EXPECT_TRUE(nvkLua_GetUserData(-1, componentId, &id));
    int32_t again = 0;
    EXPECT_TRUE(nvkLua_PushUserData(buttonId, id));
    EXPECT_TRUE(nvkLua_GetUserData(-1, buttonId, &again));
    EXPECT_EQ(again, id);
    nvkLua_EndExecute(mark);
}

TEST_F(Classes, VariablesReadWriteAndRefuseWritesToReadOnlyOnes) {
    EXPECT_EQ(Integer("Button.Count"), 0) << "a static reader gets no arguments";
    EXPECT_TRUE(Run("Button.Count = 5"));
    EXPECT_FALSE(Run("Button.Count = 'x'")) << "an error raised by the writer reaches the script";
    EXPECT_TRUE(Logged("count must be an integer"));
    EXPECT_FALSE(Run("Button.New().name = 'other'"));
    EXPECT_TRUE(Logged("read-only"));
    // Objects refuse unknown names, while the class table accepts new keys as plain entries, as
    // the rawget below shows.
    EXPECT_FALSE(Run("Button.New().unknown = 1"));
    EXPECT_FALSE(Run("Button.New()[1] = 1")) << "no index writer registered";
    EXPECT_TRUE(Run("Button.extra = 1 assert(rawget(Button, 'extra') == 1)"));
}

// Object readers and writers run on the index events' own frames: what they raise still reaches the script,
// and a failed one leaves the next access working.
TEST_F(Classes, ObjectReadersAndWritersRaiseThroughTheIndexEvents) {
    // The writer checks its arguments but stores nothing, so reading size gives the argument count
    // 1, not 3.
    EXPECT_TRUE(Run("local b = Button.New() b.size = 3 assert(b.size == 1)"));
    EXPECT_FALSE(Run("Button.New().size = 'x'"));
    EXPECT_TRUE(Logged("size takes the object and an integer"));
    EXPECT_TRUE(Run(R"lua(
        local b = Button.New()
        local ok, message = pcall(function() return b.broken end)
        assert(not ok and message:find("broken reader"), tostring(message))
        assert(b.name == "widget" and b.arity == 1)
    )lua"));
}

TEST_F(Classes, ClosingTheVmRunsEveryPendingFinalizer) {
    // The global table keeps these 100 objects reachable, so only closing the VM can finalize
    // them. The two Components below are garbage and may go earlier; the total is 102 either way.
    ASSERT_TRUE(Run("keep = {} for i = 1, 100 do keep[i] = Button.New() end"));
    ASSERT_TRUE(Run("Component.New() Component.New()"));
    nvkLua_CloseVM();
    EXPECT_EQ(gcCount, 102);
    // With the VM closed, stack queries and freeing handle 0 must still be harmless, and the
    // framework stays initialized.
    EXPECT_EQ(nvkLua_GetTop(), 0);
    nvkNativeObject_Free(0);
    EXPECT_TRUE(nvkFrameworkIsInit());
}

TEST_F(Classes, ShutdownRunsEveryPendingFinalizer) {
    ASSERT_TRUE(Run("keep = {} for i = 1, 10 do keep[i] = Button.New() end"));
    // TearDown calls shutdown again, so a second call must be tolerated.
    nvkFrameworkShutdown();
    EXPECT_EQ(gcCount, 10);
    EXPECT_FALSE(nvkFrameworkIsInit());
}

TEST_F(Classes, IdsFreedByCollectionAreReusedAndStaySmall) {
    // 2000 rounds of 10 objects make 20000 ids in total. Were freed ids not reused, the next one
    // would be near 20000 instead of at most 20.
    for (int round = 0; round < 2000; ++round)
        ASSERT_TRUE(Run("for i = 1, 10 do Button.New() end collectgarbage()"));
    int32_t mark = nvkLua_BeginExecute();
    ASSERT_TRUE(nvkLua_ExecuteText("return Button.New()", "=t"));
    int32_t id = 0;
    ASSERT_TRUE(nvkLua_GetUserData(-1, buttonId, &id));
    EXPECT_LE(id, 20);
    nvkLua_EndExecute(mark);
    EXPECT_GE(gcCount, 20000);
}

TEST_F(Classes, FreedIdsAreHandedOutSmallestFirstThenNewOnes) {
    ASSERT_TRUE(Run("collectgarbage()"));
    // The 200 userdata stay on the stack until EndExecute, so the collector cannot free their ids
    // midway.
    int32_t mark = nvkLua_BeginExecute();
    std::vector<int32_t> ids(200);
    for (auto& id : ids)
        ASSERT_TRUE(nvkLua_CreateUserData(buttonId, &id));
    // Freed out of order and across words of 64 ids.
    std::vector<int32_t> freed = {ids[150], ids[3], ids[70], ids[64], ids[199], ids[63]};
    for (int32_t id : freed)
        ASSERT_TRUE(nvkLua_DeleteUserData(buttonId, id));
    // Sorting by value gives the order expected back, whatever the order of deletion. The six
    // creations below use up the six freed ids, so the seventh must be larger than any id handed
    // out before.
    std::sort(freed.begin(), freed.end());
    for (int32_t expected : freed) {
        int32_t id = 0;
        ASSERT_TRUE(nvkLua_CreateUserData(buttonId, &id));
        EXPECT_EQ(id, expected);
    }
    int32_t fresh = 0;
    ASSERT_TRUE(nvkLua_CreateUserData(buttonId, &fresh));
    EXPECT_GT(fresh, *std::max_element(ids.begin(), ids.end())) << "no freed id is left";
    nvkLua_EndExecute(mark);
}

// During its collection the object's old userdata is gone from the VM's view, but its id is still taken, so
// the new userdata gets another id and the late release of the old one cannot touch it.
int32_t revivedId = 0;
// A finalizer that creates a new object while the old one is being collected, then stores both
// userdata in globals for the test to inspect.
int32_t CollectAndRevive(void*) {
    int32_t oldId = 0;
    if (!nvkLua_GetUserData(1, componentId, &oldId))
        return 0;
    EXPECT_FALSE(nvkLua_PushUserData(componentId, oldId));
    // Starts as the old id, so a creation that left it unwritten would fail the inequality check.
    int32_t newId = oldId;
    EXPECT_TRUE(nvkLua_CreateUserData(componentId, &newId));
    EXPECT_NE(newId, oldId);
    revivedId = newId;
    // The stack is now old userdata, new userdata, then the globals table. Once the key is pushed,
    // the new userdata sits at -3; once the value is pushed, the table does. Each RawSet consumes
    // key and value, so the final Pop(2) removes the table and the new userdata. The handle is
    // separate from the stack and must be freed on its own.
    uint32_t globals = nvkLua_GetGlobalTable();
    nvkLua_PushTable(globals);
    nvkLua_PushString("revived");
    nvkLua_PushStackValue(-3);
    nvkLua_RawSet(-3);
    nvkLua_PushString("zombie");
    nvkLua_PushStackValue(1);
    nvkLua_RawSet(-3);
    nvkLua_Pop(2);
    nvkNativeObject_Free(globals);
    // The old id is released only after the new object exists; released earlier, it could have
    // been handed straight back.
    EXPECT_TRUE(nvkLua_DeleteUserData(componentId, oldId));
    int32_t unused = 0;
    EXPECT_FALSE(nvkLua_GetUserData(1, componentId, &unused)) << "the old header is cleared";
    return 0;
}

TEST_F(Classes, AnIdFreedWhileItsOldUserdataAwaitsCollectionIsNeverAliased) {
    // Zombie's own finalizer takes the place of the inherited Collect, so gcCount plays no part
    // here.
    int32_t zombieClass = nvkLua_RegisterClass("Zombie", "Component");
    ASSERT_TRUE(nvkLua_BeginStaticMethod(zombieClass));
    ASSERT_TRUE(nvkLua_RegisterFunction(
        "New", +[](void*) -> int32_t {
            // A lambda used as a function pointer cannot capture zombieClass, so the id is looked
            // up by name on each call.
            int32_t id = 0;
            return nvkLua_CreateUserData(nvkLua_ClassNameToId("Zombie"), &id) ? 1 : 0;
        }));
    nvkLua_EndStaticMethod();
    ASSERT_TRUE(nvkLua_BeginObjectMethod(zombieClass));
    ASSERT_TRUE(nvkLua_RegisterFunction("__event_gc", &CollectAndRevive));
    nvkLua_EndObjectMethod();

    // The first collection runs the finalizer; the second must leave the revived object's id
    // alone.
    ASSERT_TRUE(Run("Zombie.New() collectgarbage() collectgarbage()"));
    ASSERT_NE(revivedId, 0);
    int32_t mark = nvkLua_BeginExecute();
    ASSERT_TRUE(nvkLua_ExecuteText("return revived, zombie", "=t"));
    int32_t id = 0;
    // Index -2 is revived and -1 is zombie, in the order the chunk returns them.
    EXPECT_TRUE(nvkLua_GetUserData(-2, componentId, &id));
    EXPECT_EQ(id, revivedId);
    EXPECT_FALSE(nvkLua_GetUserData(-1, componentId, &id)) << "a resurrected userdata is no object";
    EXPECT_TRUE(nvkLua_PushUserData(componentId, revivedId));
    nvkLua_EndExecute(mark);
}

TEST_F(Classes, RegistrationRefusesWhatItCannotDo) {
    EXPECT_EQ(nvkLua_RegisterClass("Button", nullptr), -1) << "duplicate";
    EXPECT_EQ(nvkLua_RegisterClass(nullptr, nullptr), -1);
    EXPECT_EQ(nvkLua_RegisterClass("print", nullptr), -1) << "an existing global";
    EXPECT_FALSE(nvkLua_BeginStaticMethod(-1));
    EXPECT_FALSE(nvkLua_BeginObjectMethod(999));
    // SetUp closed all its scopes, so there is nowhere for these members to go.
    EXPECT_FALSE(nvkLua_RegisterFunction("Loose", &Hello)) << "no scope open";
    EXPECT_FALSE(nvkLua_RegisterConstantInteger("Loose", 1));
    EXPECT_FALSE(nvkLua_BeginModule("Button")) << "a class name";
    ASSERT_TRUE(nvkLua_BeginModule("Tools"));
    EXPECT_FALSE(nvkLua_BeginStaticMethod(buttonId)) << "scopes do not nest";
    EXPECT_FALSE(nvkLua_RegisterFunction(nullptr, &Hello));
    EXPECT_FALSE(nvkLua_RegisterFunction("F", nullptr));
    EXPECT_FALSE(nvkLua_RegisterIndexopr(&IndexRead, nullptr)) << "index operators belong to objects";
    EXPECT_TRUE(nvkLua_RegisterFunction("Hello", &Hello));
    EXPECT_TRUE(nvkLua_RegisterVariable("Name", &ReadName, nullptr));
    nvkLua_EndModule();
    // Opening the module again adds to it: the script below finds Hello from the first opening
    // beside Pi from the second.
    ASSERT_TRUE(nvkLua_BeginModule("Tools")) << "reopens";
    EXPECT_TRUE(nvkLua_RegisterConstantNumber("Pi", 3.5));
    EXPECT_TRUE(nvkLua_RegisterConstantBool("On", 1));
    nvkLua_EndModule();
    EXPECT_TRUE(
        Run("assert(Tools.Hello() == 'hello' and Tools.Name == 'widget' and Tools.Pi == 3.5 and Tools.On)"));
    EXPECT_FALSE(Run("Tools.Name = 'x'"));
    EXPECT_EQ(nvkLua_CreateUserData(NVK_CLASS_VECTOR3, &objectId), 0) << "builtins are not object classes";
}

} // namespace
