#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/SecondarySpriteTexture.h"
#include "Engine/Scene/Object.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Texture;
class Texture2D;

// A rectangle of a texture drawn as a quad: `rect` in texture pixels, `pivot` in pixels from the rect's
// bottom left, `pixelsPerUnit` pixels per world unit. The quad's vertices are in world units around the
// pivot, wound 0, 1, 2, 2, 3, 0 from the bottom left, counter-clockwise.
class Sprite : public Object {
    ORRIN_OBJECT_TYPE(Sprite)

public:
    Sprite() = default;
    Sprite(const Sprite&) = default;

    // `pivot` is normalised (0..1 of the rect). A rect outside the texture, or a pixelsPerUnit of 0 or
    // less, raises an argument failure. A null texture makes a sprite of the rect alone.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot, float pixelsPerUnit = 100.0f,
                                          uint32_t extrude = 0);

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    const Rect& get_rect() const { return rect_; }
    Rect get_textureRect() const { return rect_; }
    Vector2 get_textureRectOffset() const { return {}; }
    // In pixels.
    const Vector2& get_pivot() const { return pivot_; }
    float get_pixelsPerUnit() const { return pixelsPerUnit_; }
    // Sprites are never packed into an atlas here, so the atlas keeps the texture's own scale and there is
    // no separate alpha texture.
    float get_spriteAtlasTextureScale() const { return 1.0f; }
    std::shared_ptr<Texture2D> get_associatedAlphaSplitTexture() const { return nullptr; }
    Vector4 get_border() const { return {}; }
    bool get_packed() const { return false; }
    Bounds get_bounds() const;
    const std::vector<Vector2>& get_vertices() const { return vertices_; }
    const std::vector<uint16_t>& get_triangles() const { return triangles_; }
    const std::vector<Vector2>& get_uv() const { return uv_; }

    // Replaces the geometry; vertices are in pixels from the rect's bottom left and must lie inside it,
    // indices come in threes and refer to the given vertices. A bad geometry raises an argument failure
    // and leaves the sprite as it was.
    void OverrideGeometry(const std::vector<Vector2>& vertices, const std::vector<uint16_t>& triangles);
    // A sprite made here has no secondary textures: none are counted and none are written.
    int GetSecondaryTextureCount() const { return 0; }
    int GetSecondaryTextures(std::span<SecondarySpriteTexture>) const { return 0; }
    int GetPhysicsShapeCount() const { return 1; }
    // The rect's outline in world units around the pivot; an index other than 0 is out of range.
    int GetPhysicsShapePointCount(int shapeIdx) const;
    int GetPhysicsShape(int shapeIdx, std::vector<Vector2>& physicsShape) const;

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    void BuildQuad();
    Vector2 ToLocal(const Vector2& pixel) const;

    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
    std::vector<Vector2> vertices_;
    std::vector<uint16_t> triangles_;
    std::vector<Vector2> uv_;
};

} // namespace Engine
