#include "Corlib/Lua/Vovu/Core/S_ListEnumerator.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Runtime/ListEnumerator.h"
#include "Runtime/Value.h"

#include <string_view>

namespace Core {

int32_t S_ListEnumerator::ID = -1;

namespace {

using Runtime::ListEnumerator;

// The enumerator's operations, called by their host names on a boxed copy; an operation that moves
// the copy leaves the moved copy in the script's holder.
Runtime::Value Call(ListEnumerator& e, std::string_view name) {
    Runtime::Value self = e.ToValue();
    Runtime::Value result = VovuBase::INVOKE(name, self, {});
    e = self.As<ListEnumerator>();
    return result;
}
Runtime::Value Read(const ListEnumerator& e, std::string_view name) {
    Runtime::Value self = e.ToValue();
    return VovuBase::INVOKE(name, self, {});
}

} // namespace

void S_ListEnumerator::Bind() {
    using namespace Binder;
    StructClass<ListEnumerator>(NAME, O_Object::NAME, ID)
        .Property("Current", [](const ListEnumerator& e) { return Read(e, "get_Current"); })
        .CountedRelease(ReleaseAt::AfterVariables)
        .Method("MoveNext", [](ListEnumerator& e) { return Call(e, "MoveNext").As<bool>(); })
        .End();
}

} // namespace Core
