/*
 * Exposes the image fill methods to Lua. The method chosen decides which of the Image_Origin
 * modules gives the meaning of the image's fill origin.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_Image_FillMethod.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/Image.h"

namespace Core {

void E_Image_FillMethod::Bind() {
    Binder::EnumModule(NAME)
        .Value("Horizontal", Engine::Image::FillMethod::Horizontal)
        .Value("Vertical", Engine::Image::FillMethod::Vertical)
        .Value("Radial90", Engine::Image::FillMethod::Radial90)
        .Value("Radial180", Engine::Image::FillMethod::Radial180)
        .Value("Radial360", Engine::Image::FillMethod::Radial360)
        .End();
}

} // namespace Core
