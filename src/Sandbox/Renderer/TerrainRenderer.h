#pragma once

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Foundation/Disposable.h"

#include <memory>
#include <vector>

namespace Orrin {

class Sandbox;

// The terrain view of a map: the object "Terrain" under the map's root, and under it one object
// "Layer_{i}" per terrain layer, each in the terrain engine layer at its layer's depth, so that a
// higher layer draws in front. A tile (x, y) is the cell (x, y) of every layer.
class TerrainRenderer : public Disposable {
    ORRIN_OBJECT_TYPE(TerrainRenderer)
public:
    class Layer;

    explicit TerrainRenderer(const Orrin::Sandbox& sandbox);
    TerrainRenderer(const TerrainRenderer&) = delete;
    TerrainRenderer& operator=(const TerrainRenderer&) = delete;
    ~TerrainRenderer() override;

    // None after Dispose.
    const Orrin::Sandbox* Sandbox() const { return sandbox_; }
    const std::shared_ptr<Engine::GameObject>& GameObject() const { return gameObject_; }
    std::shared_ptr<Engine::Transform> Transform() const;
    const std::vector<std::unique_ptr<Layer>>& Layers() const { return layers_; }

    void Update() {}

protected:
    void OnDispose() override;

private:
    const Orrin::Sandbox* sandbox_;
    std::shared_ptr<Engine::GameObject> gameObject_;
    std::vector<std::unique_ptr<Layer>> layers_;
};

class TerrainRenderer::Layer {
public:
    Layer(TerrainRenderer& owner, int index);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    int Index() const { return index_; }
    // None after Dispose.
    TerrainRenderer* Owner() const { return owner_; }
    const std::shared_ptr<Engine::GameObject>& GameObject() const { return gameObject_; }
    std::shared_ptr<Engine::Transform> Transform() const;
    const Orrin::Sandbox* Sandbox() const { return owner_ ? owner_->Sandbox() : nullptr; }

    // Destroys the layer's object.
    void Dispose();

private:
    int index_;
    TerrainRenderer* owner_;
    std::shared_ptr<Engine::GameObject> gameObject_;
};

} // namespace Orrin
