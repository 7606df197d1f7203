/*
 * Registers the component types and the template reader for the "dbase" table of PrefabBehaviour.
 * The reader enters each key at once and leaves the object to a callback that the template context
 * runs with the resolved reference.
 */
#include "Component/SceneComponentTypes.h"

#include "Behaviour/ActorBehaviour.h"
#include "Behaviour/CollisionTrigger.h"
#include "Behaviour/EffectBehaviour.h"
#include "Behaviour/PrefabBehaviour.h"
#include "Behaviour/UIBehaviour.h"
#include "Component/UI/OrrinEventListener.h"
#include "Component/UI/QuillLinkClick.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Graphics/LineMeshRenderer.h"
#include "Tween/TestTween.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Orrin {

void SceneComponentTypes::Register() {
    // A function-local static runs its initialiser once, and concurrent first calls wait for it.
    // If a registration throws, the static stays uninitialised and the next call starts again from
    // the first line.
    static const bool once = [] {
        Engine::ComponentTypes::Register<PrefabBehaviour>();
        Engine::ComponentTypes::Register<ActorBehaviour>();
        Engine::ComponentTypes::Register<EffectBehaviour>();
        Engine::ComponentTypes::Register<UIBehaviour>();
        Engine::ComponentTypes::Register<CollisionTrigger>();
        Engine::ComponentTypes::Register<QuillLinkClick>();
        Engine::ComponentTypes::Register<OrrinEventListener>();
        Engine::ComponentTypes::Register<LineMeshRenderer>();
        Engine::ComponentTypes::Register<TestTween>();

        // "dbase": {"key": reference, ...}, each reference a path from the template's root as the template
        // format resolves it; the keys keep the file's order.
        Engine::TemplateFormat::RegisterReader(
            "PrefabBehaviour",
            [](Engine::Component& c, const nlohmann::json& p, Engine::TemplateContext& context) {
                // Without the member the table stays as it is and no reference is requested.
                if (!p.contains("dbase"))
                    return;
                // An unchecked cast: the reader must only ever be given a component that is a
                // PrefabBehaviour.
                auto* behaviour = static_cast<PrefabBehaviour*>(&c);
                for (const auto& [key, reference] : p["dbase"].items()) {
                    // The null entry fixes the key's place in the table now, whatever order the
                    // references resolve in, and keeps the key present with null until then.
                    behaviour->Dbase().Set(key, nullptr);
                    // The key is copied into the callback, but the component is held by a plain
                    // pointer, so it must still exist when the callback runs.
                    context.Reference(reference, [behaviour, key](std::shared_ptr<Engine::Object> object) {
                        behaviour->Dbase().Set(key, std::move(object));
                    });
                }
            });
        return true;
    }();
    (void)once;
}

} // namespace Orrin
