/*
 * Registers a holder of dropdown options as a creatable script class; the constructor takes no
 * arguments, so a script creates the holder first and then assigns its options property.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown_OptionDataList.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/UI/Dropdown.h"

#include <memory>

namespace Core {

int32_t O_Dropdown_OptionDataList::ID = -1;

void O_Dropdown_OptionDataList::Bind() {
    using namespace Binder;
    using OptionDataList = Engine::Dropdown::OptionDataList;

    ObjectClass<OptionDataList>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<OptionDataList>(); })
        .Property("options", Fn<&OptionDataList::get_options>{}, Fn<&OptionDataList::set_options>{})
        .End();
}

} // namespace Core
