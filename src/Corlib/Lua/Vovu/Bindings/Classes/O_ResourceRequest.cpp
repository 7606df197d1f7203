/*
 * Gives scripts a handle on one asset: its name, its loading state, the asset itself, and ways to
 * make instances of it. The state members are getters only, so a script can poll a request but not
 * alter it. Instances come from one method with five forms, which differ in argument count or,
 * where the count is equal, in argument types.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/O_ResourceRequest.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/O_Disposable.h"

#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"
#include "Manager/Resource/ResourceRequest.h"

#include <memory>
#include <string>
#include <utility>

namespace Core {

int32_t O_ResourceRequest::ID = -1;

void O_ResourceRequest::Bind() {
    using namespace Binder;
    using Engine::Quaternion;
    using Engine::Vector3;
    using Orrin::ResourceRequest;
    using TransformPtr = std::shared_ptr<Engine::Transform>;

    // "Dispose" and "IsDisposed" come from "Disposable". The forms of "Instantiate" are tried in this
    // order, so three arguments try (position, rotation) before (parent, worldPositionStays).
    ObjectClass<ResourceRequest>(NAME, O_Disposable::NAME, ID)
        .Factory([](std::string name, std::shared_ptr<Engine::Object> asset) {
            // Both arguments were taken by value, so they are moved into the request without
            // another copy.
            return std::make_shared<ResourceRequest>(std::move(name), std::move(asset));
        })
        .Property("Name", Fn<&ResourceRequest::Name>{})
        .Property("IsLoaded", Fn<&ResourceRequest::IsLoaded>{})
        .Property("IsAlive", Fn<&ResourceRequest::IsAlive>{})
        .Property("Progress", Fn<&ResourceRequest::Progress>{})
        .Property("Asset", Fn<&ResourceRequest::Asset>{})
        .Method(
            "Instantiate", [](const ResourceRequest& self) { return self.Instantiate(); },
            [](const ResourceRequest& self, TransformPtr parent) { return self.Instantiate(parent); },
            [](const ResourceRequest& self, Vector3 position, Quaternion rotation) {
                // Position and rotation must come as a pair; no form takes a position alone.
                return self.Instantiate(position, rotation);
            },
            [](const ResourceRequest& self, TransformPtr parent, bool worldPositionStays) {
                // Reached by a call such as Instantiate(parent, true): the receiver makes it three
                // arguments, and a Transform is no Vector3, so the form above does not match.
                return self.Instantiate(parent, worldPositionStays);
            },
            [](const ResourceRequest& self, Vector3 position, Quaternion rotation, TransformPtr parent) {
                // The longest form, four arguments with the receiver, so its count alone selects
                // it.
                return self.Instantiate(position, rotation, parent);
            })
        .End();
}

} // namespace Core
