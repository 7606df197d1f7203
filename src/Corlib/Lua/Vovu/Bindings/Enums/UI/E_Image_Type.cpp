/*
 * Exposes the image drawing types to Lua. Filled is the one to which the fill methods and fill
 * origins apply.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_Type.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Image.h"

namespace Core {

void E_Image_Type::Bind() {
    Binder::EnumModule(NAME)
        .Value("Simple", Engine::Image::Type::Simple)
        .Value("Sliced", Engine::Image::Type::Sliced)
        .Value("Tiled", Engine::Image::Type::Tiled)
        .Value("Filled", Engine::Image::Type::Filled)
        .End();
}

} // namespace Core
