#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_Object::ID = -1;

namespace {

// A receiver read as any value is nil when a script calls a member through the table with nil.
const Runtime::Value& Self(const Runtime::Value& self) {
    if (self.IsNull())
        Runtime::ThrowNullReference();
    return self;
}

} // namespace

void O_Object::Bind() {
    using namespace Binder;
    using Runtime::Value;
    ObjectClass<Runtime::Object>(NAME, nullptr, ID)
        .Factory([] { return std::make_shared<Runtime::Object>(); })
        .CountedRelease()
        .Operator(L_USERDEF_EQ,
                  [](const Value& self, const Value& other) { return Self(self).Equals(other); })
        .Operator(L_USERDEF_TOSTR, [](const Value& self) { return Self(self).ToString(); })
        .Method("GetHashCode",
                [](const Value& self) { return static_cast<int32_t>(Self(self).GetHashCode()); })
        .End();
}

} // namespace Core
