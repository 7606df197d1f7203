/*
 * Exposes the engine's scroll view to scripts. Bind makes a single chain: the writable scrolling
 * settings, references and state come first, then seven layout values with a getter alone, then
 * the methods for canvas rebuilding, scrolling, dragging and layout. The class is linked to its
 * base through the string in UI_BEHAVIOUR, so no header for the base's binding is included. Apart
 * from "Rebuild", which goes through a lambda, every entry names its engine member directly
 * through Fn, so a member that is renamed or removed stops the build here.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/UI/O_ScrollRect.h"

#include "Corlib/Lua/Vovu/Binder.h"

#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/ScrollRect.h"

#include <cstdint>

namespace Core {

namespace {
// The script base, linked by its name.
constexpr const char* UI_BEHAVIOUR = "EventSystems_UIBehaviour";
} // namespace

// Holds -1 from constant initialization, before any code runs, and is handed to ObjectClass by
// Bind.
int32_t O_ScrollRect::ID = -1;

// The layout values and every function are virtual members, so each entry runs the scroll view's own
// version; "IsActive" is registered again here for the same reason.
void O_ScrollRect::Bind() {
    using namespace Binder;
    using Engine::ScrollRect;

    // The scroll position is registered as a whole and per axis, each with its own getter and
    // setter, so a script can move one axis without giving the other. "Rebuild" forwards its
    // number unchanged and without a range check here: a script that passes 2 makes the engine
    // receive 2. The drag methods are not listed in the order a drag runs, since "OnEndDrag"
    // stands before "OnDrag"; a script that drives them by hand begins, drags and then ends. Like
    // the layout groups, this class registers both layout values to read and the two SetLayout
    // steps.
    ObjectClass<ScrollRect>(NAME, UI_BEHAVIOUR, ID)
        .Property("content", Fn<&ScrollRect::get_content>{}, Fn<&ScrollRect::set_content>{})
        .Property("horizontal", Fn<&ScrollRect::get_horizontal>{}, Fn<&ScrollRect::set_horizontal>{})
        .Property("vertical", Fn<&ScrollRect::get_vertical>{}, Fn<&ScrollRect::set_vertical>{})
        .Property("movementType", Fn<&ScrollRect::get_movementType>{}, Fn<&ScrollRect::set_movementType>{})
        .Property("elasticity", Fn<&ScrollRect::get_elasticity>{}, Fn<&ScrollRect::set_elasticity>{})
        .Property("inertia", Fn<&ScrollRect::get_inertia>{}, Fn<&ScrollRect::set_inertia>{})
        .Property("decelerationRate", Fn<&ScrollRect::get_decelerationRate>{},
                  Fn<&ScrollRect::set_decelerationRate>{})
        .Property("scrollSensitivity", Fn<&ScrollRect::get_scrollSensitivity>{},
                  Fn<&ScrollRect::set_scrollSensitivity>{})
        .Property("viewport", Fn<&ScrollRect::get_viewport>{}, Fn<&ScrollRect::set_viewport>{})
        .Property("horizontalScrollbarVisibility", Fn<&ScrollRect::get_horizontalScrollbarVisibility>{},
                  Fn<&ScrollRect::set_horizontalScrollbarVisibility>{})
        .Property("verticalScrollbarVisibility", Fn<&ScrollRect::get_verticalScrollbarVisibility>{},
                  Fn<&ScrollRect::set_verticalScrollbarVisibility>{})
        .Property("horizontalScrollbarSpacing", Fn<&ScrollRect::get_horizontalScrollbarSpacing>{},
                  Fn<&ScrollRect::set_horizontalScrollbarSpacing>{})
        .Property("verticalScrollbarSpacing", Fn<&ScrollRect::get_verticalScrollbarSpacing>{},
                  Fn<&ScrollRect::set_verticalScrollbarSpacing>{})
        .Property("onValueChanged", Fn<&ScrollRect::get_onValueChanged>{},
                  Fn<&ScrollRect::set_onValueChanged>{})
        .Property("velocity", Fn<&ScrollRect::get_velocity>{}, Fn<&ScrollRect::set_velocity>{})
        .Property("normalizedPosition", Fn<&ScrollRect::get_normalizedPosition>{},
                  Fn<&ScrollRect::set_normalizedPosition>{})
        .Property("horizontalNormalizedPosition", Fn<&ScrollRect::get_horizontalNormalizedPosition>{},
                  Fn<&ScrollRect::set_horizontalNormalizedPosition>{})
        .Property("verticalNormalizedPosition", Fn<&ScrollRect::get_verticalNormalizedPosition>{},
                  Fn<&ScrollRect::set_verticalNormalizedPosition>{})
        .Property("minWidth", Fn<&ScrollRect::get_minWidth>{})
        .Property("preferredWidth", Fn<&ScrollRect::get_preferredWidth>{})
        .Property("flexibleWidth", Fn<&ScrollRect::get_flexibleWidth>{})
        .Property("minHeight", Fn<&ScrollRect::get_minHeight>{})
        .Property("preferredHeight", Fn<&ScrollRect::get_preferredHeight>{})
        .Property("flexibleHeight", Fn<&ScrollRect::get_flexibleHeight>{})
        .Property("layoutPriority", Fn<&ScrollRect::get_layoutPriority>{})
        // The canvas update step crosses as its integer value.
        .Method("Rebuild", [](ScrollRect& self, int32_t executing) { self.Rebuild(executing); })
        .Method("LayoutComplete", Fn<&ScrollRect::LayoutComplete>{})
        .Method("GraphicUpdateComplete", Fn<&ScrollRect::GraphicUpdateComplete>{})
        .Method("IsActive", Fn<&ScrollRect::IsActive>{})
        .Method("StopMovement", Fn<&ScrollRect::StopMovement>{})
        .Method("OnScroll", Fn<&ScrollRect::OnScroll>{})
        .Method("OnInitializePotentialDrag", Fn<&ScrollRect::OnInitializePotentialDrag>{})
        .Method("OnBeginDrag", Fn<&ScrollRect::OnBeginDrag>{})
        .Method("OnEndDrag", Fn<&ScrollRect::OnEndDrag>{})
        .Method("OnDrag", Fn<&ScrollRect::OnDrag>{})
        .Method("CalculateLayoutInputHorizontal", Fn<&ScrollRect::CalculateLayoutInputHorizontal>{})
        .Method("CalculateLayoutInputVertical", Fn<&ScrollRect::CalculateLayoutInputVertical>{})
        .Method("SetLayoutHorizontal", Fn<&ScrollRect::SetLayoutHorizontal>{})
        .Method("SetLayoutVertical", Fn<&ScrollRect::SetLayoutVertical>{})
        .End();
}

} // namespace Core
