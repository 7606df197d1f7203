#pragma once

#include "Engine/Physics/Collider.h"

#include <memory>

namespace Engine {

class Mesh;

// The triangles of a mesh (or, when convex, their hull), following the mesh as it changes.
class MeshCollider : public Collider {
    ORRIN_OBJECT_TYPE(MeshCollider)

public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;

    const std::shared_ptr<Mesh>& get_sharedMesh() const { return sharedMesh_; }
    void set_sharedMesh(std::shared_ptr<Mesh> mesh) {
        sharedMesh_ = std::move(mesh);
        ShapeChanged();
    }
    bool get_convex() const { return convex_; }
    void set_convex(bool convex) {
        convex_ = convex;
        ShapeChanged();
    }

private:
    std::shared_ptr<Mesh> sharedMesh_;
    bool convex_ = false;
};

} // namespace Engine
