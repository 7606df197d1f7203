/*
 * Exposes the input field's character validation kinds to Lua.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_InputField_CharacterValidation.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/InputField.h"

namespace Core {

// The alias V keeps the chain short; V::Name is an enumerator and has nothing to do with the
// class's NAME constant.
void E_InputField_CharacterValidation::Bind() {
    using V = Engine::InputField::CharacterValidation;
    Binder::EnumModule(NAME)
        .Value("None", V::None)
        .Value("Integer", V::Integer)
        .Value("Decimal", V::Decimal)
        .Value("Alphanumeric", V::Alphanumeric)
        .Value("Name", V::Name)
        .Value("EmailAddress", V::EmailAddress)
        .End();
}

} // namespace Core
