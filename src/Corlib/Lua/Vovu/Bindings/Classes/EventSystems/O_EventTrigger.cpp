/*
 * Exposes the event trigger component, so that scripts can read or replace its list of triggers
 * and call its event handlers themselves. The handlers come in two kinds, by the event data they
 * take, and one small template per kind turns a member function into a static function that the
 * builder can bind. A script's call thus runs from the bound row through Call to the engine's
 * handler on the given trigger.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/O_EventTrigger.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"

#include "Engine/UI/BaseEventData.h"
#include "Engine/UI/EventTrigger.h"
#include "Engine/UI/PointerEventData.h"

#include "Runtime/List.h"

#include <memory>

namespace Core {

namespace {

using Engine::BaseEventData;
using Engine::EventTrigger;
using Engine::PointerEventData;

// A handler of the trigger, as a row: the trigger and the event data of its kind.
template <void (EventTrigger::*HANDLER)(const std::shared_ptr<PointerEventData>&)> struct PointerHandler {
    // Takes the event data by value, so this call keeps its own reference until the handler
    // returns, even if the handler causes other owners to let go.
    static void Call(EventTrigger& self, std::shared_ptr<PointerEventData> eventData) {
        (self.*HANDLER)(eventData);
    }
};
// Serves the selection, submit and cancel handlers, which take the base event data rather than the
// pointer kind. The member pointer's type is part of the template, so a handler put in the row of
// the wrong kind fails to compile.
template <void (EventTrigger::*HANDLER)(const std::shared_ptr<BaseEventData>&)> struct BaseHandler {
    static void Call(EventTrigger& self, std::shared_ptr<BaseEventData> eventData) {
        (self.*HANDLER)(eventData);
    }
};

} // namespace

int32_t O_EventTrigger::ID = -1;

void O_EventTrigger::Bind() {
    using namespace Binder;
    using T = EventTrigger;

    // A new handler needs one row, with its template chosen by the parameter type the engine
    // declares. The name string and the member pointer are separate, so the compiler won't notice
    // if they disagree.
    ObjectClass<EventTrigger>(NAME, O_MonoBehaviour::NAME, ID)
        .Property("triggers", Fn<&T::get_triggers>{},
                  [](T& self, Runtime::ListPtr triggers) { self.set_triggers(std::move(triggers)); })
        .Method("OnPointerEnter", Fn<&PointerHandler<&T::OnPointerEnter>::Call>{})
        .Method("OnPointerExit", Fn<&PointerHandler<&T::OnPointerExit>::Call>{})
        .Method("OnDrag", Fn<&PointerHandler<&T::OnDrag>::Call>{})
        .Method("OnDrop", Fn<&PointerHandler<&T::OnDrop>::Call>{})
        .Method("OnPointerDown", Fn<&PointerHandler<&T::OnPointerDown>::Call>{})
        .Method("OnPointerUp", Fn<&PointerHandler<&T::OnPointerUp>::Call>{})
        .Method("OnPointerClick", Fn<&PointerHandler<&T::OnPointerClick>::Call>{})
        .Method("OnSelect", Fn<&BaseHandler<&T::OnSelect>::Call>{})
        .Method("OnDeselect", Fn<&BaseHandler<&T::OnDeselect>::Call>{})
        .Method("OnScroll", Fn<&PointerHandler<&T::OnScroll>::Call>{})
        .Method("OnUpdateSelected", Fn<&BaseHandler<&T::OnUpdateSelected>::Call>{})
        .Method("OnInitializePotentialDrag", Fn<&PointerHandler<&T::OnInitializePotentialDrag>::Call>{})
        .Method("OnBeginDrag", Fn<&PointerHandler<&T::OnBeginDrag>::Call>{})
        .Method("OnEndDrag", Fn<&PointerHandler<&T::OnEndDrag>::Call>{})
        .Method("OnSubmit", Fn<&BaseHandler<&T::OnSubmit>::Call>{})
        .Method("OnCancel", Fn<&BaseHandler<&T::OnCancel>::Call>{})
        .End();
}

} // namespace Core
