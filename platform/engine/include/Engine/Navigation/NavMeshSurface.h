#pragma once

#include "Engine/Scene/Behaviour.h"

#include <memory>

namespace Engine {

class NavMeshData;

// Builds the navigation data of its object and the objects under it for one agent type, and adds it
// to the navigation while enabled; it owns that data. With data already set (loaded with a template),
// it adds that instead of building.
class NavMeshSurface : public Behaviour {
    ORRIN_OBJECT_TYPE(NavMeshSurface)

public:
    NavMeshSurface() = default;
    // A clone shares the built data, as the engine's cloning does.
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

    int get_agentTypeID() const { return agentTypeID_; }
    void set_agentTypeID(int value) { agentTypeID_ = value; }
    int get_layerMask() const { return layerMask_; }
    void set_layerMask(int value) { layerMask_ = value; }
    // The area the collected geometry gets unless a modifier says otherwise.
    int get_defaultArea() const { return defaultArea_; }
    void set_defaultArea(int value) { defaultArea_ = value; }
    const std::shared_ptr<NavMeshData>& get_navMeshData() const { return data_; }
    void set_navMeshData(std::shared_ptr<NavMeshData> data);

    // Builds from the current scene and replaces the data added so far.
    void BuildNavMesh();
    void RemoveData();

protected:
    void OnComponentEnable() override;
    void OnComponentDisable() override;

private:
    void AddData();

    int agentTypeID_ = 0;
    int layerMask_ = -1;
    int defaultArea_ = 0;
    std::shared_ptr<NavMeshData> data_;
    int instance_ = 0;
};

} // namespace Engine
