/*
 * Exposes the input field's input types to Lua; the key here is AutoCorrect, whereas
 * InputField_ContentType spells its own Autocorrected.
 */
#include "Corlib/Lua/Vovu/Bindings/Enums/UI/E_InputField_InputType.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/UI/InputField.h"

namespace Core {

void E_InputField_InputType::Bind() {
    using I = Engine::InputField::InputType;
    Binder::EnumModule(NAME)
        .Value("Standard", I::Standard)
        .Value("AutoCorrect", I::AutoCorrect)
        .Value("Password", I::Password)
        .End();
}

} // namespace Core
