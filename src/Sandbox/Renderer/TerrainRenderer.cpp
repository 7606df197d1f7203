#include "Sandbox/Renderer/TerrainRenderer.h"

#include "Foundation/OrrinObject.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Sandbox/Foundation/SandboxConst.h"
#include "Sandbox/Sandbox.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TerrainRenderer, "TerrainRenderer", Disposable)

TerrainRenderer::TerrainRenderer(const Orrin::Sandbox& sandbox) : sandbox_(&sandbox) {
    gameObject_ = Engine::GameObject::Create("Terrain");
    gameObject_->get_transform()->SetParent(Runtime::CheckNotNull(sandbox.GameObject()).get_transform(),
                                            true);
    layers_.reserve(static_cast<size_t>(sandbox.LayerNum()));
    for (int i = 0; i < sandbox.LayerNum(); ++i)
        layers_.push_back(std::make_unique<Layer>(*this, i));
}

TerrainRenderer::~TerrainRenderer() = default;

std::shared_ptr<Engine::Transform> TerrainRenderer::Transform() const {
    return gameObject_ ? gameObject_->get_transform() : nullptr;
}

void TerrainRenderer::OnDispose() {
    for (const auto& layer : layers_)
        layer->Dispose();
    OrrinObject::Destroy(gameObject_);
    sandbox_ = nullptr;
    gameObject_.reset();
    layers_.clear();
}

TerrainRenderer::Layer::Layer(TerrainRenderer& owner, int index) : index_(index), owner_(&owner) {
    gameObject_ = Engine::GameObject::Create(Runtime::Format("Layer_{0}", index));
    const std::shared_ptr<Engine::Transform>& transform = gameObject_->get_transform();
    transform->SetParent(owner.Transform(), true);
    gameObject_->set_layer(SandboxConst::Layer());
    transform->set_localPosition(Engine::Vector3(
        0.0f, 0.0f, SandboxConst::GetTerrainRendererDepth(Runtime::CheckNotNull(owner.Sandbox()), index)));
}

std::shared_ptr<Engine::Transform> TerrainRenderer::Layer::Transform() const {
    return gameObject_ ? gameObject_->get_transform() : nullptr;
}

void TerrainRenderer::Layer::Dispose() {
    if (gameObject_)
        OrrinObject::Destroy(gameObject_);
    owner_ = nullptr;
    gameObject_.reset();
}

} // namespace Orrin
