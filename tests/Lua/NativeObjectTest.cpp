/*
 * Follows the life of the wrappers that give the host a handle on script values. A live handle has
 * one wrapper; when the last reference to it goes, the handle waits for the next Corlib::Update to
 * be freed, while Dispose frees it at once and Shutdown frees what is left. The last test reads
 * nested tables through such a wrapper.
 */
#include "LuaFixture.h"

#include "Corlib/Lua/Object/LuaTable.h"
#include "Corlib/Lua/Object/LuaValue.h"

namespace {

using Core::Lua;
using Core::LuaFunction;
using Core::LuaTable;
using Core::LuaType;
using Core::LuaValue;
using Core::NativeObject;
using LuaTest::LogRecorder;
using LuaTest::LuaFixture;

class NativeObjectTest : public LuaFixture {
protected:
    // The base must come first, since the chunk needs a running VM. The global holder keeps the
    // function and the table alive in the script, so they can be fetched again after a handle to
    // them is freed.
    void SetUp() override {
        LuaFixture::SetUp();
        Lua::ExecuteContent("holder = { f = function() return 1 end, t = {} }", "setup");
    }
    // Copies the wrapper out of the callback, where the stack value is still available. While an
    // earlier wrapper is alive, another call returns that same one.
    std::shared_ptr<LuaFunction> HeldFunction() {
        std::shared_ptr<LuaFunction> f;
        WithResults("return holder.f", [&] { f = Lua::GetFunction(-1); });
        return f;
    }
};

TEST_F(NativeObjectTest, OneWrapperPerHandle) {
    auto first = HeldFunction();
    auto second = HeldFunction();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(NativeObject::Count(), 1u);
}

TEST_F(NativeObjectTest, HandleIsFreedAtTheUpdateAfterItsWrapperIsGoneAndNotBefore) {
    auto first = HeldFunction();
    uint32_t handle = first->Handle;
    // Observes the wrapper without keeping it alive, so the reset below really drops the last
    // reference.
    std::weak_ptr<LuaFunction> watch = first;
    Core::Corlib::Update();
    EXPECT_EQ(NativeObject::Count(), 1u) << "a live wrapper keeps its handle";
    first.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(NativeObject::Count(), 1u) << "nothing is freed before the update";
    Core::Corlib::Update();
    EXPECT_EQ(NativeObject::Count(), 0u);
    auto again = HeldFunction();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetLuaType(), LuaType::Function);
    (void)handle;
}

TEST_F(NativeObjectTest, WrapperGoneBeforeTheUpdateIsReplacedAndItsHandleKept) {
    auto first = HeldFunction();
    uint32_t handle = first->Handle;
    // The handle now waits to be freed. Fetching the function again before the update must take it
    // over, and the update must then notice the new wrapper; otherwise second would hold a freed
    // handle.
    first.reset();
    auto second = HeldFunction();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Handle, handle);
    Core::Corlib::Update();
    EXPECT_EQ(NativeObject::Count(), 1u);
    EXPECT_EQ(second->GetLuaType(), LuaType::Function) << "the handle was not freed";
}

TEST_F(NativeObjectTest, DisposeFreesOnceAndLaterDisposeDoesNothing) {
    auto f = HeldFunction();
    f->Dispose();
    // The handle turns to NIL at once, without waiting for an update, which is how a second
    // Dispose knows there is nothing left to free.
    EXPECT_EQ(f->Handle, NativeObject::NIL);
    EXPECT_EQ(NativeObject::Count(), 0u);
    EXPECT_NO_THROW(f->Dispose());
    Core::Corlib::Update();
    EXPECT_EQ(NativeObject::Count(), 0u);
}

TEST_F(NativeObjectTest, CreateGivesTheWrapperOfTheValuesKind) {
    WithResults("return holder.t, holder.f, 5", [] {
        EXPECT_NE(std::dynamic_pointer_cast<LuaTable>(Lua::GetValue(-3)), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<LuaFunction>(Lua::GetValue(-2)), nullptr);
        auto number = Lua::GetValue(-1);
        ASSERT_NE(number, nullptr);
        // A number has no wrapper class of its own and gets the base one. Asking for a table
        // wrapper on its handle raises.
        EXPECT_EQ(number->GetType().Name(), "LuaValue");
        EXPECT_EQ(number->GetLuaType(), LuaType::Number);
        EXPECT_THROW(LuaValue::Create<LuaTable>(number->Handle), Runtime::Exception);
    });
}

