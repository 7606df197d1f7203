#pragma once

#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {

class Mesh;

// The mesh a renderer draws. `mesh` gives this filter's own copy of the shared mesh, made on first
// access (or a new empty mesh when there is none), as the engine does; `sharedMesh` is the mesh as set.
class MeshFilter : public Component {
    ORRIN_OBJECT_TYPE(MeshFilter)

public:
    MeshFilter() = default;
    // A clone shares the mesh as the engine's cloning does.
    MeshFilter(const MeshFilter& other) = default;

    const std::shared_ptr<Mesh>& get_sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& get_mesh();
    void set_mesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool ownsMesh_ = false;
};

} // namespace Engine
