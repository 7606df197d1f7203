/*
 * Checks the list that Vovu::Entries() returns, first as plain data and then against a running VM.
 * The plain tests pin the order, numbering, script names and base names of the entries. The
 * fixture tests start the game-thread queue, hand Vovu::Register to Corlib::Init and compare the
 * resulting class ids and script tables with the same list. Ids follow the order of the list, so
 * moving a class shifts the ids of the classes around it.
 */
#include "Corlib/Lua/Vovu/Bindings/Vovu.h"
#include "Corlib/Corlib.h"
#include "Corlib/Lua/Lua.h"
#include "Corlib/Lua/Misc/LuaSymbol.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Foundation/GameThreadQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace Core;

using Kind = Vovu::Kind;

// Only these two kinds take a class id and may name a base.
bool IsClass(const Vovu::Entry& entry) {
    return entry.kind == Kind::Object || entry.kind == Kind::Struct;
}

TEST(VovuTest, TheContainersComeFirst) {
    constexpr std::array<std::string_view, 7> CONTAINERS{"O_Object",
                                                         "O_Delegate",
                                                         "O_Array",
                                                         "O_List",
                                                         "O_Dictionary",
                                                         "S_ListEnumerator",
                                                         "S_DictionaryEnumerator"};
    auto entries = Vovu::Entries();
    // Asserted, not expected: the loop indexes that many entries and would read past the end of a
    // shorter list.
    ASSERT_GE(entries.size(), CONTAINERS.size());
    for (size_t i = 0; i < CONTAINERS.size(); ++i)
        EXPECT_EQ(entries[i].className, CONTAINERS[i]);
}

TEST(VovuTest, PositionsCountFromOneWithoutGaps) {
    auto entries = Vovu::Entries();
    // The total is pinned, so adding or removing an entry means changing this number as well.
    EXPECT_EQ(entries.size(), 192u);
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].position, static_cast<int32_t>(i + 1)) << entries[i].className;
}

TEST(VovuTest, EnumerationsComeLast) {
    auto entries = Vovu::Entries();
    auto first = std::find_if(entries.begin(), entries.end(),
                              [](const Vovu::Entry& entry) { return entry.kind == Kind::Enumeration; });
    // Stops a list without enumerations from passing with a loop that checks nothing.
    ASSERT_NE(first, entries.end());
    for (auto it = first; it != entries.end(); ++it)
        EXPECT_EQ(it->kind, Kind::Enumeration) << it->className << " comes after the first enumeration";
}

TEST(VovuTest, ScriptNamesAreTheClassNamesWithoutPrefixAndUnique) {
    std::set<std::string_view> seen;
    for (const Vovu::Entry& entry : Vovu::Entries()) {
        // Dropping two characters turns "O_Array" into "Array". A class name shorter than that
        // would make substr throw.
        EXPECT_EQ(std::string_view(entry.className).substr(2), entry.scriptName);
        // insert reports false for a name already in the set.
        EXPECT_TRUE(seen.insert(entry.scriptName).second) << entry.scriptName << " is listed twice";
    }
}

// A class may come before its base, but the base must be a class of the list; only "Object" has none,
// and modules and enumerations have none.
TEST(VovuTest, EveryBaseIsAClassOfTheList) {
    // All entries are indexed before the first lookup, so a base that stands later in the list is
    // found too.
    std::map<std::string_view, const Vovu::Entry*> byScriptName;
    for (const Vovu::Entry& entry : Vovu::Entries())
        byScriptName.emplace(entry.scriptName, &entry);
    for (const Vovu::Entry& entry : Vovu::Entries()) {
        if (!IsClass(entry) || std::string_view(entry.scriptName) == "Object") {
            EXPECT_EQ(entry.baseName, nullptr) << entry.className;
            continue;
        }
        // Has to end the test on null, because the lookup below builds a string_view from the
        // name.
        ASSERT_NE(entry.baseName, nullptr) << entry.className;
        auto base = byScriptName.find(entry.baseName);
        ASSERT_NE(base, byScriptName.end())
            << entry.className << " names the unknown base " << entry.baseName;
        // The index holds modules and enumerations as well, so finding the name does not yet prove
        // that it is a class.
        EXPECT_TRUE(IsClass(*base->second)) << entry.className << " derives from a module or enumeration";
    }
}

class VovuInitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue starts before Corlib and is shut down after it.
        Orrin::GameThreadQueue::Init();
        Corlib::Init(&Core::Vovu::Register);
    }
    void TearDown() override {
        // Guarded so that the queue is still shut down when Corlib is not running.
        if (Corlib::IsInitialized())
            Corlib::Shutdown();
        Orrin::GameThreadQueue::Shutdown();
    }
};

TEST_F(VovuInitTest, ClassesRegisterInListOrderWithObjectFirst) {
    EXPECT_EQ(LuaSymbol::SystemObjectId, O_Object::ID);
    EXPECT_EQ(O_Object::ID, LuaClassId::Count) << "the first class the VM registers";
    // Each class's id is one more than the class before it, since modules and enumerations take none.
    int32_t expected = O_Object::ID;
    for (const Vovu::Entry& entry : Vovu::Entries()) {
        if (!IsClass(entry))
            continue;
        EXPECT_EQ(Lua::ClassNameToId(entry.scriptName), expected++) << entry.scriptName;
    }
    // On the script side __type must hold the name without its prefix.
    ASSERT_TRUE(Lua::ExecuteTextInternal(
        "assert(Object.__type == 'Object' and DictionaryEnumerator.__type == 'DictionaryEnumerator')", "t"));
}

TEST_F(VovuInitTest, EveryModuleAndEnumerationIsAScriptTable) {
    for (const Vovu::Entry& entry : Vovu::Entries()) {
        if (IsClass(entry))
            continue;
        // A name that was not registered has type 'nil', so the assert raises and the call returns
        // false.
        std::string check = std::string("assert(type(") + entry.scriptName + ") == 'table')";
        EXPECT_TRUE(Lua::ExecuteTextInternal(check, "t")) << entry.scriptName;
    }
}

} // namespace
