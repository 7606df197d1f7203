/*
 * Exposes the input field's content types to Lua, each name bound to the engine's enumerator.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_InputField_ContentType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/InputField.h"

namespace Core {

void E_InputField_ContentType::Bind() {
    using C = Engine::InputField::ContentType;
    // Some keys, such as Password and EmailAddress, recur in the other InputField modules, but
    // each module binds its own enum's value.
    Binder::EnumModule(NAME)
        .Value("Standard", C::Standard)
        .Value("Autocorrected", C::Autocorrected)
        .Value("IntegerNumber", C::IntegerNumber)
        .Value("DecimalNumber", C::DecimalNumber)
        .Value("Alphanumeric", C::Alphanumeric)
        .Value("Name", C::Name)
        .Value("EmailAddress", C::EmailAddress)
        .Value("Password", C::Password)
        .Value("Pin", C::Pin)
        .Value("Custom", C::Custom)
        .End();
}

} // namespace Core
