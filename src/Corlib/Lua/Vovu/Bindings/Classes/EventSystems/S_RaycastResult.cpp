/*
 * Gives scripts full read and write access to one UI raycast result: what was hit, by which
 * raycaster, and the distances, sorting values and positions that go with it. The data members are
 * bound as fields, with reader and writer made from the same member pointer. Validity is a
 * read-only property because the engine computes it through a getter. The Raycast and RaycastAll
 * bindings fill script lists with values of this type.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/EventSystems/S_RaycastResult.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/BaseRaycaster.h"
#include "Engine/UI/RaycastResult.h"

namespace Core {

int32_t S_RaycastResult::ID = -1;

// The lambdas for isValid, Clear and ToString take the struct itself by reference, not the
// LuaStruct wrapper that S_RaycastHit uses. The reference matters most for Clear, which has to
// reset the script's value in place; on a copy it would have no visible effect.
void S_RaycastResult::Bind() {
    using namespace Binder;
    using Engine::RaycastResult;

    // Every member acts on the value inside the script's own holder.
    StructClass<RaycastResult>(NAME, O_Object::NAME, ID)
        .Field("module", Fn<&RaycastResult::module>{}, SetField<&RaycastResult::module>{})
        .Field("gameObject", Fn<&RaycastResult::gameObject>{}, SetField<&RaycastResult::gameObject>{})
        .Field("distance", Fn<&RaycastResult::distance>{}, SetField<&RaycastResult::distance>{})
        .Field("index", Fn<&RaycastResult::index>{}, SetField<&RaycastResult::index>{})
        .Field("depth", Fn<&RaycastResult::depth>{}, SetField<&RaycastResult::depth>{})
        .Field("sortingGroupID", Fn<&RaycastResult::sortingGroupID>{},
               SetField<&RaycastResult::sortingGroupID>{})
        .Field("sortingGroupOrder", Fn<&RaycastResult::sortingGroupOrder>{},
               SetField<&RaycastResult::sortingGroupOrder>{})
        .Field("sortingLayer", Fn<&RaycastResult::sortingLayer>{}, SetField<&RaycastResult::sortingLayer>{})
        .Field("sortingOrder", Fn<&RaycastResult::sortingOrder>{}, SetField<&RaycastResult::sortingOrder>{})
        .Field("worldPosition", Fn<&RaycastResult::worldPosition>{},
               SetField<&RaycastResult::worldPosition>{})
        .Field("worldNormal", Fn<&RaycastResult::worldNormal>{}, SetField<&RaycastResult::worldNormal>{})
        .Field("screenPosition", Fn<&RaycastResult::screenPosition>{},
               SetField<&RaycastResult::screenPosition>{})
        .Field("displayIndex", Fn<&RaycastResult::displayIndex>{}, SetField<&RaycastResult::displayIndex>{})
        .Property("isValid", [](RaycastResult& self) { return self.get_isValid(); })
        .Method("Clear", [](RaycastResult& self) { self.Clear(); })
        .Method("ToString", [](RaycastResult& self) { return self.ToString(); })
        .End();
}

} // namespace Core
