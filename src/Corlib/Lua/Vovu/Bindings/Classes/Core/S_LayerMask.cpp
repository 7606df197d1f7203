/*
 * Gives scripts the layer mask as a struct value, along with static functions that translate
 * between layer names, layer numbers and masks. The value property reads and writes the integer
 * inside the script's own holder, so a change to it alters that mask and not the engine's layer
 * table.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_LayerMask.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Scene/LayerMask.h"
#include "Runtime/Array.h"

#include <string>

namespace Core {

int32_t S_LayerMask::ID = -1;

void S_LayerMask::Bind() {
    using namespace Binder;
    using Engine::LayerMask;

    StructClass<LayerMask>(NAME, O_Object::NAME, ID)
        .StaticFunction("LayerToName", [](int32_t layer) { return LayerMask::LayerToName(layer); })
        .StaticFunction("NameToLayer",
                        [](std::string layerName) { return LayerMask::NameToLayer(layerName); })
        .StaticFunction("GetMask",
                        [](Runtime::ArrayPtr layerNames) {
                            // The engine wants strings, so CoreContainers first converts the
                            // script's array of names.
                            return LayerMask::GetMask(CoreContainers::Items<std::string>(layerNames));
                        })
        .Property(
            "value", [](LuaStruct<LayerMask>& self) { return self.Value.value; },
            [](LuaStruct<LayerMask>& self, int32_t mask) { self.Value.value = mask; })
        .End();
}

} // namespace Core
