/*
 * Gives scripts the input field's three line types as an enumeration module; its strings are what
 * scripts see, independent of the engine's spelling.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_nputField_LineType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/InputField.h"

namespace Core {

void E_nputField_LineType::Bind() {
    using L = Engine::InputField::LineType;
    Binder::EnumModule(NAME)
        .Value("SingleLine", L::SingleLine)
        .Value("MultiLineSubmit", L::MultiLineSubmit)
        .Value("MultiLineNewline", L::MultiLineNewline)
        .End();
}

} // namespace Core
