#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Engine {

// Draws the tiles of its object's Tilemap.
class TilemapRenderer : public Renderer {
    ORRIN_OBJECT_TYPE(TilemapRenderer)

public:
    TilemapRenderer() = default;
    TilemapRenderer(const TilemapRenderer&) = default;

    static std::vector<const Runtime::Type*> RequiredComponents();
};

} // namespace Engine
