/*
 * Keeps the border mesh in step with the lock flags of a map's blocks and passes it to a target
 * for drawing. Marking the view dirty does no work by itself; the next Update builds the mesh from
 * the map and hands it over. Disposal drops the map pointer, which turns a later Recalculate into
 * a no-op.
 */
#include "Sandbox/Renderer/BorderRenderer.h"

#include "Engine/Scene/Transform.h"
#include "Foundation/OrrinObject.h"
#include "Runtime/Exception.h"
#include "Sandbox/Foundation/SandboxConst.h"
#include "Sandbox/Renderer/LineMeshBorderTarget.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(BorderRenderer, "BorderRenderer", Disposable)

BorderRenderer::BorderRenderer(const Orrin::Sandbox& sandbox, std::unique_ptr<IBorderMeshTarget> target)
    : sandbox_(&sandbox), target_(std::move(target)) {
    // Under the root first, so that destroying the root takes the object along should a later step fail.
    gameObject_ = Engine::GameObject::Create("BorderRenderer");
    const std::shared_ptr<Engine::Transform>& transform = gameObject_->get_transform();
    transform->SetParent(Runtime::CheckNotNull(sandbox.GameObject()).get_transform(), true);
    gameObject_->set_layer(SandboxConst::Layer());
    transform->set_localPosition(Engine::Vector3(0.0f, 0.0f, SandboxConst::GetBorderRendererDepth(sandbox)));
    if (!target_) {
        auto own = std::make_unique<LineMeshBorderTarget>(*gameObject_);
        // Read while `own` still has its concrete type, since IBorderMeshTarget gives no access to
        // the renderer.
        renderer_ = own->Renderer();
        target_ = std::move(own);
    }
}

void BorderRenderer::Update() {
    if (!IsDisposed())
        Recalculate();
}

void BorderRenderer::Recalculate() {
    if (!isDirty_ || sandbox_ == nullptr)
        return;
    BorderMesh::Build(*sandbox_, mesh_);
    if (target_)
        target_->SetMeshData(mesh_.Vertices, mesh_.Indices);
    // Cleared last, so that a raise from the build or the target leaves the view dirty and the
    // next Update tries again.
    isDirty_ = false;
}

void BorderRenderer::OnDispose() {
    OrrinObject::Destroy(gameObject_);
    gameObject_.reset();
    renderer_.reset();
    target_.reset();
    sandbox_ = nullptr;
    mesh_ = BorderMesh();
}

} // namespace Orrin
