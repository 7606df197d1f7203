#include "Engine/MeshRenderer.h"
#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"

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
