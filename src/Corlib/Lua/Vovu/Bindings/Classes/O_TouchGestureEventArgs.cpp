/*
 * Publishes one finger's gesture record to scripts as a class whose entries each pair a reader
 * with a writer for one data member, so scripts can change whatever they can read.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_TouchGestureEventArgs.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Foundation/External/TouchGesture/TouchGestureEventArgs.h"

#include <memory>

namespace Core {

int32_t O_TouchGestureEventArgs::ID = -1;

void O_TouchGestureEventArgs::Bind() {
    using namespace Binder;
    using Args = Orrin::TouchGestureEventArgs;

    // Each entry names its data member twice, to read and to write. Both must name the same one,
    // or a script would read one value and change another. The factory makes a separate object on
    // every call.
    ObjectClass<Args>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<Args>(); })
        .Field("FingerId", Fn<&Args::FingerId>{}, SetField<&Args::FingerId>{})
        .Field("TapCount", Fn<&Args::TapCount>{}, SetField<&Args::TapCount>{})
        .Field("InitPosition", Fn<&Args::InitPosition>{}, SetField<&Args::InitPosition>{})
        .Field("Position", Fn<&Args::Position>{}, SetField<&Args::Position>{})
        .Field("DeltaPosition", Fn<&Args::DeltaPosition>{}, SetField<&Args::DeltaPosition>{})
        .Field("InitTime", Fn<&Args::InitTime>{}, SetField<&Args::InitTime>{})
        .Field("ActionTime", Fn<&Args::ActionTime>{}, SetField<&Args::ActionTime>{})
        .Field("RaycastObject", Fn<&Args::RaycastObject>{}, SetField<&Args::RaycastObject>{})
        .Field("IsDragging", Fn<&Args::IsDragging>{}, SetField<&Args::IsDragging>{})
        .Field("IsLongTap", Fn<&Args::IsLongTap>{}, SetField<&Args::IsLongTap>{})
        .End();
}

} // namespace Core
