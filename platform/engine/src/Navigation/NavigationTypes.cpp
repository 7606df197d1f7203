/*
 * Connects the navigation components and their baked data to the engine's type, asset and template
 * registries. RegisterNavigationTypes enters each component type together with a reader that takes
 * the JSON properties of a template and passes them to the component's setters. The readers share
 * Read, which deduces the value type from the setter, so a new property usually needs one more
 * line. They apply keys in the order written in the code, whatever their order in the template.
 */
#include "Navigation/NavigationTypes.h"

#include "Engine/Assets/AssetKinds.h"
#include "Engine/Assets/TemplateFormat.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshLink.h"
#include "Engine/Navigation/NavMeshModifier.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Scene/ComponentTypes.h"
#include "Runtime/Exception.h"

#include <nlohmann/json.hpp>

ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshModifier, "NavMeshModifier", Engine::Behaviour)
ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshLink, "NavMeshLink", Engine::Behaviour)

namespace Engine {

namespace {

// Each key present sets its property; absent keys keep the defaults.
template <class T, class V>
void Read(const nlohmann::json& p, const char* key, T& target, void (T::*set)(V)) {
    // Indexing a const JSON object with a missing key is undefined in this library, so the test
    // has to come before any p[key].
    if (!p.contains(key))
        return;
    using Value = std::decay_t<V>;
    // V may be a reference such as const Vector3&, so it is decayed before the comparison. Vectors
    // go through the template format's own reader; other types use get, which throws when the JSON
    // value has the wrong type.
    if constexpr (std::is_same_v<Value, Vector3>)
        (target.*set)(TemplateFormat::ReadVector3(p[key]));
    else
        (target.*set)(p[key].get<Value>());
}

// The cast is unchecked, here and in the other readers. It relies on RegisterNavigationTypes
// pairing the reader with the name of the right component.
void ReadSurface(Component& c, const nlohmann::json& p, TemplateContext& ctx) {
    auto& s = static_cast<NavMeshSurface&>(c);
    Read(p, "agentTypeID", s, &NavMeshSurface::set_agentTypeID);
    Read(p, "layerMask", s, &NavMeshSurface::set_layerMask);
    Read(p, "defaultArea", s, &NavMeshSurface::set_defaultArea);
    if (p.contains("navMeshData")) {
        // The property is a string handed to the context to load. The cast gives null both for no
        // asset and for an asset of another kind, and either one stops the template with an error
        // instead of leaving the surface without data.
        auto data =
            std::dynamic_pointer_cast<NavMeshData>(ctx.LoadAsset(p["navMeshData"].get<std::string>()));
        if (!data)
            throw Runtime::Exception("'navMeshData' names no navigation data",
                                     Runtime::ExceptionKind::Argument);
        s.set_navMeshData(std::move(data));
    }
}

void ReadModifier(Component& c, const nlohmann::json& p, TemplateContext&) {
    auto& m = static_cast<NavMeshModifier&>(c);
    Read(p, "ignoreFromBuild", m, &NavMeshModifier::set_ignoreFromBuild);
    Read(p, "overrideArea", m, &NavMeshModifier::set_overrideArea);
    Read(p, "area", m, &NavMeshModifier::set_area);
}

void ReadLink(Component& c, const nlohmann::json& p, TemplateContext&) {
    auto& l = static_cast<NavMeshLink&>(c);
    Read(p, "startPoint", l, &NavMeshLink::set_startPoint);
    Read(p, "endPoint", l, &NavMeshLink::set_endPoint);
    Read(p, "width", l, &NavMeshLink::set_width);
    Read(p, "bidirectional", l, &NavMeshLink::set_bidirectional);
    Read(p, "area", l, &NavMeshLink::set_area);
}

void ReadAgent(Component& c, const nlohmann::json& p, TemplateContext&) {
    auto& a = static_cast<NavMeshAgent&>(c);
    Read(p, "agentTypeID", a, &NavMeshAgent::set_agentTypeID);
    Read(p, "speed", a, &NavMeshAgent::set_speed);
    Read(p, "angularSpeed", a, &NavMeshAgent::set_angularSpeed);
    Read(p, "acceleration", a, &NavMeshAgent::set_acceleration);
    Read(p, "stoppingDistance", a, &NavMeshAgent::set_stoppingDistance);
    Read(p, "autoBraking", a, &NavMeshAgent::set_autoBraking);
    Read(p, "radius", a, &NavMeshAgent::set_radius);
    Read(p, "height", a, &NavMeshAgent::set_height);
    Read(p, "baseOffset", a, &NavMeshAgent::set_baseOffset);
    Read(p, "avoidancePriority", a, &NavMeshAgent::set_avoidancePriority);
    Read(p, "areaMask", a, &NavMeshAgent::set_areaMask);
    // Read as an integer and cast to the enum, so templates depend on the enumerators' numeric
    // values; renumbering them would change what existing templates mean.
    if (p.contains("obstacleAvoidanceType"))
        a.set_obstacleAvoidanceType(
            static_cast<ObstacleAvoidanceType>(p["obstacleAvoidanceType"].get<int>()));
}

void ReadObstacle(Component& c, const nlohmann::json& p, TemplateContext&) {
    auto& o = static_cast<NavMeshObstacle&>(c);
    // Stored as the enum's number too, so the order of the shapes is part of the template format.
    if (p.contains("shape"))
        o.set_shape(static_cast<NavMeshObstacleShape>(p["shape"].get<int>()));
    Read(p, "center", o, &NavMeshObstacle::set_center);
    Read(p, "size", o, &NavMeshObstacle::set_size);
    Read(p, "carving", o, &NavMeshObstacle::set_carving);
    Read(p, "carveOnlyStationary", o, &NavMeshObstacle::set_carveOnlyStationary);
    Read(p, "carvingMoveThreshold", o, &NavMeshObstacle::set_carvingMoveThreshold);
    Read(p, "carvingTimeToStationary", o, &NavMeshObstacle::set_carvingTimeToStationary);
}

// Unlike the optional component keys, "file" is required: at() throws when the asset's entry lacks
// it. The contents of the named file go straight to Deserialize.
std::shared_ptr<Object> LoadData(const AssetSource& source) {
    return NavMeshData::Deserialize(source.ReadFile(source.Entry().at("file").get<std::string>()));
}

} // namespace

// Has to run before a template or asset that uses these types is loaded. The strings are the names
// data files refer to, so changing one breaks existing files, and a reader under the wrong name
// would cast to the wrong class.
void RegisterNavigationTypes() {
    ComponentTypes::Register<NavMeshSurface>();
    ComponentTypes::Register<NavMeshModifier>();
    ComponentTypes::Register<NavMeshLink>();
    ComponentTypes::Register<NavMeshAgent>();
    ComponentTypes::Register<NavMeshObstacle>();
    AssetKinds::Register("NavMeshData", LoadData);
    TemplateFormat::RegisterReader("NavMeshSurface", ReadSurface);
    TemplateFormat::RegisterReader("NavMeshModifier", ReadModifier);
    TemplateFormat::RegisterReader("NavMeshLink", ReadLink);
    TemplateFormat::RegisterReader("NavMeshAgent", ReadAgent);
    TemplateFormat::RegisterReader("NavMeshObstacle", ReadObstacle);
}

} // namespace Engine
