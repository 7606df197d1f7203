/*
 * Gives scripts the layout rebuilder both as static calls and as an object they can construct and
 * query. Its script base is the general object class and not the UI behaviour, and its equality
 * entry filters arbitrary script values before it calls the engine.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_LayoutRebuilder.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Runtime/Value.h"

#include <cstdint>
#include <memory>

namespace Core {

int32_t O_LayoutRebuilder::ID = -1;

void O_LayoutRebuilder::Bind() {
    using namespace Binder;
    using Engine::LayoutRebuilder;

    ObjectClass<LayoutRebuilder>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<LayoutRebuilder>(); })
        .StaticFunction("ForceRebuildLayoutImmediate", Fn<&LayoutRebuilder::ForceRebuildLayoutImmediate>{})
        .StaticFunction("MarkLayoutForRebuild", Fn<&LayoutRebuilder::MarkLayoutForRebuild>{})
        .Property("transform", Fn<&LayoutRebuilder::get_transform>{})
        .Method("IsDestroyed", Fn<&LayoutRebuilder::IsDestroyed>{})
        // The canvas update step crosses as its integer value.
        .Method("Rebuild", [](LayoutRebuilder& self, int32_t executing) { self.Rebuild(executing); })
        .Method("LayoutComplete", Fn<&LayoutRebuilder::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&LayoutRebuilder::GraphicUpdateComplete>{})
        .Method("GetHashCode", [](LayoutRebuilder& self) { return static_cast<int32_t>(self.GetHashCode()); })
        // Any script value: only a rebuilder of the same rectangle is equal.
        .Method("Equals",
                [](LayoutRebuilder& self, Runtime::Value obj) {
                    // Is is tested before As, so a value that holds no object is never converted.
                    // For Equals(5), the test fails, other is null and the engine receives a null
                    // pointer.
                    auto other = obj.Is<Runtime::ObjectPtr>() ? obj.As<Runtime::ObjectPtr>() : nullptr;
                    // other lives until the comparison returns, so the raw pointer taken from it
                    // stays valid for the whole call.
                    return self.Equals(other.get());
                })
        .Method("ToString", [](LayoutRebuilder& self) { return self.ToString(); })
        .End();
}

} // namespace Core
