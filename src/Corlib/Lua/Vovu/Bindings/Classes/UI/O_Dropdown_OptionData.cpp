/*
 * Registers a dropdown option as a script class that can be created empty, from a text, from a
 * sprite or from both, and whose text and image stay writable afterwards.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Dropdown_OptionData.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Dropdown.h"

#include <memory>
#include <string>

namespace Core {

int32_t O_Dropdown_OptionData::ID = -1;

void O_Dropdown_OptionData::Bind() {
    using namespace Binder;
    using OptionData = Engine::Dropdown::OptionData;
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    // One argument is a text only when it is a string (nil is no string), else a sprite or nil.
    ObjectClass<OptionData>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<OptionData>(); },
                 [](std::string text) { return std::make_shared<OptionData>(std::move(text)); },
                 [](SpritePtr image) { return std::make_shared<OptionData>(std::move(image)); },
                 [](std::string text, SpritePtr image) {
                     // The only form with two arguments, text first and sprite second. Both
                     // parameters are the lambda's own copies, so they can be moved into the new
                     // record without a further string copy or reference count change.
                     return std::make_shared<OptionData>(std::move(text), std::move(image));
                 })
        .Property("text", Fn<&OptionData::get_text>{}, Fn<&OptionData::set_text>{})
        .Property("image", Fn<&OptionData::get_image>{}, Fn<&OptionData::set_image>{})
        .End();
}

} // namespace Core
