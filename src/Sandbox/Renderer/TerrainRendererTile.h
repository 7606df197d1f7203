#pragma once

#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/TileBase.h"
#include "Engine/Scene/Object.h"
#include "Sandbox/Renderer/TerrainRenderer.h"

#include <memory>

namespace Orrin {

// The tile object of one terrain cell, showing one sprite. Never shared between cells or layers.
class TerrainRenderer::Tile : public Engine::Tile {
    ORRIN_OBJECT_TYPE(Tile)
public:
    Tile() = default;
    Tile(const Tile&) = default;

    static std::shared_ptr<Tile> Create(std::shared_ptr<Engine::Sprite> sprite);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { set_sprite(std::move(sprite)); }
    // Destroys the tile object at the end of the frame.
    void Dispose();

protected:
    std::shared_ptr<Engine::Object> CloneAsset() const override;
};

} // namespace Orrin
