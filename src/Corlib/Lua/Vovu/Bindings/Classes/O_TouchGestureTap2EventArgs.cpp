/*
 * Publishes the two-finger gesture record to scripts, with an object for each finger beside the
 * times, pinch, angle and offsets of the pair, all open to reading and writing.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TouchGestureTap2EventArgs.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Foundation/External/TouchGesture/TouchGestureTap2EventArgs.h"

#include <memory>

namespace Core {

int32_t O_TouchGestureTap2EventArgs::ID = -1;

void O_TouchGestureTap2EventArgs::Bind() {
    using namespace Binder;
    using Args = Orrin::TouchGestureTap2EventArgs;

    // The quoted text is the name scripts use, trailing underscore included in "eventArgs0_" and
    // "eventArgs1_". Changing it compiles without complaint and breaks only the scripts that use
    // the old name.
    ObjectClass<Args>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<Args>(); })
        .Field("eventArgs0_", Fn<&Args::eventArgs0_>{}, SetField<&Args::eventArgs0_>{})
        .Field("eventArgs1_", Fn<&Args::eventArgs1_>{}, SetField<&Args::eventArgs1_>{})
        .Field("InitTime", Fn<&Args::InitTime>{}, SetField<&Args::InitTime>{})
        .Field("ActionTime", Fn<&Args::ActionTime>{}, SetField<&Args::ActionTime>{})
        .Field("DeltaPinch", Fn<&Args::DeltaPinch>{}, SetField<&Args::DeltaPinch>{})
        .Field("DeltaAngle", Fn<&Args::DeltaAngle>{}, SetField<&Args::DeltaAngle>{})
        .Field("InitOffset", Fn<&Args::InitOffset>{}, SetField<&Args::InitOffset>{})
        .Field("Offset", Fn<&Args::Offset>{}, SetField<&Args::Offset>{})
        .End();
}

} // namespace Core
