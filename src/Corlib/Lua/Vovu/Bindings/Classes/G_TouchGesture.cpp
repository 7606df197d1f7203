#include "Corlib/Lua/Vovu/Bindings/Classes/G_TouchGesture.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Scene/LayerMask.h"
#include "Foundation/External/TouchGesture/TouchGesture.h"

namespace Core {

void G_TouchGesture::Bind() {
    using namespace Binder;
    using Orrin::TouchGesture;

    // The mask crosses as a struct: a read hands out a copy, and a change to that copy reaches the
    // recogniser only when the script writes it back.
    StaticModule(NAME)
        .Property("LayerMask", Fn<&TouchGesture::GetLayerMask>{}, Fn<&TouchGesture::SetLayerMask>{})
        .End();
}

} // namespace Core
