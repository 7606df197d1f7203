/*
 * Exposes the UI event data's base class to scripts, which can create one for a given event system
 * and read or set its selected object.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_BaseEventData.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventSystem.h"

#include <memory>

namespace Core {

int32_t O_BaseEventData::ID = -1;

void O_BaseEventData::Bind() {
    using namespace Binder;
    using Engine::BaseEventData;
    using Engine::EventSystem;

    ObjectClass<BaseEventData>(NAME, O_Object::NAME, ID)
        .Factory([](std::shared_ptr<EventSystem> eventSystem) {
            // The pointer came in by value, so moving it hands its reference on without another
            // count change.
            return std::make_shared<BaseEventData>(std::move(eventSystem));
        })
        .Property("selectedObject", Fn<&BaseEventData::get_selectedObject>{},
                  Fn<&BaseEventData::set_selectedObject>{})
        .End();
}

} // namespace Core
