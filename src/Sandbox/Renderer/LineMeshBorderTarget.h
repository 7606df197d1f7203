#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/GameObject.h"
#include "Graphics/LineMeshRenderer.h"
#include "Sandbox/Renderer/IBorderMeshTarget.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orrin {

// The border drawn in the scene: a line-mesh renderer added to the border's object, drawing with the
// line material of the resource manager.
class LineMeshBorderTarget : public IBorderMeshTarget {
public:
    // Raises the resource manager's failure when the line material cannot be loaded, and when the
    // renderer cannot be made with it; the object then keeps whatever was added to it.
    explicit LineMeshBorderTarget(Engine::GameObject& gameObject);

    const std::shared_ptr<LineMeshRenderer>& Renderer() const { return renderer_; }

    void SetMeshData(const std::vector<Engine::Vector3>& vertices,
                     const std::vector<int32_t>& indices) override;

private:
    std::shared_ptr<LineMeshRenderer> renderer_;
};

} // namespace Orrin
