/*
 * Opens a pointer's event data to scripts, which can create one for an event system and then read
 * or change its state. It derives from the BaseEventData binding, where the selected object is
 * registered. Most rows map a public data member straight to a reader and a writer; the pressed
 * object, the last press and the two cameras go through engine accessors instead. The hovered list
 * is the exception among the data members, because its writer checks the list before storing it.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_PointerEventData.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_BaseEventData.h"

#include "Engine/Camera/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RaycastResult.h"

#include "Runtime/List.h"

#include <memory>

namespace Core {

int32_t O_PointerEventData::ID = -1;

void O_PointerEventData::Bind() {
    using namespace Binder;
    using Engine::EventSystem;
    using Engine::GameObject;
    using Engine::PointerEventData;
    using P = PointerEventData;

    // Field rows are backed by data members and Property rows by accessor functions. The pressed
    // object belongs to the second group: its writer calls set_pointerPress, so whatever the
    // engine does in that setter also happens for a script's write. The last press and the cameras
    // have no writer at all.
    ObjectClass<PointerEventData>(NAME, O_BaseEventData::NAME, ID)
        .Factory([](std::shared_ptr<EventSystem> eventSystem) {
            // The factory's parameter is already its own copy of the pointer, so it can be moved
            // into the constructor.
            return std::make_shared<PointerEventData>(std::move(eventSystem));
        })
        // The event data's own list; a list written in its place must hold scene objects, and null is
        // refused, since the input module keeps using the list.
        .Field("hovered", Fn<&P::hovered>{},
               [](P& self, Runtime::ListPtr hovered) {
                   // Called only for its check; the returned reference is not used. It has to come
                   // before the assignment, so that a refused list leaves the previous one in
                   // place.
                   CoreContainers::ListOf(hovered, Runtime::TypeOf<GameObject>());
                   // Only the pointer is moved, not the entries. The event data then refers to the
                   // very list the script passed, so objects the script adds to it later show up
                   // in hovered too.
                   self.hovered = std::move(hovered);
               })
        .Field("pointerEnter", Fn<&P::pointerEnter>{}, SetField<&P::pointerEnter>{})
        .Field("rawPointerPress", Fn<&P::rawPointerPress>{}, SetField<&P::rawPointerPress>{})
        .Field("pointerDrag", Fn<&P::pointerDrag>{}, SetField<&P::pointerDrag>{})
        .Field("pointerClick", Fn<&P::pointerClick>{}, SetField<&P::pointerClick>{})
        .Field("pointerCurrentRaycast", Fn<&P::pointerCurrentRaycast>{},
               SetField<&P::pointerCurrentRaycast>{})
        .Field("pointerPressRaycast", Fn<&P::pointerPressRaycast>{}, SetField<&P::pointerPressRaycast>{})
        .Field("eligibleForClick", Fn<&P::eligibleForClick>{}, SetField<&P::eligibleForClick>{})
        .Field("useDragThreshold", Fn<&P::useDragThreshold>{}, SetField<&P::useDragThreshold>{})
        .Field("dragging", Fn<&P::dragging>{}, SetField<&P::dragging>{})
        .Field("fullyExited", Fn<&P::fullyExited>{}, SetField<&P::fullyExited>{})
        .Field("reentered", Fn<&P::reentered>{}, SetField<&P::reentered>{})
        .Field("displayIndex", Fn<&P::displayIndex>{}, SetField<&P::displayIndex>{})
        .Field("pointerId", Fn<&P::pointerId>{}, SetField<&P::pointerId>{})
        .Field("clickCount", Fn<&P::clickCount>{}, SetField<&P::clickCount>{})
        .Field("clickTime", Fn<&P::clickTime>{}, SetField<&P::clickTime>{})
        .Field("pressure", Fn<&P::pressure>{}, SetField<&P::pressure>{})
        .Field("tangentialPressure", Fn<&P::tangentialPressure>{}, SetField<&P::tangentialPressure>{})
        .Field("altitudeAngle", Fn<&P::altitudeAngle>{}, SetField<&P::altitudeAngle>{})
        .Field("azimuthAngle", Fn<&P::azimuthAngle>{}, SetField<&P::azimuthAngle>{})
        .Field("twist", Fn<&P::twist>{}, SetField<&P::twist>{})
        .Field("position", Fn<&P::position>{}, SetField<&P::position>{})
        .Field("delta", Fn<&P::delta>{}, SetField<&P::delta>{})
        .Field("pressPosition", Fn<&P::pressPosition>{}, SetField<&P::pressPosition>{})
        .Field("scrollDelta", Fn<&P::scrollDelta>{}, SetField<&P::scrollDelta>{})
        .Field("tilt", Fn<&P::tilt>{}, SetField<&P::tilt>{})
        .Field("radius", Fn<&P::radius>{}, SetField<&P::radius>{})
        .Field("radiusVariance", Fn<&P::radiusVariance>{}, SetField<&P::radiusVariance>{})
        .Field("button", Fn<&P::button>{}, SetField<&P::button>{})
        .Property("pointerPress", Fn<&P::get_pointerPress>{},
                  [](P& self, std::shared_ptr<GameObject> press) { self.set_pointerPress(std::move(press)); })
        .Property("lastPress", Fn<&P::get_lastPress>{})
        .Property("enterEventCamera", Fn<&P::get_enterEventCamera>{})
        .Property("pressEventCamera", Fn<&P::get_pressEventCamera>{})
        .Method("IsPointerMoving", Fn<&P::IsPointerMoving>{})
        .Method("IsScrolling", Fn<&P::IsScrolling>{})
        .Method("ToString", [](P& self) { return self.ToString(); })
        .End();
}

} // namespace Core
