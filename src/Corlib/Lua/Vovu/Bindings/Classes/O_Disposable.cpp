#include "Corlib/Lua/Vovu/Bindings/Classes/O_Disposable.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Foundation/Disposable.h"

namespace Core {

int32_t O_Disposable::ID = -1;

void O_Disposable::Bind() {
    using namespace Binder;
    using Orrin::Disposable;

    // The class has no factory: scripts get its objects from the classes below it.
    ObjectClass<Disposable>(NAME, O_Object::NAME, ID)
        .Property("IsDisposed", Fn<&Disposable::IsDisposed>{})
        .Method("Dispose", [](Disposable& self) { self.Dispose(); })
        .End();
}

} // namespace Core
