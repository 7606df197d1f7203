#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Scene/Object.h"

#include <memory>

namespace Engine {

class Sprite;

// What a tile map cell holds. Tiles are assets: the same tile may fill many cells.
class TileBase : public Object {
    ORRIN_OBJECT_TYPE(TileBase)

public:
    TileBase() = default;
    TileBase(const TileBase&) = default;

    // What the cell shows; a tile without a picture gives null.
    virtual std::shared_ptr<Sprite> GetSprite() const { return nullptr; }
    virtual Color GetColor() const { return Color::get_white(); }
    virtual Matrix4x4 GetTransform() const { return Matrix4x4::get_identity(); }
};

// A tile that shows one sprite.
class Tile : public TileBase {
    ORRIN_OBJECT_TYPE(Tile)

public:
    Tile() = default;
    Tile(const Tile&) = default;

    const std::shared_ptr<Sprite>& get_sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& get_color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }
    const Matrix4x4& get_transform() const { return transform_; }
    void set_transform(const Matrix4x4& transform) { transform_ = transform; }

    std::shared_ptr<Sprite> GetSprite() const override { return sprite_; }
    Color GetColor() const override { return color_; }
    Matrix4x4 GetTransform() const override { return transform_; }

protected:
    std::shared_ptr<Object> CloneAsset() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::get_white();
    Matrix4x4 transform_ = Matrix4x4::get_identity();
};

} // namespace Engine