TEST_F(NativeObjectTest, EqualityIsTheVmsAndNoneRaises) {
    std::shared_ptr<LuaValue> a, b;
    // The first two results are one table and the third is another, equally empty one, so equality
    // goes by identity and not by content.
    WithResults("return holder.t, holder.t, {}", [&] {
        a = Lua::GetValue(-3);
        b = Lua::GetTable(-2);
        EXPECT_TRUE(a->Equals(b.get()));
        EXPECT_FALSE(a->Equals(Lua::GetTable(-1).get()));
    });
    EXPECT_THROW(a->Equals(nullptr), Runtime::Exception);
    Runtime::Object plain;
    EXPECT_THROW(a->Equals(&plain), Runtime::Exception);
    // The hash is the handle taken through int32, so a handle above 2147483647 would be
    // sign-extended in a 64-bit size_t.
    EXPECT_EQ(a->GetHashCode(), static_cast<size_t>(static_cast<int32_t>(a->Handle)));
}

TEST_F(NativeObjectTest, ShutdownReportsUndisposedWrappersAndFreesTheirHandles) {
    // Has to exist before Shutdown to record what it logs.
    LogRecorder log;
    std::vector<std::shared_ptr<LuaValue>> held;
    WithResults("return {}, {}, function() end", [&] {
        for (int i = -3; i <= -1; ++i)
            held.push_back(Lua::GetValue(i));
    });
    Core::Corlib::Shutdown();
    EXPECT_TRUE(log.Contains(Orrin::LogLevel::Warning, "3 objects not disposed when shutdown"));
    EXPECT_EQ(log.Count("native object freed when shutdown. handle="), 3u);
    // The wrappers outlive the VM here. Their handles must be NIL by now, so that a late Dispose
    // does not reach into it.
    for (const auto& value : held) {
        EXPECT_EQ(value->Handle, NativeObject::NIL);
        EXPECT_NO_THROW(value->Dispose());
    }
}

TEST_F(NativeObjectTest, TableReadsByPathKeyAndIndex) {
    std::shared_ptr<LuaTable> t;
    WithResults("return { n = 5, s = 'x', b = true, sub = { deep = { v = 7 } }, list = { 'a', 'b', { 9 } },"
                " ud = Vector3(1, 2, 3) }",
                [&] { t = Lua::GetTable(-1); });
    // A path joins keys with dots and takes array positions in brackets, counted from 1. A step
    // through a missing key, or through a number as in "n.v", gives Nil instead of raising.
    EXPECT_EQ(t->FindNumber("sub.deep.v"), 7);
    EXPECT_EQ(t->FindType("sub.missing.v"), LuaType::Nil);
    EXPECT_EQ(t->FindType("n.v"), LuaType::Nil);
    EXPECT_EQ(t->FindString("list[2]"), "b");
    EXPECT_EQ(t->FindNumber("list[3][1]"), 9);
    EXPECT_EQ(t->Lookup("n").As<double>(), 5.0);
    EXPECT_EQ(t->Lookup("s").As<std::string>(), "x");
    EXPECT_TRUE(t->Lookup("b").As<bool>());
    EXPECT_TRUE(t->Lookup("missing").IsNull());
    // Lookup gives null for userdata, so a null result does not prove that the key is missing.
    EXPECT_TRUE(t->Lookup("ud").IsNull());
    EXPECT_EQ(t->LookupTable("sub"), t->LookupTable("sub"));
    EXPECT_EQ(t->LookupTable("list")->GetString(1), "a");
    EXPECT_EQ(t->LookupTable("list")->GetType(3), LuaType::Table);
    // LookupNumber raises both for an absent key and for a value of another kind.
    EXPECT_THROW(t->LookupNumber("missing"), Runtime::Exception);
    EXPECT_THROW(t->LookupNumber("s"), Runtime::Exception);
}

} // namespace
