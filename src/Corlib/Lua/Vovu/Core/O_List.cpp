/*
 * Registers one script class over the run-time typed list, so a single binding serves lists of
 * different element types. A member call arrives with the list and its script arguments. An
 * argument standing for an element is first read through Element as the list's own element type,
 * then Call hands the list, the host operation's name and the arguments to VovuBase::INVOKE. The
 * boxed result is either dropped or unpacked with As, which decides how it is pushed back to the
 * script. Bind has to run before scripts can use the class.
 */
#include "Corlib/Lua/Vovu/Core/O_List.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Runtime/Array.h"
#include "Runtime/ListEnumerator.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

namespace Core {

// Holds -1 until Bind passes it to ObjectClass along with the class name and its base.
int32_t O_List::ID = -1;

namespace {

using Binder::Arg;
using Runtime::ArrayPtr;
using Runtime::List;

// Turns a script argument into a value of the list's element type. The Arg carries just an
// argument index, so the read has to happen inside the member call, while that argument is still
// in place, and after the list itself is known. For a list of int32_t, argument 2 is read as an
// int32_t, whatever other kinds the script number could have been read as.
Runtime::Value Element(const List& list, Arg value) {
    return VovuBase::GET(value.Index, O_List::GET_TVAL(list));
}

// The list's operations, called by their host names.
Runtime::Value Call(List& list, std::string_view name, auto&&... args) {
    // The name is looked up at run time, so a misspelled operation still compiles and shows up
    // when a script calls the member.
    return VovuBase::INVOKE(name, list, args...);
}

} // namespace

// Describes the class in one builder chain that ends with End. The factories take the element type
// as their first argument because the C++ List has no element type of its own to deduce. Index
// operators pass the script's index on unchanged: list[0] asks get_Item for 0, with no shift from
// Lua's habit of counting from 1.
void O_List::Bind() {
    using namespace Binder;
    ObjectClass<List>(NAME, O_Object::NAME, ID)
        .Factory(
            [](const Runtime::Type* element) { return List::Create(*element); },
            [](const Runtime::Type* element, int32_t capacity) { return List::Create(*element, capacity); })
        .CountedRelease()
        .Operator(L_USERDEF_GETI, [](List& l, int32_t index) { return Call(l, "get_Item", index); })
        .Operator(L_USERDEF_SETI,
                  [](List& l, int32_t index, Arg value) { Call(l, "set_Item", index, Element(l, value)); })
        .Property("Count", [](List& l) { return Call(l, "get_Count").As<int32_t>(); })
        .Property(
            "Capacity", [](List& l) { return Call(l, "get_Capacity").As<int32_t>(); },
            [](List& l, int32_t capacity) { Call(l, "set_Capacity", capacity); })
        .Method("Add", [](List& l, Arg value) { Call(l, "Add", Element(l, value)); })
        .Method("BinarySearch",
                [](List& l, Arg value) { return Call(l, "BinarySearch", Element(l, value)).As<int32_t>(); })
        .Method("Clear", [](List& l) { Call(l, "Clear"); })
        .Method("Contains",
                [](List& l, Arg value) { return Call(l, "Contains", Element(l, value)).As<bool>(); })
        .Method(
            "CopyTo", [](List& l, const ArrayPtr& array) { Call(l, "CopyTo", array); },
            [](List& l, const ArrayPtr& array, int32_t arrayIndex) { Call(l, "CopyTo", array, arrayIndex); },
            [](List& l, int32_t index, const ArrayPtr& array, int32_t arrayIndex, int32_t count) {
                // The order changes from the shorter forms: here the first integer is the position
                // in the list, while arrayIndex still follows the array. A call with 2, array, 0,
                // 3 names list position 2, array position 0 and a count of 3.
                Call(l, "CopyTo", index, array, arrayIndex, count);
            })
        .Method("GetEnumerator",
                [](List& l) { return Call(l, "GetEnumerator").As<Runtime::ListEnumerator>(); })
        .Method(
            "IndexOf", [](List& l, Arg value) { return Call(l, "IndexOf", Element(l, value)).As<int32_t>(); },
            [](List& l, Arg value, int32_t start) {
                // An Arg passes the overload test for any script argument, so the element cannot
                // tell the IndexOf forms apart; the integers after it do.
                return Call(l, "IndexOf", Element(l, value), start).As<int32_t>();
            },
            [](List& l, Arg value, int32_t start, int32_t count) {
                // As<int32_t> makes the result cross as a plain integer instead of as a boxed
                // value of any kind.
                return Call(l, "IndexOf", Element(l, value), start, count).As<int32_t>();
            })
        .Method("Insert",
                [](List& l, int32_t index, Arg value) { Call(l, "Insert", index, Element(l, value)); })
        .Method(
            "LastIndexOf",
            [](List& l, Arg value) { return Call(l, "LastIndexOf", Element(l, value)).As<int32_t>(); },
            [](List& l, Arg value, int32_t start) {
                // The start position goes through unadjusted, so which way the search runs from it
                // is up to the host operation.
                return Call(l, "LastIndexOf", Element(l, value), start).As<int32_t>();
            },
            [](List& l, Arg value, int32_t start, int32_t count) {
                // The element, start and count keep the order used for IndexOf; changing it would
                // still compile, since Call accepts arguments of any type.
                return Call(l, "LastIndexOf", Element(l, value), start, count).As<int32_t>();
            })
        .Method("Remove", [](List& l, Arg value) { return Call(l, "Remove", Element(l, value)).As<bool>(); })
        .Method("RemoveAt", [](List& l, int32_t index) { Call(l, "RemoveAt", index); })
        .Method("RemoveRange",
                [](List& l, int32_t index, int32_t count) { Call(l, "RemoveRange", index, count); })
        .Method("ToArray", [](List& l) { return Call(l, "ToArray").As<ArrayPtr>(); })
        .End();
}

} // namespace Core
