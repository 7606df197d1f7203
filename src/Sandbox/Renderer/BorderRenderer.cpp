#include "Sandbox/Renderer/BorderRenderer.h"

#include "Sandbox/Sandbox.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(BorderRenderer, "BorderRenderer", Disposable)

BorderRenderer::BorderRenderer(const Orrin::Sandbox& sandbox, std::unique_ptr<IBorderMeshTarget> target)
    : sandbox_(&sandbox), target_(std::move(target)) {}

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
    isDirty_ = false;
}

void BorderRenderer::OnDispose() {
    target_.reset();
    sandbox_ = nullptr;
    mesh_ = BorderMesh();
}

} // namespace Orrin
