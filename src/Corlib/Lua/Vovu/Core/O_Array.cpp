/*
 * Binds the host's arrays to one script class for all element types. Because the class does not
 * fix the element type, script values pass through Element, which reads them as the type of the
 * array at hand before the array's own operation runs.
 */
#include "Corlib/Lua/Vovu/Core/O_Array.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Runtime/Type.h"
#include "Runtime/Value.h"

namespace Core {

// Holds -1 until Bind passes it to ObjectClass.
int32_t O_Array::ID = -1;

namespace {

using Binder::Arg;
using Runtime::Array;

// The argument read as the array's element type; nil is stored where the element type allows it.
Runtime::Value Element(const Array& array, Arg value) {
    // The type comes from the array itself, so the same script number can be read differently for
    // arrays of different element types.
    return VovuBase::GET(value.Index, O_Array::GET_TVAL(array));
}

} // namespace

void O_Array::Bind() {
    using namespace Binder;
    // Indexes go to Get and Set unshifted, so a[0] is the first element, unlike Lua's tables.
    ObjectClass<Array>(NAME, O_Object::NAME, ID)
        .Factory([](const Runtime::Type* element, int32_t length) { return Array::Create(*element, length); })
        .CountedRelease()
        .Operator(L_USERDEF_GETI, [](const Array& a, int32_t index) { return a.Get(index); })
        .Operator(L_USERDEF_SETI, [](Array& a, int32_t index, Arg value) { a.Set(index, Element(a, value)); })
        .Property("Length", [](const Array& a) { return a.Length(); })
        .Method(
            "IndexOf", [](const Array& a, Arg value) { return a.IndexOf(Element(a, value)); },
            [](const Array& a, Arg value, int32_t start) { return a.IndexOf(Element(a, value), start); },
            [](const Array& a, Arg value, int32_t start, int32_t count) {
                return a.IndexOf(Element(a, value), start, count);
            })
        .Method(
            "LastIndexOf", [](const Array& a, Arg value) { return a.LastIndexOf(Element(a, value)); },
            [](const Array& a, Arg value, int32_t start) { return a.LastIndexOf(Element(a, value), start); },
            [](const Array& a, Arg value, int32_t start, int32_t count) {
                return a.LastIndexOf(Element(a, value), start, count);
            })
        .Method(
            "BinarySearch", [](const Array& a, Arg value) { return a.BinarySearch(Element(a, value)); },
            [](const Array& a, int32_t index, int32_t length, Arg value) {
                // The value comes last in this form, after the range, whereas IndexOf and
                // LastIndexOf take it first.
                return a.BinarySearch(index, length, Element(a, value));
            })
        .End();
}

} // namespace Core
