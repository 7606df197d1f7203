#pragma once

#include "Engine/Scene/GameObject.h"
#include "Foundation/Disposable.h"
#include "Graphics/LineMeshRenderer.h"
#include "Sandbox/Renderer/BorderMesh.h"
#include "Sandbox/Renderer/IBorderMeshTarget.h"

#include <memory>

namespace Orrin {

class Sandbox;

// The border view of a map: the grid lines of every unlocked block, drawn by the object "BorderRenderer"
// under the map's root, in front of every terrain layer, with a line-mesh renderer unless the map was given
// another target. The mesh is rebuilt only when marked dirty, so
// any number of lock changes between two updates costs one rebuild; between rebuilds the last mesh stays
// drawn.
class BorderRenderer : public Disposable {
    ORRIN_OBJECT_TYPE(BorderRenderer)
public:
    static constexpr float BORDER_WIDTH = BorderMesh::BORDER_WIDTH;

    // Starts clean: nothing is built until a lock flag changes. Without a target the object gets a
    // line-mesh renderer, and a line material that cannot be loaded raises the resource manager's failure.
    BorderRenderer(const Orrin::Sandbox& sandbox, std::unique_ptr<IBorderMeshTarget> target);
    BorderRenderer(const BorderRenderer&) = delete;
    BorderRenderer& operator=(const BorderRenderer&) = delete;

    // None after Dispose.
    const std::shared_ptr<Engine::GameObject>& GameObject() const { return gameObject_; }
    // The line-mesh renderer the view made for itself; none with a target of the map's or after Dispose.
    const std::shared_ptr<LineMeshRenderer>& Renderer() const { return renderer_; }

    bool IsDirty() const { return isDirty_; }
    void MarkDirty() { isDirty_ = true; }
    // Recalculates when dirty; nothing once disposed.
    void Update();
    // Rebuilds the mesh, hands it to the target and clears the flag; nothing when clean.
    void Recalculate();
    // The last mesh built.
    const BorderMesh& Mesh() const { return mesh_; }

protected:
    void OnDispose() override;

private:
    bool isDirty_ = false;
    const Orrin::Sandbox* sandbox_;
    std::shared_ptr<Engine::GameObject> gameObject_;
    std::shared_ptr<LineMeshRenderer> renderer_;
    std::unique_ptr<IBorderMeshTarget> target_;
    BorderMesh mesh_;
};

} // namespace Orrin
