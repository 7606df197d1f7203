/*
 * Registers the selectable base control with the binder: two static properties and a static
 * function for the list of selectables, then the instance properties and methods. Nearly every
 * entry forwards straight to the engine class. The exceptions are the two that deal in arrays,
 * which use CoreContainers to pass between runtime arrays and the engine's lists. O_Slider and
 * O_Toggle name this class as their parent, so a change to an entry here concerns them too.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_Selectable.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Selectable.h"
#include "Runtime/Array.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

// Constant-initialised, so it already holds -1 before any dynamic static initialiser runs. Bind
// hands it to ObjectClass.
int32_t O_Selectable::ID = -1;

void O_Selectable::Bind() {
    using namespace Binder;
    using Engine::Selectable;
    using CC = CoreContainers;

    // The parent is given as a literal here, so the compiler cannot catch a mismatch if that class
    // is registered under another name.
    ObjectClass<Selectable>(NAME, "EventSystems_UIBehaviour", ID)
        .StaticProperty("allSelectablesArray",
                        [] { return CC::Objects(Selectable::get_allSelectablesArray()); })
        .StaticProperty("allSelectableCount", Fn<&Selectable::get_allSelectableCount>{})
        .StaticFunction("AllSelectablesNoAlloc",
                        [](Runtime::ArrayPtr selectables) {
                            // Filled from its start; the rest of the array is left as it was.
                            Runtime::Array& array = CC::ArrayOf(selectables, Runtime::TypeOf<Selectable>());
                            // A typed scratch list of the array's own length, since the engine
                            // call takes shared pointers and not runtime values. Its size is the
                            // room the engine has to fill, and an empty array gives an empty list.
                            std::vector<std::shared_ptr<Selectable>> found(
                                static_cast<size_t>(array.Length()));
                            const int32_t count = Selectable::AllSelectablesNoAlloc(found);
                            // Copies the filled slots alone. With an array of 8 and a count of 3,
                            // slots 0 to 2 are written and 3 to 7 keep their old contents. The
                            // count must not exceed the array's length, as it bounds the index
                            // into both.
                            for (int32_t i = 0; i < count; ++i)
                                array.Set(i, Runtime::Value(found[static_cast<size_t>(i)]));
                            // The caller needs the count to tell the fresh entries from old ones
                            // after them.
                            return count;
                        })
        .Property("transition", Fn<&Selectable::get_transition>{}, Fn<&Selectable::set_transition>{})
        .Property("targetGraphic", Fn<&Selectable::get_targetGraphic>{}, Fn<&Selectable::set_targetGraphic>{})
        .Property("interactable", Fn<&Selectable::get_interactable>{}, Fn<&Selectable::set_interactable>{})
        .Property("image", Fn<&Selectable::get_image>{}, Fn<&Selectable::set_image>{})
        .Property("animator", Fn<&Selectable::get_animator>{})
        .Method("IsInteractable", Fn<&Selectable::IsInteractable>{})
        .Method("FindSelectable", Fn<&Selectable::FindSelectable>{})
        .Method("FindSelectableOnLeft", Fn<&Selectable::FindSelectableOnLeft>{})
        .Method("FindSelectableOnRight", Fn<&Selectable::FindSelectableOnRight>{})
        .Method("FindSelectableOnUp", Fn<&Selectable::FindSelectableOnUp>{})
        .Method("FindSelectableOnDown", Fn<&Selectable::FindSelectableOnDown>{})
        .Method("OnPointerDown", Fn<&Selectable::OnPointerDown>{})
        .Method("OnPointerUp", Fn<&Selectable::OnPointerUp>{})
        .Method("OnPointerEnter", Fn<&Selectable::OnPointerEnter>{})
        .Method("OnPointerExit", Fn<&Selectable::OnPointerExit>{})
        .Method("OnSelect", Fn<&Selectable::OnSelect>{})
        .Method("OnDeselect", Fn<&Selectable::OnDeselect>{})
        .Method("Select", Fn<&Selectable::Select>{})
        .End();
}

} // namespace Core
