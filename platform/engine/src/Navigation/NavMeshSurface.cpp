#include "Engine/Navigation/NavMeshSurface.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Scene/GameObject.h"
#include "Navigation/NavWorld.h"

ORRIN_DEFINE_OBJECT_TYPE(Engine::NavMeshSurface, "NavMeshSurface", Engine::Behaviour)

namespace Engine {

NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Behaviour(other), agentTypeID_(other.agentTypeID_), layerMask_(other.layerMask_),
      defaultArea_(other.defaultArea_), data_(other.data_) {}

NavMeshSurface::~NavMeshSurface() {
    RemoveData();
}

void NavMeshSurface::set_navMeshData(std::shared_ptr<NavMeshData> data) {
    data_ = std::move(data);
    if (instance_) {
        RemoveData();
        AddData();
    }
}

void NavMeshSurface::BuildNavMesh() {
    NavMeshBuildSettings settings = NavMesh::GetSettingsByID(agentTypeID_);
    if (settings.agentTypeID < 0)
        settings = NavMeshBuildSettings{};
    settings.agentTypeID = agentTypeID_;
    data_ = NavMesh::BuildNavMeshData(Owner(), layerMask_, settings, defaultArea_);
    if (instance_ || get_isActiveAndEnabled()) {
        RemoveData();
        AddData();
    }
}

void NavMeshSurface::RemoveData() {
    if (instance_)
        NavMesh::RemoveNavMeshData(instance_);
    instance_ = 0;
}

void NavMeshSurface::AddData() {
    if (data_ && !instance_)
        instance_ = NavMesh::AddNavMeshData(data_, std::static_pointer_cast<Object>(shared_from_this()));
}

void NavMeshSurface::OnComponentEnable() {
    // A surface without data builds it from what is under it once its instance is complete.
    if (!data_)
        Nav::NavWorld::Get().BuildLater(std::static_pointer_cast<NavMeshSurface>(shared_from_this()));
    AddData();
}

void NavMeshSurface::OnComponentDisable() {
    RemoveData();
}

} // namespace Engine
