/*
 * Moves engine math values across the native corlib boundary, one scalar per component. A read
 * collects components into an array and lets the kind's Make build the value; a push has
 * Components fill the array first. The macro at the end stamps out both directions for every
 * listed kind, so adding a kind there needs matching corlib entry points.
 */
#include "Corlib/Lua/LuaMath.h"

#include "Foundation/Diagnostics.h"

#include <utility>

namespace Core {

using Orrin::Diagnostics;

namespace {

// corlib's read of a kind takes one out-pointer per component, its push one argument per component.
template <class T, class Entry, size_t... I>
bool ReadComponents(const Entry& read, int32_t index, T& value, std::index_sequence<I...>) {
    using Kind = LuaMathKind<T>;
    typename Kind::Component components[Kind::Count]{};
    // Expands to one pointer per component: a plane, with Count 4, passes &components[0] to
    // &components[3].
    bool ok = read(index, &components[I]...) != 0;
    // Runs after a failed read too; components the call left alone are zero.
    value = Kind::Make(components);
    return ok;
}

template <class T, class Entry, size_t... I>
void PushComponents(const Entry& push, const T& value, std::index_sequence<I...>) {
    using Kind = LuaMathKind<T>;
    // Starts uninitialised, so Components must fill all Count entries before the push reads them.
    typename Kind::Component components[Kind::Count];
    Kind::Components(value, components);
    Diagnostics::Assert(push(components[I]...) != 0);
}

} // namespace

void LuaMath::AssertMath(bool ok) {
    Diagnostics::Assert(ok);
}

#define ORRIN_MATH_KIND_DEFINITIONS(T, NAME)                                                                 \
    bool LuaMath::TryGetMath(int32_t index, Engine::T& value) {                                              \
        return ReadComponents(nvkLua_Get##NAME, index, value,                                                \
                              std::make_index_sequence<LuaMathKind<Engine::T>::Count>());                    \
    }                                                                                                        \
    void LuaMath::Push(const Engine::T& value) {                                                             \
        PushComponents(nvkLua_Push##NAME, value, std::make_index_sequence<LuaMathKind<Engine::T>::Count>()); \
    }
ORRIN_MATH_KINDS(ORRIN_MATH_KIND_DEFINITIONS)
#undef ORRIN_MATH_KIND_DEFINITIONS

} // namespace Core
