#include "Corlib/Lua/Vovu/Core/S_DictionaryEnumerator.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"
#include "Runtime/DictionaryEnumerator.h"
#include "Runtime/Value.h"

#include <string_view>

namespace Core {

int32_t S_DictionaryEnumerator::ID = -1;

namespace {

using Runtime::DictionaryEnumerator;

// The enumerator's operations, called by their host names on a boxed copy; an operation that moves
// the copy leaves the moved copy in the script's holder.
Runtime::Value Call(DictionaryEnumerator& e, std::string_view name) {
    Runtime::Value self = e.ToValue();
    Runtime::Value result = VovuBase::INVOKE(name, self, {});
    e = self.As<DictionaryEnumerator>();
    return result;
}
Runtime::Value Read(const DictionaryEnumerator& e, std::string_view name) {
    Runtime::Value self = e.ToValue();
    return VovuBase::INVOKE(name, self, {});
}

} // namespace

void S_DictionaryEnumerator::Bind() {
    using namespace Binder;
    StructClass<DictionaryEnumerator>(NAME, O_Object::NAME, ID)
        .Property("Key", [](const DictionaryEnumerator& e) { return Read(e, "get_Key"); })
        .Property("Value", [](const DictionaryEnumerator& e) { return Read(e, "get_Value"); })
        .CountedRelease(ReleaseAt::AfterVariables)
        .Method("MoveNext", [](DictionaryEnumerator& e) { return Call(e, "MoveNext").As<bool>(); })
        .End();
}

} // namespace Core
