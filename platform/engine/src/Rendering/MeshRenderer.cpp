/*
 * Takes the local box from the shared mesh of the MeshFilter beside it; without an owner, a filter
 * or a live mesh the box is a default one.
 */
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

Bounds MeshRenderer::LocalBounds() const {
    const GameObject* owner = GetOwner();
    if (!owner)
        return {};
    auto filter = owner->GetComponent<MeshFilter>();
    if (!filter || !Object::IsAlive(filter->get_sharedMesh()))
        return {};
    return filter->get_sharedMesh()->get_bounds();
}

} // namespace Engine
