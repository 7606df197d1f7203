/*
 * Creates, copies and destroys the tile objects that the terrain layers put in their cells.
 */
#include "Sandbox/Renderer/TerrainRendererTile.h"

#include "Foundation/OrrinObject.h"

namespace Orrin {

ORRIN_DEFINE_OBJECT_TYPE(TerrainRenderer::Tile, "TerrainRenderer.Tile", Engine::Tile)

std::shared_ptr<TerrainRenderer::Tile> TerrainRenderer::Tile::Create(std::shared_ptr<Engine::Sprite> sprite) {
    auto tile = std::make_shared<Tile>();
    tile->SetSprite(std::move(sprite));
    return tile;
}

// Needs an owning shared_ptr, as Create makes, because shared_from_this raises without one.
void TerrainRenderer::Tile::Dispose() {
    OrrinObject::Destroy(std::static_pointer_cast<Engine::Object>(shared_from_this()));
}

// Copies as this class, so that a clone still passes the dynamic cast in Layer::Get.
std::shared_ptr<Engine::Object> TerrainRenderer::Tile::CloneAsset() const {
    return std::make_shared<Tile>(*this);
}

} // namespace Orrin
