/*
 * Keeps one mesh pointer and an ownership flag, deferring the copy of a shared mesh until
 * get_mesh() is called.
 */
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/Mesh.h"

namespace Engine {

void MeshFilter::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ownsMesh_ = false;
}

// Marking the mesh owned makes get_mesh() return this very object, while it stays alive, instead
// of a copy.
void MeshFilter::set_mesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ownsMesh_ = true;
}

const std::shared_ptr<Mesh>& MeshFilter::get_mesh() {
    if (!Object::IsAlive(sharedMesh_)) {
        sharedMesh_ = std::make_shared<Mesh>();
        ownsMesh_ = true;
    } else if (!ownsMesh_) {
        // Later calls skip this branch, so " Instance" is appended once per shared assignment.
        auto copy = std::make_shared<Mesh>(*sharedMesh_);
        copy->set_name(sharedMesh_->get_name() + " Instance");
        sharedMesh_ = std::move(copy);
        ownsMesh_ = true;
    }
    return sharedMesh_;
}

} // namespace Engine
